#pragma once
// A session driven as the web page's tests drive the page: started up at
// 0 V, then the voltage and the speed set, the measure box ticked or not and
// F pressed some times, right after start-up; then run for some frames one
// frame interval at a time, as a page that keeps up.

#include <session.h>

#include <cstdint>

struct PageDriving {
    std::uint32_t seed;
    std::int32_t voltage;
    std::int32_t speed;
    bool measure;
    int followed;  // presses of F
    long frames;
};

inline void driveAsThePage(kondrela::Session& session, const PageDriving& driving)
{
    session.set_measure_box(false);
    session.start_up(0, 1, driving.seed);
    if (driving.voltage != 0)
        session.set_voltage(driving.voltage);
    if (driving.speed != 1)
        session.set_speed(driving.speed);
    session.set_measure_box(driving.measure);
    for (int press = 0; press < driving.followed; ++press)
        session.follow_next();
    for (long frame = 1; frame <= driving.frames; ++frame)
        session.advance(kondrela::kFrameMicroseconds);
}

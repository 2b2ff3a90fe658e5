#pragma once
// A monotonic clock that moves only when a test says so, given to a window:
// its time base then runs exactly what the test's steps let fall due, and
// the pace timer's own ticks in between find no time passed. Its work costs
// nothing, so how fast the test's machine is never slows the model, and the
// window draws at every step, whatever its screen's refresh.

#include "main_window.h"

#include <cmath>
#include <cstdint>
#include <memory>

class ManualClock {
public:
    explicit ManualClock(MainWindow& form)
        : form_(form)
    {
        form.setMonotonicClock([now = now_] { return *now; });
        form.setWorkClock(kondrela::WorkClock::stepping(0));
        form.setDisplayInterval(0);
    }

    // The time passes and the pace timer fires once.
    void step(double milliseconds)
    {
        *now_ += std::llround(milliseconds * 1000);
        form_.advanceToNow();
    }

    // Steps of a frame interval, as on a computer that keeps up.
    void run(double milliseconds)
    {
        for (double left = milliseconds; left > 0; left -= kondrela::kFrameIntervalMs)
            step(kondrela::kFrameIntervalMs);
    }

private:
    MainWindow& form_;
    std::shared_ptr<std::int64_t> now_ = std::make_shared<std::int64_t>(0);
};

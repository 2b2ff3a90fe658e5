// The session: what each control and tick changes, and what it tells a
// front-end to draw anew.

#include "session.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace kondrela {
namespace {

// A session is large; tests keep theirs on the heap.
std::unique_ptr<Session> started(std::int32_t voltage, std::int32_t speed, std::uint32_t seed)
{
    auto session = std::make_unique<Session>();
    session->start_up(voltage, speed, seed);
    return session;
}

struct Texts {
    std::string time, passed, rate;
    bool operator==(const Texts&) const = default;
};

Texts texts_of(const Session& session)
{
    return {std::string(session.time_text()), std::string(session.passed_text()), std::string(session.rate_text())};
}

TEST(SessionStartUp, SameLatticeEveryTimeElectronsFromTheSeedAndOnlyAtomsShown)
{
    auto a = std::make_unique<Session>();
    const Changes changes = a->start_up(40, 3, 5u);
    const auto b = started(40, 3, 5u);
    const auto other_seed = started(40, 3, 6u);

    EXPECT_TRUE(changes.field);
    EXPECT_FALSE(changes.field_electrons) << "the start-up shows the atoms only";
    EXPECT_TRUE(changes.electrodes);
    EXPECT_EQ(changes.captions, kVoltageCaption | kSpeedCaption | kReadoutCaptions);
    EXPECT_EQ(std::memcmp(&a->world(), &b->world(), sizeof(World)), 0);
    EXPECT_EQ(std::memcmp(a->world().atom_x, other_seed->world().atom_x, sizeof a->world().atom_x), 0);
    EXPECT_NE(std::memcmp(a->world().elec_x, other_seed->world().elec_x, sizeof a->world().elec_x), 0);

    // The bar's voltage is shown and sizes the signs, but closes no circuit.
    EXPECT_EQ(a->voltage(), 40);
    EXPECT_EQ(a->speed(), 3);
    EXPECT_EQ(a->world().jitter_step, 4);
    EXPECT_EQ(a->world().circuit_closed, 0);
    EXPECT_TRUE(a->signs_shown());
    EXPECT_EQ(a->sign_scale(), 6);
    EXPECT_TRUE(a->running());
    EXPECT_EQ(texts_of(*a), (Texts{"0", "0", "0"}));
}

TEST(SessionVoltage, ClosesTheCircuitRestartsTheMeasurementAndSizesTheSigns)
{
    struct Case {
        std::int32_t voltage;
        std::int32_t circuit_closed;
        std::int32_t sign_scale;  // 0 V keeps the size the signs had
    };
    const auto session = started(0, 1, 3u);
    session->set_voltage(20);
    for (const Case c : {Case{0, 0, 3}, Case{1, 1, 1}, Case{7, 1, 1}, Case{8, 1, 2}, Case{100, 1, 13}}) {
        SCOPED_TRACE(testing::Message() << c.voltage << " V");
        session->world().passed = 9;
        session->world().elapsed = 4;
        const Texts before = texts_of(*session);
        const Changes changes = session->set_voltage(c.voltage);
        EXPECT_EQ(session->world().circuit_closed, c.circuit_closed);
        EXPECT_EQ(session->signs_shown(), c.voltage > 0);
        EXPECT_EQ(session->sign_scale(), c.sign_scale);
        EXPECT_EQ(session->world().passed, 0);
        EXPECT_EQ(session->world().elapsed, 0);
        EXPECT_TRUE(changes.measurement_restarted && changes.electrodes);
        EXPECT_EQ(changes.captions, kVoltageCaption) << "the readouts wait for the next frame";
        EXPECT_EQ(texts_of(*session), before);
        session->set_voltage(20);  // 0 V below keeps the scale of 20 V
    }
}

// Over a run that ticks the box, unticks it and ticks it again, a frame
// names exactly the readouts whose texts changed, and the readouts stand
// still while the box is unticked.
TEST(SessionFrame, NamesTheReadoutsThatChangedAndFreezesThemWhileUnticked)
{
    const auto session = started(0, 2, 11u);
    session->set_voltage(100);
    Texts shown = texts_of(*session);
    bool live = false;
    int turns = 0;
    for (int frame = 1; frame <= 600; ++frame) {
        const bool ticked = frame <= 250 || frame > 400;
        session->set_measure_box(ticked);
        const Changes changes = session->frame();
        if (frame % kFramesPerClockTick == 0)
            session->clock_tick();
        ASSERT_TRUE(changes.field && changes.field_electrons);

        const Texts now = texts_of(*session);
        const std::uint32_t changed = (now.time != shown.time ? kTimeCaption : 0u)
            | (now.passed != shown.passed ? kPassedCaption : 0u) | (now.rate != shown.rate ? kRateCaption : 0u);
        ASSERT_EQ(changes.captions, changed) << "frame " << frame;
        ASSERT_EQ(changes.readouts_live_changed, ticked != live) << "frame " << frame;
        turns += changes.readouts_live_changed ? 1 : 0;
        live = ticked;
        ASSERT_EQ(session->readouts_live(), ticked);
        if (!ticked) {
            ASSERT_EQ(changed, 0u) << "frozen, frame " << frame;
            ASSERT_EQ(session->world().passed, 0) << "the unticked box clears the measurement";
        }
        shown = now;
    }
    EXPECT_EQ(turns, 3);
    EXPECT_NE(shown.passed, "0") << "100 V moves electrons through";
}

TEST(SessionControls, SpeedRunningResetAndRegeneration)
{
    const auto session = started(0, 1, 21u);
    EXPECT_EQ(session->set_speed(5).captions, kSpeedCaption);
    EXPECT_EQ(session->world().jitter_step, 6);

    const Changes stopped = session->toggle_running();
    EXPECT_TRUE(stopped.running_changed);
    EXPECT_FALSE(session->running());
    session->toggle_running();
    EXPECT_TRUE(session->running());

    session->set_voltage(50);
    session->set_measure_box(true);
    for (int frame = 1; frame <= 100; ++frame) {
        session->frame();
        if (frame % kFramesPerClockTick == 0)
            session->clock_tick();
    }
    ASSERT_NE(session->time_text(), "0");
    const Changes reset = session->reset_measurement();
    EXPECT_TRUE(reset.measurement_restarted);
    EXPECT_EQ(texts_of(*session), (Texts{"0", "0", "0"})) << "shown at once";

    // From the same state a given seed makes regeneration repeatable; the
    // lattice is new, the electrons have made one hop and one motion pass,
    // and the field shows them.
    const auto twin = started(0, 1, 21u);
    const World before = twin->world();
    const Changes first = twin->regenerate(77u);
    const auto again = started(0, 1, 21u);
    again->regenerate(77u);
    EXPECT_TRUE(first.field && first.field_electrons);
    EXPECT_EQ(std::memcmp(&twin->world(), &again->world(), sizeof(World)), 0);
    EXPECT_NE(std::memcmp(before.atom_x, twin->world().atom_x, sizeof before.atom_x), 0) << "a new lattice";
    const auto other = started(0, 1, 21u);
    other->regenerate(78u);
    EXPECT_NE(std::memcmp(twin->world().elec_x, other->world().elec_x, sizeof before.elec_x), 0);
}

// The frames a front-end managed per clock second, over the last 5 s of
// ticks: what tells a current read low because the frames fell behind.
TEST(SessionPace, FramesPerClockSecondOverTheLastTicks)
{
    struct Stretch {
        int ticks;
        int frames_per_tick;
    };
    struct Case {
        const char* what;
        std::vector<Stretch> stretches;
        double frames_per_second;
        double seconds;
    };
    const Case cases[] = {
        {"before the first tick", {}, 0, 0},
        {"full pace, short", {{3, 10}}, 100, 0.3},
        {"full pace, longer than counted", {{70, 10}}, 100, 5},
        {"behind", {{60, 9}}, 90, 5},
        {"only the last 5 s count", {{30, 10}, {50, 8}}, 80, 5},
        {"a slow start forgotten", {{50, 4}, {50, 10}}, 100, 5},
        {"uneven ticks", {{1, 12}, {1, 7}}, 95, 0.2},
    };
    for (const Case& c : cases) {
        auto session = started(0, 1, 7u);
        for (const Stretch& stretch : c.stretches) {
            for (int tick = 0; tick < stretch.ticks; ++tick) {
                for (int frame = 0; frame < stretch.frames_per_tick; ++frame)
                    session->frame();
                session->clock_tick();
            }
        }
        EXPECT_DOUBLE_EQ(session->frames_per_clock_second(), c.frames_per_second) << c.what;
        EXPECT_DOUBLE_EQ(session->pace_seconds(), c.seconds) << c.what;
    }
}

TEST(SessionPace, AStopStartsTheCountAgain)
{
    auto session = started(0, 1, 7u);
    for (int tick = 0; tick < 20; ++tick)
        session->clock_tick();  // stopped: no frames
    session->toggle_running();
    session->toggle_running();
    EXPECT_EQ(session->pace_seconds(), 0);
    for (int frame = 0; frame < 10; ++frame)
        session->frame();
    session->clock_tick();
    EXPECT_DOUBLE_EQ(session->frames_per_clock_second(), 100);
}

TEST(SessionReadouts, TimeUsesTheDecimalSeparatorGivenFromTheNextRefreshOn)
{
    struct Case {
        const char* separator;
        const char* time;
    };
    const std::string too_long(ReadoutText::kLongestSeparator + 1, ',');
    for (const Case c : {Case{",", "0,5"}, Case{"\xd9\xab", "0\xd9\xab" "5"}, Case{"", "0.5"}, Case{too_long.c_str(), "0.5"}}) {
        SCOPED_TRACE(c.separator);
        const auto session = started(30, 1, 1u);
        session->set_voltage(30);
        for (int tick = 0; tick < 5; ++tick)
            session->clock_tick();
        session->set_decimal_separator(c.separator);
        EXPECT_EQ(session->time_text(), "0") << "not before the readouts are shown again";
        EXPECT_TRUE(session->refresh_readouts().captions & kTimeCaption);
        EXPECT_EQ(session->time_text(), c.time);
    }
}

} // namespace
} // namespace kondrela

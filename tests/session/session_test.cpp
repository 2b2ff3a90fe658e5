// The session: what each control and tick changes, and what it tells a
// front-end to draw anew.

#include "session.h"

#include <gtest/gtest.h>

#include <algorithm>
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
    EXPECT_EQ(changes.value_labels, kVoltageValue | kSpeedValue | kReadoutValues);
    EXPECT_EQ(std::memcmp(&a->world(), &b->world(), sizeof(World)), 0);
    EXPECT_EQ(std::memcmp(a->world().atom_x, other_seed->world().atom_x, sizeof a->world().atom_x), 0);
    EXPECT_NE(std::memcmp(a->world().electron_x, other_seed->world().electron_x, sizeof a->world().electron_x), 0);

    // The bar's voltage is shown and sizes the signs, but closes no circuit.
    EXPECT_EQ(a->voltage(), 40);
    EXPECT_EQ(a->speed(), 3);
    EXPECT_EQ(a->world().hop_length, 4);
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
        session->forget_frames_ahead_and_edit_world([](World& edited) {
            edited.passed = 9;
            edited.elapsed = 4;
        });
        const Texts before = texts_of(*session);
        const Changes changes = session->set_voltage(c.voltage);
        EXPECT_EQ(session->world().circuit_closed, c.circuit_closed);
        EXPECT_EQ(session->signs_shown(), c.voltage > 0);
        EXPECT_EQ(session->sign_scale(), c.sign_scale);
        EXPECT_EQ(session->world().passed, 0);
        EXPECT_EQ(session->world().elapsed, 0);
        EXPECT_TRUE(changes.measurement_restarted && changes.electrodes);
        EXPECT_TRUE(changes.picture_state_changed) << "the descriptions tell the voltage";
        EXPECT_EQ(changes.value_labels, kVoltageValue) << "the readouts wait for the next frame";
        EXPECT_EQ(texts_of(*session), before);
        session->set_voltage(20);  // 0 V below keeps the scale of 20 V
    }
}

// Over a run that ticks the box, unticks it and ticks it again, a frame
// names exactly the readouts whose texts changed, and the readouts stand
// still while the box is unticked. The pictures' descriptions are announced
// anew when live readouts changed and when they turned live or frozen.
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
        const Changes changes = session->advance(kFrameMicroseconds);
        ASSERT_TRUE(changes.field && changes.field_electrons);

        const Texts now = texts_of(*session);
        const std::uint32_t changed = (now.time != shown.time ? kTimeValue : 0u)
            | (now.passed != shown.passed ? kPassedValue : 0u) | (now.rate != shown.rate ? kRateValue : 0u);
        ASSERT_EQ(changes.value_labels, changed) << "frame " << frame;
        ASSERT_EQ(changes.readouts_live_changed, ticked != live) << "frame " << frame;
        ASSERT_EQ(changes.picture_state_changed, (changed != 0 && live) || ticked != live) << "frame " << frame;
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
    EXPECT_EQ(session->set_speed(5).value_labels, kSpeedValue);
    EXPECT_EQ(session->world().hop_length, 6);

    const Changes stopped = session->toggle_running();
    EXPECT_TRUE(stopped.running_changed);
    EXPECT_FALSE(session->running());
    session->toggle_running();
    EXPECT_TRUE(session->running());

    session->set_voltage(50);
    session->set_measure_box(true);
    session->advance(200'000);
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
    EXPECT_NE(std::memcmp(twin->world().electron_x, other->world().electron_x, sizeof before.electron_x), 0);
}

// The time base: frame n falls due at n × 10 ms and tick m at m × 100 ms of
// model time, the frame first; a span runs at most 250 ms of model time.
TEST(SessionTimeBase, RunsTheFramesAndTicksThatFallDueUpToTheCatchUp)
{
    struct Case {
        const char* what;
        std::vector<std::int64_t> spans;  // microseconds
        std::int64_t frames;
        std::int64_t ticks;
        std::int64_t model;  // microseconds
    };
    const Case cases[] = {
        {"nothing yet", {}, 0, 0, 0},
        {"less than a frame interval", {9'999}, 0, 0, 9'999},
        {"a frame interval, in two parts", {5'000, 5'000}, 1, 0, 10'000},
        {"a tick with its tenth frame", {100'000}, 10, 1, 100'000},
        {"just short of the tick", {99'999}, 9, 0, 99'999},
        {"a second in displayed frames of 1/60 s", std::vector<std::int64_t>(60, 16'667), 100, 10, 1'000'020},
        {"the catch-up", {250'000}, 25, 2, 250'000},
        {"a stall beyond the catch-up", {1'000'000}, 25, 2, 250'000},
        {"a stall, then what follows", {1'000'000, 100'000}, 35, 3, 350'000},
        {"a clock that went back", {100'000, -50'000, 10'000}, 11, 1, 110'000},
    };
    for (const Case& c : cases) {
        auto session = started(0, 1, 7u);
        for (const std::int64_t span : c.spans)
            session->advance(span);
        EXPECT_EQ(session->frames_run(), c.frames) << c.what;
        EXPECT_EQ(session->clock_ticks(), c.ticks) << c.what;
        EXPECT_EQ(session->model_microseconds(), c.model) << c.what;
    }
}

// The work budget of a step of the time base: half the interval between two
// displayed pictures, and never less than half a frame's, so that a fast
// screen (144 Hz, 240 Hz) does not slow the model down where 60 Hz would not.
TEST(SessionTimeBase, WorkBudgetIsHalfThePictureIntervalAtLeastAFrames)
{
    struct Case {
        const char* what;
        std::int64_t display_interval;  // microseconds
        std::int64_t budget;
    };
    const Case cases[] = {
        {"30 Hz", 33'333, 16'666},
        {"60 Hz", 16'667, 8'333},
        {"the model's own 100 Hz", 10'000, 5'000},
        {"144 Hz", 6'944, 5'000},
        {"240 Hz", 4'167, 5'000},
        {"none measured yet", 0, 5'000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(work_budget_for(c.display_interval), c.budget) << c.what;
}

// The frame comes first where both fall due: the readouts a tick's frame
// shows are those from before the tick, as the window's order has it.
TEST(SessionTimeBase, TheFrameBeforeTheTickThatFallsDueWithIt)
{
    const auto by_hand = started(0, 1, 3u);
    const auto by_time = started(0, 1, 3u);
    for (Session* session : {by_hand.get(), by_time.get()}) {
        session->set_voltage(80);
        session->set_measure_box(true);
    }
    for (int frame = 1; frame <= 30; ++frame) {
        by_hand->frame();
        if (frame % kFramesPerClockTick == 0)
            by_hand->clock_tick();
    }
    by_time->advance(150'000);
    by_time->advance(150'000);
    EXPECT_EQ(std::memcmp(&by_hand->world(), &by_time->world(), sizeof(World)), 0);
    EXPECT_EQ(texts_of(*by_hand), texts_of(*by_time));
}

// While stopped the clock ticks on and no frame runs; after a start the first
// frame falls due a whole frame interval later, not on the old grid.
TEST(SessionTimeBase, StoppedTheClockGoesOnAndAStartWaitsAFrameInterval)
{
    auto session = started(0, 1, 7u);
    session->set_voltage(50);
    session->advance(23'000);
    EXPECT_EQ(session->frames_run(), 2);
    session->toggle_running();
    const Changes stopped = session->advance(500'000 - 23'000);
    EXPECT_FALSE(stopped.field) << "no frame while stopped";
    EXPECT_EQ(session->frames_run(), 2);
    EXPECT_EQ(session->clock_ticks(), 2) << "a span runs 250 ms of model time at most";
    session->advance(250'000);
    EXPECT_EQ(session->clock_ticks(), 5);
    EXPECT_NEAR(session->world().elapsed, 0.5, 1e-9) << "the circuit is closed: the clock counts";

    session->advance(3'000);  // model time 526 ms, between frames of the old grid
    session->toggle_running();
    session->advance(9'999);
    EXPECT_EQ(session->frames_run(), 2) << "not at 530 ms";
    const Changes started_again = session->advance(1);
    EXPECT_EQ(session->frames_run(), 3);
    EXPECT_TRUE(started_again.field && started_again.field_electrons);
    session->advance(10'000);
    EXPECT_EQ(session->frames_run(), 4) << "and every frame interval after it";
}

// The changes of several frames drawn at once: the union, but a turn of the
// live readouts and back is no turn.
TEST(SessionTimeBase, MergesTheChangesOfItsFrames)
{
    struct Case {
        const char* what;
        std::vector<bool> boxes;  // the box before each 10 ms span's frame
        bool turned;
    };
    const Case cases[] = {
        {"no turn", {false, false, false}, false},
        {"turned live", {false, true, true}, true},
        {"turned live and frozen again", {false, true, false}, false},
        {"three turns", {false, true, false, true}, true},
    };
    for (const Case& c : cases) {
        auto session = started(0, 1, 7u);
        session->set_voltage(60);
        Changes merged;
        for (const bool box : c.boxes) {
            session->set_measure_box(box);
            merged.merge(session->advance(kFrameMicroseconds));
        }
        EXPECT_TRUE(merged.field && merged.field_electrons) << c.what;
        EXPECT_EQ(merged.readouts_live_changed, c.turned) << c.what;
        EXPECT_FALSE(merged.running_changed || merged.electrodes) << c.what;
    }
    Changes restarted;
    restarted.merge(Changes{.value_labels = kVoltageValue, .measurement_restarted = true})
        .merge(Changes{.value_labels = kTimeValue, .picture_state_changed = true});
    EXPECT_EQ(restarted.value_labels, kVoltageValue | kTimeValue);
    EXPECT_TRUE(restarted.measurement_restarted && restarted.picture_state_changed);
}

// The pace report over about the last 5 s of real time: frames run and model
// seconds per real second, and whether the model fell behind (below 97 % of
// full pace, over a whole 5 s). The steps are the time base's: each runs up
// to 250 ms of model time and a frame every 10 ms of it.
TEST(SessionPace, FramesAndClockPerRealSecondOverTheLastFiveSeconds)
{
    struct Stretch {
        int steps;
        std::int64_t step;  // microseconds of real time
    };
    struct Case {
        const char* what;
        std::vector<Stretch> stretches;
        double seconds;
        double frames_per_second;
        double clock_per_second;
        bool behind;
    };
    const Case cases[] = {
        {"before the first step", {}, 0, 0, 0, false},
        {"full pace, short", {{3, 100'000}}, 0.3, 100, 1, false},
        {"full pace in displayed frames", {{30, 10'000}}, 0.3, 100, 1, false},
        {"full pace, longer than counted", {{70, 100'000}}, 5, 100, 1, false},
        {"a step of 300 ms caught up", {{60, 100'000}, {1, 300'000}}, 5, 99, 0.99, false},
        {"a stall of 1 s in the last 5", {{60, 100'000}, {1, 1'000'000}}, 5, 85, 0.85, true},
        {"late all along", {{20, 300'000}}, 5.1, 25 / 0.3, 250 / 300.0, true},
        {"slow only for the first second", {{3, 400'000}}, 1.2, 62.5, 0.625, false},
        {"only the last 5 s count", {{30, 300'000}, {50, 100'000}}, 5, 100, 1, false},
        {"a stall longer than the span", {{60, 100'000}, {1, 8'000'000}}, 8, 25 / 8.0, 0.25 / 8, true},
    };
    for (const Case& c : cases) {
        PaceMeter meter;
        for (const Stretch& stretch : c.stretches) {
            const std::int64_t model = std::min(stretch.step, kCatchUpMicroseconds);
            for (int step = 0; step < stretch.steps; ++step)
                meter.record(stretch.step, model, static_cast<std::int32_t>(model / kFrameMicroseconds));
        }
        const PaceReport report = meter.report();
        EXPECT_DOUBLE_EQ(report.seconds, c.seconds) << c.what;
        EXPECT_DOUBLE_EQ(report.frames_per_second, c.frames_per_second) << c.what;
        EXPECT_DOUBLE_EQ(report.clock_seconds_per_second, c.clock_per_second) << c.what;
        EXPECT_EQ(report.falls_behind, c.behind) << c.what;
    }
}

// The session reports what its time base ran, and a stop is not a slow pace:
// stopping and starting measure the pace afresh.
TEST(SessionPace, ReportsTheTimeBaseAndStartsAgainAtAStopOrStart)
{
    auto session = started(0, 1, 7u);
    for (int step = 0; step < 60; ++step)
        session->advance(300'000);
    const PaceReport late = session->pace_report();
    EXPECT_TRUE(late.falls_behind);
    EXPECT_DOUBLE_EQ(late.clock_seconds_per_second, 250 / 300.0);
    EXPECT_DOUBLE_EQ(late.frames_per_second, 25 / 0.3);
    session->toggle_running();
    EXPECT_EQ(session->pace_report().seconds, 0);
    session->advance(100'000);
    EXPECT_DOUBLE_EQ(session->pace_report().frames_per_second, 0) << "stopped";
    EXPECT_DOUBLE_EQ(session->pace_report().clock_seconds_per_second, 1);
    session->toggle_running();
    for (int step = 0; step < 10; ++step)
        session->advance(100'000);
    EXPECT_DOUBLE_EQ(session->pace_report().frames_per_second, 100);
    EXPECT_DOUBLE_EQ(session->pace_report().seconds, 1);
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
        EXPECT_TRUE(session->refresh_readouts().value_labels & kTimeValue);
        EXPECT_EQ(session->time_text(), c.time);
    }
}

} // namespace
} // namespace kondrela

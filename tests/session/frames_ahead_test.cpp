// The time base computes frames ahead in runs and keeps each step within a
// work budget: what a front-end sees must not depend on either. A session
// advanced in spans is compared, after every span, with one stepped by hand a
// frame and a tick at a time, the same changes of the controls applied to
// both at the same moments.

#include "session.h"

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <iterator>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace kondrela {
namespace {

// A session is large; tests keep theirs on the heap.
std::unique_ptr<Session> started(std::uint32_t seed)
{
    auto session = std::make_unique<Session>();
    session->start_up(60, 2, seed);
    return session;
}

// The time base's rule, one frame or tick at a time through the calls a tool
// steps the model with.
class SteppedByHand {
public:
    explicit SteppedByHand(std::uint32_t seed) : session(started(seed)) {}

    Changes run_to(std::int64_t model_time)
    {
        Changes changes;
        for (;;) {
            if (session->running() && next_frame_ <= model_time && next_frame_ <= next_tick_) {
                changes.merge(session->frame());
                next_frame_ += kFrameMicroseconds;
            } else if (next_tick_ <= model_time) {
                session->clock_tick();
                next_tick_ += kClockTickMicroseconds;
            } else {
                return changes;
            }
        }
    }
    void started_again_at(std::int64_t model_time) { next_frame_ = model_time + kFrameMicroseconds; }

    std::unique_ptr<Session> session;

private:
    std::int64_t next_frame_ = kFrameMicroseconds;
    std::int64_t next_tick_ = kClockTickMicroseconds;
};

struct Shown {
    std::string time, passed, rate;
    bool running, measuring, readouts_live;
    std::int32_t voltage, speed, sign_scale;
    // The followed electron's trail (its length and newest point) and the
    // drift figures count the frames shown, whenever they were computed.
    std::int32_t followed, trail_size, trail_x, trail_y;
    double drift_seconds, drift_speed, path_speed, followed_drift, followed_path;
    bool operator==(const Shown&) const = default;
};

Shown shown(const Session& session)
{
    const ElectronFollow& follow = session.followed();
    const TrailPoint newest = follow.trail_size() > 0 ? follow.trail_point(follow.trail_size() - 1) : TrailPoint{};
    const DriftFigures drift = session.drift_figures();
    const FollowedFigures followed = session.followed_figures();
    return {std::string(session.time_text()), std::string(session.passed_text()), std::string(session.rate_text()),
            session.running(),     session.measuring(),     session.readouts_live(),
            session.voltage(),     session.speed(),         session.sign_scale(),
            follow.electron(),     follow.trail_size(),     newest.x,
            newest.y,              drift.seconds,           drift.drift_speed,
            drift.path_speed,      followed.drift_speed,    followed.path_speed};
}

// A change of the controls before a given span; the list is in span order.
struct UserChange {
    int before_span;
    std::function<void(Session&)> apply;
};

const std::vector<UserChange> kUserChanges = {
    {2, [](Session& s) { s.follow(12); }},
    {3, [](Session& s) { s.set_voltage(100); }},
    {5, [](Session& s) { s.set_measure_box(true); }},
    {9, [](Session& s) { s.follow_next(); }},
    {17, [](Session& s) { s.set_speed(4); }},
    {23, [](Session& s) { s.toggle_running(); }},
    {31, [](Session& s) { s.toggle_running(); }},
    {36, [](Session& s) { s.let_go(); }},
    {38, [](Session& s) { s.follow(150); }},
    {40, [](Session& s) { s.reset_measurement(); }},
    {47, [](Session& s) { s.regenerate(9u); }},
    {52, [](Session& s) { s.set_voltage(30); }},
    {60, [](Session& s) { s.set_measure_box(false); }},
    {65, [](Session& s) { s.set_decimal_separator(","); }},
    {66, [](Session& s) { s.set_measure_box(true); }},
    {71, [](Session& s) { s.refresh_readouts(); }},
};

// Advances `batched` over 80 spans, the user's changes applied before
// theirs, and compares it after every span with a session stepped by hand.
// before_span(span, changed) runs first in each span, after the user's
// changes if any (the page's worker offering the steps it computed).
void compare_with_frames_one_at_a_time(const char* what, Session& batched, const std::vector<std::int64_t>& spans,
                                       std::int64_t budget, const std::function<void(int, bool)>& before_span = {})
{
    SteppedByHand by_hand(5u);
    auto change = kUserChanges.begin();
    for (int span = 0; span < 80; ++span) {
        bool changed = false;
        for (; change != kUserChanges.end() && change->before_span == span; ++change) {
            changed = true;
            const bool was_running = batched.running();
            change->apply(batched);
            change->apply(*by_hand.session);
            if (!was_running && batched.running())
                by_hand.started_again_at(batched.model_microseconds());
        }
        if (before_span)
            before_span(span, changed);
        const Changes changes = batched.advance(spans[static_cast<std::size_t>(span) % spans.size()], budget);
        const Changes expected = by_hand.run_to(batched.model_microseconds());
        // Read as a front-end reads: the mutable accessor would forget the
        // frames ahead.
        ASSERT_EQ(std::memcmp(&std::as_const(batched).world(), &std::as_const(*by_hand.session).world(), sizeof(World)), 0)
            << what << ", span " << span;
        ASSERT_TRUE(shown(batched) == shown(*by_hand.session)) << what << ", span " << span;
        ASSERT_TRUE(changes == expected) << what << ", span " << span;
    }
    ASSERT_EQ(change, kUserChanges.end()) << what << ": every change applied";
}

TEST(SessionFramesAhead, EveryStepShowsWhatFramesComputedOneAtATimeShow)
{
    struct Case {
        const char* what;
        std::vector<std::int64_t> spans;  // cycled through; microseconds
        std::int64_t frame_cost;          // 0: the steady clock and no budget
        std::int64_t budget;
    };
    const Case cases[] = {
        {"a frame per span", {kFrameMicroseconds}, 0, kUnlimitedWork},
        {"displayed frames of 1/60 s", {16'667}, 0, kUnlimitedWork},
        {"uneven spans and a stall", {3'000, 41'000, 16'667, 300'000, 7'000}, 0, kUnlimitedWork},
        {"a slow computer: one frame a span", {16'667}, 20'000, 8'000},
        {"a computer almost fast enough", {16'667, 33'333}, 3'000, 8'000},
    };
    for (const Case& c : cases) {
        auto batched = started(5u);
        if (c.frame_cost > 0)
            batched->set_work_clock(WorkClock::stepping(c.frame_cost));
        compare_with_frames_one_at_a_time(c.what, *batched, c.spans, c.budget);
    }
}

// The page's worker: a session of its own computes the frames ahead from
// this one's start and offers them as they come, sometimes many, sometimes
// none. Until the worker has delivered after a start this session computes
// its own (a run of them starts a new generation: the worker goes on from its
// end); once it delivers, this one computes none and, offered nothing, stands.
// Steps already shown, of an earlier generation (across a change of the
// controls) or beyond the full ring are refused or kept for later, and
// nothing shown depends on which session computed a frame.
TEST(SessionFramesAhead, StepsComputedByAnotherSessionShowWhatFramesComputedOneAtATimeShow)
{
    auto shown_session = started(5u);
    auto worker = std::make_unique<Session>();
    auto start = std::make_unique<AheadStart>();
    std::deque<ComputedStep> offered;
    std::uint32_t worker_generation = shown_session->ahead_generation() + 1;
    bool delivered = false;  // the worker, since its last start
    const int steps_computed[] = {0, 7, 0, 0, 2, 12, 0, 1};  // a few more than the spans need
    int outdated = 0;
    int standing = 0;  // spans the session stood, waiting for the worker
    std::int64_t frames_before = 0;
    std::uint32_t generation_before = 0;
    const auto worker_offers = [&](int span, bool changed) {
        if (span > 0 && delivered && !changed && shown_session->running()) {
            // It computed none of its own (that would start a generation).
            EXPECT_EQ(shown_session->ahead_generation(), generation_before) << "span " << span - 1;
            standing += shown_session->frames_run() == frames_before;
        }
        if (shown_session->running() && shown_session->ahead_generation() != worker_generation) {
            shown_session->ahead_start(*start);
            worker->compute_from(*start);
            worker_generation = start->generation;
            delivered = false;
            offered.clear();
        }
        const int count = steps_computed[span % std::size(steps_computed)];
        for (int n = 0; n < count; ++n) {
            offered.emplace_back();
            if (!worker->compute_step(offered.back())) {
                offered.pop_back();
                break;
            }
        }
        delivered = delivered || !offered.empty();
        while (!offered.empty()) {
            const StepTaken taken = shown_session->take_step(offered.front());
            if (taken == StepTaken::not_yet)
                break;
            outdated += taken == StepTaken::outdated;
            offered.pop_front();
        }
        shown_session->set_frames_from_elsewhere(delivered);
        frames_before = shown_session->frames_run();
        generation_before = shown_session->ahead_generation();
    };
    compare_with_frames_one_at_a_time("steps from a worker", *shown_session, {16'667, 3'000, 41'000}, kUnlimitedWork,
                                      worker_offers);
    EXPECT_GT(shown_session->steps_taken(), 100) << "most frames came from the worker";
    EXPECT_GT(standing, 5) << "the session stood while the worker was late";
    EXPECT_GT(outdated, 0) << "outdated steps were offered";
}

// With frames that cost more than the display leaves, each step stops once
// its budget is spent, after at least one frame: the picture moves on at
// every step while the model, clock and all, runs evenly slower, as its pace
// report says.
TEST(SessionFramesAhead, AStepStaysWithinItsBudgetAndTheModelSlowsEvenly)
{
    struct Case {
        const char* what;
        std::int64_t frame_cost;
        std::int64_t budget;
        std::int64_t frames_per_step;  // at most
        double clock_per_second;
        bool behind;
    };
    constexpr std::int64_t kDisplayed = 16'000;  // a picture every 16 ms
    const Case cases[] = {
        {"fast enough", 1'000, work_budget_for(kDisplayed), 10, 1, false},
        {"three frames in the budget", 3'000, work_budget_for(kDisplayed), 3, 1, false},
        {"one frame fits", 6'000, work_budget_for(kDisplayed), 2, 1, false},
        {"no frame fits: one a step", 20'000, work_budget_for(kDisplayed), 1, 10'000 / 16'000.0, true},
        {"no budget: the catch-up only", 20'000, kUnlimitedWork, 10, 1, false},
    };
    for (const Case& c : cases) {
        auto session = started(2u);
        session->set_measure_box(true);
        session->set_work_clock(WorkClock::stepping(c.frame_cost));
        std::int64_t ticks_before = 0;
        for (int step = 0; step < 400; ++step) {
            const std::int64_t frames_before = session->frames_run();
            session->advance(kDisplayed, c.budget);
            const std::int64_t frames = session->frames_run() - frames_before;
            ASSERT_GE(frames, step % 5 == 4 ? 1 : 0) << c.what << ", step " << step;  // 16 ms bring 1 or 2 frames
            ASSERT_LE(frames, c.frames_per_step) << c.what << ", step " << step;
            ticks_before = session->clock_ticks();
        }
        const PaceReport report = session->pace_report();
        EXPECT_NEAR(report.clock_seconds_per_second, c.clock_per_second, 0.01) << c.what;
        EXPECT_NEAR(report.frames_per_second, 100 * c.clock_per_second, 1) << c.what;
        EXPECT_EQ(report.falls_behind, c.behind) << c.what;
        // The clock follows the model's time, not real time.
        EXPECT_EQ(ticks_before, session->model_microseconds() / kClockTickMicroseconds) << c.what;
    }
}

} // namespace
} // namespace kondrela

// Following one electron and the drift figures: on hand-made worlds with
// known moves, and through the session's controls.

#include "drift.h"
#include "follow.h"
#include "follow_marks.h"
#include "session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <vector>

namespace kondrela {
namespace {

// The electrons on a grid 30 pixels apart, far from one another.
std::unique_ptr<World> spread_world()
{
    auto world = std::make_unique<World>();
    for (int k = 1; k <= kElectrons; ++k) {
        world->electron_x[k] = 20 + k % 30 * 30;
        world->electron_y[k] = 20 + k / 30 * 30;
    }
    return world;
}

std::unique_ptr<Session> started(std::int32_t voltage, std::uint32_t seed)
{
    auto session = std::make_unique<Session>();
    session->start_up(voltage, 1, seed);
    return session;
}

TEST(Drift, AdvanceCountsWrapsTheShortWayRound)
{
    struct Case {
        std::int32_t from, to, leftwards;
    };
    for (const Case c : {Case{10, 7, 3}, Case{7, 10, -3}, Case{-4, kWrapRight, 1}, Case{kWrapRight - 1, kWrapLeft, -1},
             Case{kWrapLeft, kWrapRight, 0}}) {
        EXPECT_EQ(advance_between(c.from, c.to), c.leftwards) << c.from << " -> " << c.to;
    }
}

TEST(Drift, SpeedsRatioAndImpliedCurrentOfKnownMoves)
{
    auto world = spread_world();
    world->electron_x[2] = 1;
    DriftMeter meter;
    meter.restart(*world);
    // Three frames: electron 1 moves 3 left and 4 down twice, electron 2
    // moves 5 left, leaves at the left and comes back at the right (1 pixel
    // of advance), then moves 2 to the right; the others stand.
    world->electron_x[1] -= 3;
    world->electron_y[1] += 4;
    world->electron_x[2] = -4;
    meter.record(*world);
    world->electron_x[1] -= 3;
    world->electron_y[1] += 4;
    world->electron_x[2] = kWrapRight;
    meter.record(*world);
    world->electron_x[2] = kWrapRight + 2;
    meter.record(*world);

    const DriftFigures figures = meter.figures(kFramesPerSecond);
    const double seconds = 3.0 / kFramesPerSecond;
    const double advance = 3 + 3 + 5 + 1 - 2;
    const double path = 5 + 5 + 5 + 1 + 2;
    EXPECT_DOUBLE_EQ(figures.seconds, seconds);
    EXPECT_DOUBLE_EQ(figures.drift_speed, advance / kElectrons / seconds);
    EXPECT_NEAR(figures.path_speed, path / kElectrons / seconds, 1e-9);
    EXPECT_DOUBLE_EQ(figures.ratio, figures.drift_speed / figures.path_speed);
    EXPECT_DOUBLE_EQ(figures.implied_current, advance / kWrapPeriod / seconds);

    meter.restart(*world);
    EXPECT_EQ(meter.figures(kFramesPerSecond).drift_speed, 0);
}

TEST(Follow, TrailBreaksWhereTheElectronWrapsAndKeepsTheLastTenSeconds)
{
    auto world = spread_world();
    ElectronFollow follow;
    world->electron_x[5] = 2;
    follow.pick(*world, 5);
    for (const std::int32_t x : {-3, kWrapRight, kWrapRight - 3}) {
        world->electron_x[5] = x;
        follow.record(*world);
    }
    ASSERT_EQ(follow.trail_size(), 4);
    std::vector<bool> joined;
    for (int k = 0; k < follow.trail_size(); ++k)
        joined.push_back(follow.trail_point(k).joined);
    EXPECT_EQ(joined, (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(follow.trail_point(3).x, kWrapRight - 3);
    const FollowedFigures figures = follow.figures(kFramesPerSecond);
    EXPECT_DOUBLE_EQ(figures.net_advance, 5 + 2 + 3);
    EXPECT_DOUBLE_EQ(figures.drift_speed, 10 / (3.0 / kFramesPerSecond));
    EXPECT_DOUBLE_EQ(figures.path_speed, 10 / (3.0 / kFramesPerSecond));

    for (int frame = 0; frame < 3 * kTrailFrames; ++frame) {
        world->electron_x[5] = 300 + frame % 50;
        follow.record(*world);
    }
    EXPECT_EQ(follow.trail_size(), kTrailFrames + 1) << "10 s of frames and the point they start from";
    EXPECT_FALSE(follow.trail_point(0).joined);
    EXPECT_EQ(follow.trail_point(kTrailFrames).x, 300 + (3 * kTrailFrames - 1) % 50);
}

TEST(FollowMarks, TheTrailsLinesJoinNeighboursOnlyAndTheMarkIsARingedDisc)
{
    auto world = spread_world();
    ElectronFollow follow;
    auto marks = std::make_unique<FollowMarks>();
    mark_followed(follow, *marks);
    EXPECT_EQ(marks->trail_pixels + marks->span_count, 0) << "nothing followed, nothing marked";

    world->electron_x[3] = 4;
    world->electron_y[3] = 200;
    follow.pick(*world, 3);
    for (const auto& [x, y] : {std::pair{0, 204}, std::pair{-4, 204}, std::pair{kWrapRight, 205}, std::pair{920, 207}}) {
        world->electron_x[3] = x;
        world->electron_y[3] = y;
        follow.record(*world);
    }
    mark_followed(follow, *marks);
    // 4 + 4 + 6 pixels: each line's end left out, none across the wrap.
    ASSERT_EQ(marks->trail_pixels, 4 + 4 + 6);
    for (int k = 0; k < marks->trail_pixels; ++k) {
        const std::int32_t x = marks->trail[static_cast<std::size_t>(2 * k)];
        EXPECT_TRUE(x <= 4 || x >= 920) << "pixel " << k << " at x " << x;
    }
    ASSERT_EQ(marks->span_count, 2 * kFollowedRingRadius + 1 + 2 * kFollowedRadius + 1);
    const MarkSpan middle_ring = marks->spans[kFollowedRingRadius];
    const MarkSpan middle_disc = marks->spans[2 * kFollowedRingRadius + 1 + kFollowedRadius];
    EXPECT_EQ(middle_ring.x, 920 - kFollowedRingRadius);
    EXPECT_EQ(middle_ring.width, 2 * kFollowedRingRadius + 1);
    EXPECT_EQ(middle_ring.rgb, kFollowedRingRgb);
    EXPECT_EQ(middle_disc.y, 207);
    EXPECT_EQ(middle_disc.rgb, kFollowedRgb);
}

TEST(Follow, PicksTheNearestWithinReachOnly)
{
    auto world = spread_world();
    const std::int32_t x = world->electron_x[7];
    const std::int32_t y = world->electron_y[7];
    EXPECT_EQ(ElectronFollow::nearest(*world, x + 1, y), 7);
    EXPECT_EQ(ElectronFollow::nearest(*world, x, y + kPickReach), 7) << "straight below, at the reach";
    world->electron_x[8] = x + 3;
    world->electron_y[8] = y;
    EXPECT_EQ(ElectronFollow::nearest(*world, x + 2, y), 8);
    EXPECT_EQ(ElectronFollow::nearest(*world, 900, 500), 0);
    EXPECT_EQ(ElectronFollow::next(0), 1);
    EXPECT_EQ(ElectronFollow::next(kElectrons), 1);
}

TEST(SessionFollow, PickAgainLetsGoRegenerationLetsGoStopAndStartKeep)
{
    auto session = started(60, 3u);
    for (int frame = 0; frame < 5; ++frame)
        session->frame();
    const World& world = session->world();
    const Changes picked = session->follow_at(world.electron_x[9], world.electron_y[9]);
    EXPECT_TRUE(picked.field && picked.field_electrons) << "the field is drawn again with the electron marked";
    const std::int32_t followed = session->followed_electron();
    ASSERT_NE(followed, 0);

    session->toggle_running();
    session->advance(200'000);
    session->toggle_running();
    session->advance(100'000);
    EXPECT_EQ(session->followed_electron(), followed) << "a stop and start keep it";
    EXPECT_EQ(session->followed().trail_size(), 1 + 10);
    const TrailPoint last = session->followed().trail_point(10);
    EXPECT_EQ(last.x, world.electron_x[followed]);
    EXPECT_EQ(last.y, world.electron_y[followed]);

    EXPECT_TRUE(session->follow_at(world.electron_x[followed], world.electron_y[followed]).field);
    EXPECT_EQ(session->followed_electron(), 0) << "the same again lets go";

    EXPECT_EQ(session->follow_next().field, true);
    EXPECT_EQ(session->followed_electron(), 1);
    session->follow_next();
    EXPECT_EQ(session->followed_electron(), 2);
    session->regenerate(4u);
    EXPECT_EQ(session->followed_electron(), 0);
    EXPECT_EQ(session->followed().trail_size(), 0);
    EXPECT_FALSE(session->let_go().field) << "nothing to let go";
}

// Over a long run the drift carries what the count counts: each wrap is
// one period of advance. They can differ only by where the electrons stand
// at the ends of the run against where they stood at its start, at most one
// period per electron: kElectrons electrons over the run's seconds.
TEST(SessionDrift, ImpliedCurrentMatchesTheCountedOneOverALongRunAt100V)
{
    auto session = started(100, 7u);
    session->set_measure_box(true);
    session->set_voltage(100);
    constexpr int kSeconds = 30;
    for (int tick = 0; tick < kSeconds * kClockTicksPerSecond; ++tick) {
        for (int frame = 0; frame < kFramesPerClockTick; ++frame)
            session->frame();
        session->clock_tick();
    }
    const DriftFigures figures = session->drift_figures();
    const double counted = session->counted_current();
    EXPECT_NEAR(figures.seconds, kSeconds, 0.01);
    EXPECT_GT(counted, 1.0);
    EXPECT_NEAR(figures.implied_current, counted, static_cast<double>(kElectrons) / kSeconds);
    EXPECT_GT(figures.path_speed, figures.drift_speed);
    EXPECT_GT(figures.ratio, 0.0);
    std::printf("100 V over %d s: counted %.3f /s, implied %.3f /s, drift %.2f px/s, path %.1f px/s, ratio %.4f\n",
        kSeconds, counted, figures.implied_current, figures.drift_speed, figures.path_speed, figures.ratio);
}

// At every share of real time a clock second holds 100 frames: frames and
// clock slow together.
TEST(SessionSlowMotion, EveryDivisorKeepsAHundredFramesPerClockSecond)
{
    for (const std::int32_t divisor : {1, 2, 5, 10}) {
        auto session = started(40, 2u);
        ASSERT_TRUE(session->set_slow_motion(divisor));
        // 20 real seconds in steps of 7 ms, which no divisor divides evenly.
        for (int step = 0; step < 20'000 / 7; ++step)
            session->advance_real(7'000);
        session->advance_real(20'000'000 - 20'000 / 7 * 7'000);
        EXPECT_EQ(session->model_microseconds(), 20'000'000 / divisor) << divisor;
        EXPECT_EQ(session->clock_ticks(), 20 * kClockTicksPerSecond / divisor) << divisor;
        EXPECT_EQ(session->frames_run(), 20 * kFramesPerSecond / divisor) << divisor;
    }
    auto session = started(40, 2u);
    for (const std::int32_t refused : {0, 3, -2, 100})
        EXPECT_FALSE(session->set_slow_motion(refused)) << refused;
    EXPECT_EQ(session->slow_motion(), 1);
    EXPECT_EQ(session->next_slow_motion(), 2);
    session->set_slow_motion(10);
    EXPECT_EQ(session->next_slow_motion(), 1);
}

TEST(SessionSlowMotion, ASingleFrameRunsOnlyWhileStoppedAndTicksNoClock)
{
    auto session = started(40, 2u);
    EXPECT_FALSE(session->single_frame().field) << "running, it changes nothing";
    session->toggle_running();
    const std::int64_t ticks = session->clock_ticks();
    World expected = session->world();
    simulate_frame(expected);
    const Changes changes = session->single_frame();
    EXPECT_TRUE(changes.field && changes.field_electrons);
    EXPECT_EQ(session->clock_ticks(), ticks);
    EXPECT_TRUE(std::equal(std::begin(expected.electron_x), std::end(expected.electron_x), std::begin(session->world().electron_x)))
        << "exactly one frame";
}

// The thermal hops are as long at every voltage, the drift grows with it: so
// does the drift's share of the path.
TEST(SessionDrift, TheDriftsShareOfThePathGrowsWithTheVoltage)
{
    double last_ratio = 0;
    for (const std::int32_t voltage : {20, 60, 100}) {
        auto session = started(voltage, 7u);
        session->set_measure_box(true);
        session->set_voltage(voltage);
        for (int frame = 0; frame < 10 * kFramesPerSecond; ++frame)
            session->frame();
        const DriftFigures figures = session->drift_figures();
        EXPECT_GT(figures.ratio, last_ratio) << voltage << " V";
        EXPECT_LT(figures.ratio, 1.0) << voltage << " V";
        last_ratio = figures.ratio;
        std::printf("%d V over 10 s: drift %.1f px/s, path %.1f px/s, ratio %.3f\n", voltage, figures.drift_speed,
            figures.path_speed, figures.ratio);
    }
}

} // namespace
} // namespace kondrela

// The sentences both front-ends show about the window: which phrases, with
// which figures written how, in each state of the session.

#include "description.h"
#include "session.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace kondrela {
namespace {

struct Said {
    Phrase phrase;
    std::vector<Figure> figures;
};

void expect_says(const Description& description, const std::vector<Said>& expected)
{
    ASSERT_EQ(description.sentence_count, static_cast<std::int32_t>(expected.size()));
    for (std::size_t s = 0; s < expected.size(); ++s) {
        SCOPED_TRACE(s);
        const Sentence& sentence = description.sentences[s];
        EXPECT_EQ(sentence.phrase, expected[s].phrase);
        ASSERT_EQ(sentence.figure_count, static_cast<std::int32_t>(expected[s].figures.size()));
        for (std::size_t f = 0; f < expected[s].figures.size(); ++f) {
            SCOPED_TRACE(f);
            EXPECT_EQ(sentence.figures[f].form, expected[s].figures[f].form);
            EXPECT_EQ(sentence.figures[f].decimals, expected[s].figures[f].decimals);
            EXPECT_EQ(sentence.figures[f].value, expected[s].figures[f].value);
        }
    }
}

TEST(Description, ThePaceLineSaysWhetherTheModelKeepsItsPaceOrStands)
{
    struct Case {
        const char* what;
        bool running;
        PaceReport pace;
        Said said;
    };
    const Case cases[] = {
        {"stopped, even when it fell behind before", false, {5.0, 40.0, 0.4, true}, {Phrase::live_stopped, {}}},
        {"at full pace", true, {5.0, 99.96, 1.0, false},
            {Phrase::live_pace, {Figure::fixed(99.96, 1), Figure::fixed(5.0, 1)}}},
        {"before the first step", true, {}, {Phrase::live_pace, {Figure::fixed(0, 1), Figure::fixed(0, 1)}}},
        {"behind", true, {5.0, 61.5, 0.615, true},
            {Phrase::live_pace_behind, {Figure::fixed(0.615, 2), Figure::fixed(61.5, 1), Figure::whole(kFramesPerSecond)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expect_says(describe_pace(c.running, c.pace), {c.said});
    }
}

TEST(Description, ThePictureTellsTheVoltageAndWhileMeasuringTheReadoutsAsShown)
{
    const Said readouts{Phrase::picture_readouts, {Figure::shown(FigureForm::time_readout),
        Figure::shown(FigureForm::passed_readout), Figure::shown(FigureForm::rate_readout)}};
    struct Case {
        std::int32_t voltage;
        bool box;
        std::vector<Said> said;
    };
    const Case cases[] = {
        {0, false, {{Phrase::picture_voltage, {{FigureForm::voltage_caption, 0, 0}}}}},
        {60, false, {{Phrase::picture_voltage, {{FigureForm::voltage_caption, 0, 60}}}}},
        {0, true, {{Phrase::picture_voltage, {{FigureForm::voltage_caption, 0, 0}}}, readouts}},
        {100, true, {{Phrase::picture_voltage, {{FigureForm::voltage_caption, 0, 100}}}, readouts}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.voltage << " V, box " << c.box);
        auto session = std::make_unique<Session>();
        session->start_up(c.voltage, 1, 7u);
        session->set_measure_box(c.box);
        session->advance(200'000);
        expect_says(describe_picture(*session), c.said);
    }
}

TEST(Description, TheDriftLinesAddTheFollowedElectronsOnlyWhileOneIsFollowed)
{
    auto session = std::make_unique<Session>();
    session->start_up(100, 1, 3u);
    session->set_measure_box(true);
    session->advance(2'000'000);
    const DriftFigures drift = session->drift_figures();
    const Said crowd{Phrase::live_drift, {Figure::fixed(drift.drift_speed, 1), Figure::fixed(drift.path_speed, 1),
        Figure::fixed(drift.ratio, 3), Figure::fixed(drift.implied_current, 1),
        Figure::fixed(session->counted_current(), 1)}};
    expect_says(describe_drift(*session), {crowd});

    session->follow(42);
    session->advance(3'000'000);
    const DriftFigures later = session->drift_figures();
    const FollowedFigures one = session->followed_figures();
    ASSERT_GT(one.seconds, 0);
    expect_says(describe_drift(*session),
        {{Phrase::live_drift, {Figure::fixed(later.drift_speed, 1), Figure::fixed(later.path_speed, 1),
             Figure::fixed(later.ratio, 3), Figure::fixed(later.implied_current, 1),
             Figure::fixed(session->counted_current(), 1)}},
            {Phrase::live_followed, {Figure::fixed(one.seconds, 1), Figure::fixed(one.net_advance, 0),
                Figure::fixed(one.drift_speed, 1), Figure::fixed(one.path_speed, 1)}}});
}

TEST(Description, TheSceneTellsTheCrowdItsDriftByTheVoltageAndTheCurrentWhileMeasuring)
{
    struct Case {
        std::int32_t voltage;
        bool box;
        Phrase motion;  // scene_wander or how fast the crowd drifts
    };
    const Case cases[] = {
        {0, false, Phrase::scene_wander},
        {0, true, Phrase::scene_wander},
        {5, true, Phrase::scene_drift_slow},
        {20, true, Phrase::scene_drift_clear},
        {60, true, Phrase::scene_drift_fast},
        {100, true, Phrase::scene_drift_fast},
        // Started at 100 V with the box unticked, the circuit stays open: the
        // walls hold the crowd, which drifts only until it piles up.
        {100, false, Phrase::scene_drift_slow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.voltage << " V, box " << c.box);
        auto session = std::make_unique<Session>();
        session->start_up(c.voltage, 1, 11u);
        session->set_measure_box(c.box);
        for (int step = 0; step < 40; ++step)
            session->advance(100'000);
        SCOPED_TRACE(testing::Message() << "drift " << session->scene_drift_figures().drift_speed << " px/s");
        std::vector<Said> said{{Phrase::scene_crowd, {Figure::whole(kAtoms), Figure::whole(kElectrons)}}};
        if (c.motion == Phrase::scene_wander)
            said.push_back({Phrase::scene_wander, {}});
        else
            said.push_back({c.motion, {Figure::fixed(session->scene_drift_figures().drift_speed, 0)}});
        if (c.box)
            said.push_back({Phrase::scene_current, {Figure::shown(FigureForm::rate_readout)}});
        expect_says(describe_scene(*session), said);
    }
}

// The followed electron moved by hand: put at (x, y), then legs of `frames`
// steps of (dx, dy) each.
TEST(Description, TheFollowedElectronIsPlacedByThirdsOfTheFieldAndMovesByEighths)
{
    struct Leg {
        std::int32_t dx, dy;
        int frames;
    };
    struct Case {
        std::int32_t x, y;
        std::vector<Leg> legs;
        std::vector<Said> said;
    };
    const auto moves = [](Word place, Word way) {
        return std::vector<Said>{{Phrase::scene_followed_moves, {Figure::said(place), Figure::said(way)}}};
    };
    const auto stays = [](Word place) { return std::vector<Said>{{Phrase::scene_followed_stays, {Figure::said(place)}}}; };
    const Case cases[] = {
        {800, 100, {{-1, 0, 100}}, moves(Word::top_right, Word::left)},  // at 700: still the right third
        {800, 100, {{-3, 0, 100}}, moves(Word::top_middle, Word::left)},
        {100, 50, {{2, 2, 50}}, moves(Word::top_left, Word::down_right)},
        {460, 260, {{0, -1, 30}}, moves(Word::middle, Word::up)},
        {460, 500, {{1, -1, 30}}, moves(Word::bottom_middle, Word::up_right)},
        {900, 260, {{0, 1, 10}}, moves(Word::middle_right, Word::down)},
        {100, 500, {{-1, 1, 10}}, moves(Word::bottom_left, Word::down_left)},
        {100, 300, {{-1, -1, 10}}, moves(Word::middle_left, Word::up_left)},
        {700, 300, {{1, 0, 10}}, moves(Word::middle_right, Word::right)},
        {700, 500, {{1, 0, 3}}, stays(Word::bottom_right)},
        {700, 500, {}, stays(Word::bottom_right)},
        // Only the last second counts: a long way left, then a second to the right.
        {800, 30, {{-2, 0, 300}, {1, 0, 100}}, moves(Word::top_left, Word::right)},
        // Out at the left edge and in at the right: no move across the field.
        {-4, 200, {{-1, 0, 3}}, stays(Word::middle_right)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.x << "," << c.y);
        auto world = std::make_unique<World>();
        world->electron_x[7] = c.x;
        world->electron_y[7] = c.y;
        ElectronFollow follow;
        follow.pick(*world, 7);
        for (const Leg& leg : c.legs) {
            for (int frame = 0; frame < leg.frames; ++frame) {
                world->electron_x[7] += leg.dx;
                world->electron_y[7] += leg.dy;
                if (world->electron_x[7] < kWrapLeft)
                    world->electron_x[7] += kWrapRight - kWrapLeft;
                follow.record(*world);
            }
        }
        expect_says(describe_followed(follow), c.said);
    }
    EXPECT_EQ(describe_followed(ElectronFollow{}).sentence_count, 0);
}

} // namespace
} // namespace kondrela

namespace kondrela {
namespace {

// Events on a clock in milliseconds: a change, a request (the key), or a
// look whether the summary is due, with what it must answer.
TEST(PoliteAnnouncer, TellsAChangeOnceSettledNeverSoonerThanTheGapAndNeverAStream)
{
    enum class Event { change, request, look };
    struct Step {
        std::int64_t ms;
        Event event;
        bool due = false;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"nothing changed, nothing told", {{0, Event::look}, {60'000, Event::look}}},
        {"a change, told once settled and then no more",
            {{1000, Event::change}, {2499, Event::look}, {2500, Event::look, true}, {2501, Event::look},
                {30'000, Event::look}}},
        {"a drag of changes, told once after the last",
            {{0, Event::change}, {1000, Event::change}, {2000, Event::change}, {3000, Event::look},
                {3499, Event::look}, {3500, Event::look, true}, {9000, Event::look}}},
        {"a change soon after the last telling waits for the gap",
            {{0, Event::change}, {1500, Event::look, true}, {2000, Event::change}, {3500, Event::look},
                {6499, Event::look}, {6500, Event::look, true}}},
        {"a request counts as told: the change before it is not told again",
            {{0, Event::change}, {500, Event::request}, {1500, Event::look}, {10'000, Event::look}}},
        {"a change after a request waits for the gap from the request",
            {{0, Event::request}, {1000, Event::change}, {2500, Event::look}, {4999, Event::look},
                {5000, Event::look, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PoliteAnnouncer announcer;
        for (const Step& step : c.steps) {
            SCOPED_TRACE(step.ms);
            const std::int64_t now = step.ms * 1000;
            if (step.event == Event::change)
                announcer.changed(now);
            else if (step.event == Event::request)
                announcer.told(now);
            else
                EXPECT_EQ(announcer.due(now), step.due);
        }
    }
}

// The session tells its scene after a new voltage, speed or followed
// electron, counting real time even in slow motion.
TEST(PoliteAnnouncer, TheSessionTellsTheSceneAfterItsControlsChange)
{
    const auto told_within = [](Session& session, std::int64_t milliseconds) {
        int told = 0;
        for (std::int64_t ms = 0; ms < milliseconds; ms += 100)
            told += session.advance_real(100'000).scene_to_tell ? 1 : 0;
        return told;
    };
    auto session = std::make_unique<Session>();
    session->start_up(30, 1, 5u);
    EXPECT_EQ(told_within(*session, 10'000), 0) << "nothing changed";
    session->set_voltage(60);
    EXPECT_EQ(told_within(*session, 10'000), 1);
    session->set_speed(5);
    EXPECT_EQ(told_within(*session, 10'000), 1);
    session->follow(17);
    EXPECT_EQ(told_within(*session, 1'000), 0) << "not yet settled";
    EXPECT_EQ(told_within(*session, 1'000), 1);
    session->set_slow_motion(10);
    session->let_go();
    EXPECT_EQ(told_within(*session, 10'000), 1) << "in slow motion";
    session->set_voltage(70);
    session->scene_told();
    EXPECT_EQ(told_within(*session, 10'000), 0) << "told on request";
}

} // namespace
} // namespace kondrela

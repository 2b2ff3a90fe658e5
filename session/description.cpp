/*
 * Turns the state of a session into phrases with figures, choosing which sentences apply and in
 * what order. The describe functions read the session, the pace report or the followed electron's
 * trail and change none of them. Readout figures carry only their form, the others their value. A
 * Description has fixed room for sentences and figures, so a new sentence or figure must fit its
 * limits.
 */
#include "description.h"

#include "session.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>
#include <cstddef>

namespace kondrela {

void Description::add(Phrase phrase, std::initializer_list<Figure> figures)
{
    // The limits are checked by assert alone, which a build with NDEBUG leaves out, so callers
    // have to keep within them.
    assert(sentence_count < kMostSentences && figures.size() <= Sentence::kMostFigures);
    Sentence& sentence = sentences[static_cast<std::size_t>(sentence_count++)];
    sentence.phrase = phrase;
    sentence.figure_count = 0;
    for (const Figure& figure : figures)
        sentence.figures[static_cast<std::size_t>(sentence.figure_count++)] = figure;
}

Description describe_picture(const Session& session)
{
    Description picture(Phrase::picture_voltage, {{FigureForm::voltage_caption, 0, static_cast<double>(session.voltage())}});
    if (session.readouts_live())
        picture.add(Phrase::picture_readouts, {Figure::shown(FigureForm::time_readout),
            Figure::shown(FigureForm::passed_readout), Figure::shown(FigureForm::rate_readout)});
    return picture;
}

// Frames and clock keep together, so a computer too slow for the model slows
// the whole model down: the current per clock second stays right, but
// everything moves slower than real time; the sentence says so.
Description describe_pace(bool running, const PaceReport& pace)
{
    // A stopped animation is reported as such whatever the pace report holds.
    if (!running)
        return {Phrase::live_stopped, {}};
    if (pace.falls_behind)
        return {Phrase::live_pace_behind, {Figure::fixed(pace.clock_seconds_per_second, 2),
            Figure::fixed(pace.frames_per_second, 1), Figure::whole(kFramesPerSecond)}};
    return {Phrase::live_pace, {Figure::fixed(pace.frames_per_second, 1), Figure::fixed(pace.seconds, 1)}};
}

// Each electron wanders fast and at random; what makes the current is the
// slow drift of the whole crowd, shown beside their speed along their paths.
Description describe_drift(const Session& session)
{
    const DriftFigures drift = session.drift_figures();
    // These five figures fill a sentence to kMostFigures. The current implied by the drift and the
    // counted one stand last, side by side for comparison.
    Description lines(Phrase::live_drift, {Figure::fixed(drift.drift_speed, 1), Figure::fixed(drift.path_speed, 1),
        Figure::fixed(drift.ratio, 3), Figure::fixed(drift.implied_current, 1),
        Figure::fixed(session.counted_current(), 1)});
    if (session.followed_electron() != 0) {
        const FollowedFigures followed = session.followed_figures();
        lines.add(Phrase::live_followed, {Figure::fixed(followed.seconds, 1), Figure::fixed(followed.net_advance, 0),
            Figure::fixed(followed.drift_speed, 1), Figure::fixed(followed.path_speed, 1)});
    }
    return lines;
}

namespace {

// Relies on the first nine Words standing row by row. In a field 300 by 300, x 250 and y 10 give
// column 2 and row 0, so Word 2, top_right. The clamp keeps a position on or past the edge in the
// outer third.
Word place_of(std::int32_t x, std::int32_t y)
{
    const auto third = [](std::int32_t at, std::int32_t size) { return std::clamp(at * 3 / size, 0, 2); };
    return static_cast<Word>(third(y, kFieldHeight) * 3 + third(x, kFieldWidth));
}

// The net move over the last second of the trail, the steps across a
// wrap-around left out; the screen's y grows downwards.
struct Move {
    double dx = 0;
    double dy = 0;
};

Move last_second(const ElectronFollow& follow)
{
    Move move;
    const int newest = follow.trail_size() - 1;
    // Starts at 1 at the earliest, since each step needs the point before it. At 60 frames per
    // second, say, 100 points give k from 40 to 99, which is 60 steps; a single point gives no
    // move.
    for (int k = std::max(1, newest - kFramesPerSecond + 1); k <= newest; ++k) {
        const TrailPoint point = follow.trail_point(k);
        if (!point.joined)
            continue;
        const TrailPoint before = follow.trail_point(k - 1);
        move.dx += point.x - before.x;
        move.dy += point.y - before.y;
    }
    return move;
}

Word direction_of(const Move& move)
{
    // Eighths of the turn from the right, counted towards up.
    const double turn = std::atan2(-move.dy, move.dx) / (2 * std::numbers::pi);
    // The turn lies between -0.5 and 0.5, so adding 8 keeps the number positive for the remainder.
    // Straight up is a quarter turn: 2 + 8 = 10, which leaves 2, up; straight down is -2 + 8 = 6,
    // down.
    const int eighth = static_cast<int>(std::lround(turn * 8 + 8)) % 8;
    constexpr Word kWays[] = {Word::right, Word::up_right, Word::up, Word::up_left, Word::left, Word::down_left,
        Word::down, Word::down_right};
    return kWays[eighth];
}

} // namespace

Description describe_scene(const Session& session)
{
    Description scene(Phrase::scene_crowd, {Figure::whole(kAtoms), Figure::whole(kElectrons)});
    if (session.voltage() == 0) {
        scene.add(Phrase::scene_wander, {});
    } else {
        // Until the drift has been seen long enough the sentence gives no speed. After that, 300
        // pixels per second is clear, and a drift the wrong way, such as -12, is slow and shown as
        // 0.
        const DriftFigures drift = session.scene_drift_figures();
        if (drift.seconds < kSceneDriftSeconds)
            scene.add(Phrase::scene_drift, {});
        else
            scene.add(drift.drift_speed >= kFastDriftSpeed ? Phrase::scene_drift_fast
                    : drift.drift_speed >= kClearDriftSpeed ? Phrase::scene_drift_clear
                                                            : Phrase::scene_drift_slow,
                {Figure::fixed(std::max(drift.drift_speed, 0.0), 0)});
    }
    if (session.readouts_live())
        scene.add(Phrase::scene_current, {Figure::shown(FigureForm::rate_readout)});
    // At most one sentence comes from here. With the crowd, the wander or drift, and the current,
    // that makes four, exactly kMostSentences; this copy does not pass through the check in add.
    const Description followed = describe_followed(session.followed());
    for (std::int32_t k = 0; k < followed.sentence_count; ++k)
        scene.sentences[static_cast<std::size_t>(scene.sentence_count++)] = followed.sentences[static_cast<std::size_t>(k)];
    return scene;
}

Description describe_followed(const ElectronFollow& follow)
{
    // Electron 0 means that none is followed; the result then has no sentences, and the scene adds
    // nothing.
    if (follow.electron() == 0 || follow.trail_size() == 0)
        return {};
    const TrailPoint here = follow.trail_point(follow.trail_size() - 1);
    const Move move = last_second(follow);
    // A net move of 2 across and 3 down is about 3.6 pixels, below the limit, so the electron
    // stays and no direction is named, however far it wandered in between.
    if (std::hypot(move.dx, move.dy) < kStandingPixels)
        return {Phrase::scene_followed_stays, {Figure::said(place_of(here.x, here.y))}};
    return {Phrase::scene_followed_moves, {Figure::said(place_of(here.x, here.y)), Figure::said(direction_of(move))}};
}

} // namespace kondrela

#include "description.h"

#include "session.h"

#include <cassert>
#include <cstddef>

namespace kondrela {

void Description::add(Phrase phrase, std::initializer_list<Figure> figures)
{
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

} // namespace kondrela

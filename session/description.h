#pragma once
// The sentences both front-ends show about the window: the picture's
// description for screen readers, the live chart's pace and drift lines. A
// sentence is what it says (a phrase, whose text each front-end holds in
// every language) and the figures it says it with; the front-ends only
// translate the phrase, write the figures in the window's number format and
// lay the sentences out.

#include "drift.h"
#include "follow.h"
#include "pace_meter.h"

#include <array>
#include <cstdint>
#include <initializer_list>

namespace kondrela {

class Session;

enum class Phrase : std::int32_t {
    picture_voltage,    // "Napětí %1."
    picture_readouts,   // the time, passed and rate readouts
    live_idle,          // the live chart asks for a measurement
    live_readouts,      // the live chart's last point
    live_pace,          // the model keeps its pace
    live_pace_behind,   // the computer falls behind the model
    live_stopped,       // the animation stands
    live_drift,         // the crowd's drift against its path
    live_followed,      // the followed electron's advance
    scene_crowd,        // the scene: how many atoms and electrons
    scene_wander,       // no voltage: no preferred direction
    scene_drift,        // the drift towards the positive electrode, not yet measured
    scene_drift_slow,   // the same, by its speed
    scene_drift_clear,
    scene_drift_fast,
    scene_current,      // the measured current
    scene_followed_moves,  // where the followed electron is, which way it moves
    scene_followed_stays,  // where it is, standing
    count               // not a phrase: how many there are
};

// The words a sentence may say in a figure of the form `word`.
enum class Word : std::int32_t {
    top_left, top_middle, top_right,  // where in the field, by thirds
    middle_left, middle, middle_right,
    bottom_left, bottom_middle, bottom_right,
    left, up_left, up, up_right, right, down_right, down, down_left,  // which way, in eighths
    count  // not a word: how many there are
};

enum class FigureForm : std::int32_t {
    decimals,         // value with `decimals` decimals in the window's number format
    integer,          // value as a whole number, digits only
    voltage_caption,  // value in volts, as the voltage bar's caption writes it
    time_readout,     // the window's readouts as they show now
    passed_readout,
    rate_readout,
    word,             // value a Word
};

struct Figure {
    FigureForm form = FigureForm::integer;
    std::int32_t decimals = 0;
    double value = 0;

    static Figure fixed(double value, std::int32_t decimals) { return {FigureForm::decimals, decimals, value}; }
    static Figure whole(double value) { return {FigureForm::integer, 0, value}; }
    static Figure shown(FigureForm readout) { return {readout, 0, 0}; }
    static Figure said(Word word) { return {FigureForm::word, 0, static_cast<double>(word)}; }
};

struct Sentence {
    static constexpr int kMostFigures = 5;
    Phrase phrase = Phrase::live_idle;
    std::int32_t figure_count = 0;
    std::array<Figure, kMostFigures> figures{};
};

// A few sentences, said one after the other.
struct Description {
    static constexpr int kMostSentences = 4;
    std::int32_t sentence_count = 0;
    std::array<Sentence, kMostSentences> sentences{};

    Description() = default;
    Description(Phrase phrase, std::initializer_list<Figure> figures) { add(phrase, figures); }
    void add(Phrase phrase, std::initializer_list<Figure> figures);
};

// The voltage; with live readouts, the time, the passed electrons and the rate.
Description describe_picture(const Session& session);
// Whether the model keeps its pace, or that it stands.
Description describe_pace(bool running, const PaceReport& pace);
// The crowd's drift and, when one is followed, the followed electron's.
Description describe_drift(const Session& session);

// Drift speeds, in pixels per clock second, from which the scene calls the
// drift clear and fast (about 10 V and 45 V).
constexpr double kClearDriftSpeed = 150;
constexpr double kFastDriftSpeed = 700;
// The drift is told by its speed once it has been seen this long.
constexpr double kSceneDriftSeconds = 1;
// Over the last second the followed electron moves: less than this many
// pixels net, it stays where it is.
constexpr double kStandingPixels = 4;

// The scene in words: the atoms and electrons, their drift or its absence,
// the current while measuring, and the followed electron.
Description describe_scene(const Session& session);
// Where the followed electron is and which way it moved over the last
// second; nothing when none is followed.
Description describe_followed(const ElectronFollow& follow);

} // namespace kondrela

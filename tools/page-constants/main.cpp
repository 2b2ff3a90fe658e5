// The page's copy of the module's C interface (api/session_api.h,
// ahead_api.h, api/measure_api.h): its bits, fields, sizes and the
// places of the figures in the blocks it hands out, written as a JavaScript
// module for web/core/ from the declarations themselves, so that the page
// cannot drift from them.
//
//   kondrela-page-constants OUT.js
//
// The blocks hold a single fixed-width type each, so their layout here is
// their layout in the module.

#include "ahead_api.h"
#include "describe_api.h"
#include "description.h"
#include "key_list.h"
#include "measure_api.h"
#include "session.h"
#include "session_api.h"
#include "window_picture.h"
#include "world.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace {

// Turns what the C++ compiler knows of the interface, such as flag bits, enum values and member
// offsets, into the source of one JavaScript module. module_text builds the whole text in memory
// by passing a single string stream from writer to writer, and main then puts it in the output
// file. Numbers go out as frozen objects, each property being one Entry, or as plain constants;
// enum values that stand for wording go out as names of page texts. No exported value refers to
// another, so the exports can be reordered freely.
struct Entry {
    // Written as a bare property name, so it has to be a valid JavaScript identifier. The view
    // owns nothing; the entries here point at string literals, which outlive it.
    std::string_view name;
    // Signed and 64 bits wide, so that a flag in the top bit of a 32-bit word still prints as a
    // positive number.
    long long value;
};

// A frozen object of name: value pairs.
void write_object(std::ostream& out, std::string_view comment, std::string_view name, std::initializer_list<Entry> entries)
{
    // The comment follows a single pair of slashes, so it must stay on one line: text after a line
    // break would be read as JavaScript. Freezing is shallow, which is enough here because the
    // properties are all numbers.
    out << "\n// " << comment << "\nexport const " << name << " = Object.freeze({\n";
    // Every entry ends in a comma, the last included. JavaScript allows that in an object literal,
    // so no entry needs separate treatment.
    for (const Entry& entry : entries)
        out << "  " << entry.name << ": " << entry.value << ",\n";
    out << "});\n";
}

void write_constant(std::ostream& out, std::string_view comment, std::string_view name, long long value)
{
    out << "\n";
    // An empty comment leaves out the comment line but keeps the blank one, for a constant that
    // the comment above the previous one already covers.
    if (!comment.empty())
        out << "// " << comment << "\n";
    out << "export const " << name << " = " << value << ";\n";
}

// The index of a member in a block of Element, as a typed array of the
// block's memory counts.
template <typename Block, typename Element>
constexpr long long index_of(std::size_t offset)
{
    // offsetof is only certain to work on standard-layout types, so a block that gains, say, a
    // virtual function stops the build here instead of yielding doubtful offsets.
    static_assert(std::is_standard_layout_v<Block>);
    // Bytes become elements: a 32-bit member at byte 12 gets index 3, a double at byte 16 gets
    // index 2. The division drops any remainder, so Element must be the type the block is made of.
    // Given sizeof(Block) instead of an offset, the same sum yields the block's length in
    // elements.
    return static_cast<long long>(offset / sizeof(Element));
}

// Macros because offsetof needs the member's name itself, which a function cannot take as an
// argument. For a member that is an array the result is the index of its first element.
#define INT_INDEX(Block, member) index_of<Block, std::int32_t>(offsetof(Block, member))
#define DOUBLE_INDEX(Block, member) index_of<Block, double>(offsetof(Block, member))

// Declared ahead because module_text calls these two, while their definitions stand below the name
// tables they use.
void write_descriptions(std::ostream& out);
void write_key_list(std::ostream& out);

std::string module_text()
{
    std::ostringstream out;
    out << "// Made by kondrela-page-constants (tools/page-constants) from the module's C\n"
           "// interface when the site is built; not to be edited.\n";

    // Moves a value's bit up beside the kApi bits, so that one number can carry both kinds. The
    // cast comes first so that the shift works on 64 bits and cannot lose a high bit; a bit of 4
    // under a shift of 8, for instance, would give 1024.
    constexpr auto label = [](std::uint32_t bit) { return static_cast<long long>(bit) << kApiValueLabelShift; };
    write_object(out, "What a call changed, as bits (session_api.h): test them as `c & Changes.field`.", "Changes",
        {{"field", kApiField}, {"fieldElectrons", kApiFieldElectrons}, {"electrodes", kApiElectrodes},
            {"readoutsLiveChanged", kApiReadoutsLiveChanged}, {"measurementRestarted", kApiMeasurementRestarted},
            {"runningChanged", kApiRunningChanged}, {"pictureStateChanged", kApiPictureStateChanged},
            {"sceneToTell", kApiSceneToTell},
            {"voltageValue", label(kondrela::kVoltageValue)}, {"speedValue", label(kondrela::kSpeedValue)},
            {"timeValue", label(kondrela::kTimeValue)}, {"passedValue", label(kondrela::kPassedValue)},
            {"rateValue", label(kondrela::kRateValue)}});

    write_object(out, "The readouts' texts, as `which` of kondrela_readout_text.", "Readout",
        {{"time", kApiReadoutTime}, {"passed", kApiReadoutPassed}, {"rate", kApiReadoutRate}});

    write_constant(out, "The world's atoms, and its electrons (numbered from 1).", "ATOMS", kondrela::kAtoms);
    // Electrons are numbered from 1, so this is the highest electron number as well as their
    // count; a loop over them has to include it.
    write_constant(out, "", "ELECTRONS", kondrela::kElectrons);
    write_constant(out, "Where a picture's text chunks go into its PNG bytes (kondrela_window_picture_chunks).",
        "PNG_TEXT_CHUNKS_AT", static_cast<long long>(kondrela::kPngTextChunksAt));

    using Panels = KondrelaElectrodePanels;
    // The entry called size is no member of the block: it is the block's whole length, which a
    // typed array laid over it must have.
    write_object(out, "The electrode panels' block (KondrelaElectrodePanels): where each figure is, in 32-bit integers.",
        "PanelsAt",
        {{"shown", INT_INDEX(Panels, shown)}, {"cellHeight", INT_INDEX(Panels, cell_height)},
            {"fontPixels", INT_INDEX(Panels, font_pixels)}, {"panelRgb", INT_INDEX(Panels, panel_rgb)},
            {"edgeRgb", INT_INDEX(Panels, edge_rgb)}, {"signRgb", INT_INDEX(Panels, sign_rgb)},
            {"negativeEdgeColumn", INT_INDEX(Panels, negative_edge_column)},
            {"negativeSign", INT_INDEX(Panels, negative_sign)},
            {"negativeSignLeft", INT_INDEX(Panels, negative_sign_left)},
            {"positiveEdgeColumn", INT_INDEX(Panels, positive_edge_column)},
            {"positiveSign", INT_INDEX(Panels, positive_sign)},
            {"positiveSignLeft", INT_INDEX(Panels, positive_sign_left)}, {"rows", INT_INDEX(Panels, rows)},
            {"rowTops", INT_INDEX(Panels, row_tops)}, {"largestCell", INT_INDEX(Panels, largest_cell)},
            {"faceCells", INT_INDEX(Panels, face_cells)},
            {"size", index_of<Panels, std::int32_t>(sizeof(Panels))}});

    using Drift = KondrelaDriftFigures;
    // These indices count steps of 8 bytes, unlike the panels' and the span's, which count steps
    // of 4, so they only fit a view of doubles.
    write_object(out, "The drift figures' block (KondrelaDriftFigures): where each figure is, in doubles.", "DriftAt",
        {{"seconds", DOUBLE_INDEX(Drift, seconds)}, {"driftSpeed", DOUBLE_INDEX(Drift, drift_speed)},
            {"pathSpeed", DOUBLE_INDEX(Drift, path_speed)}, {"ratio", DOUBLE_INDEX(Drift, ratio)},
            {"impliedCurrent", DOUBLE_INDEX(Drift, implied_current)},
            {"countedCurrent", DOUBLE_INDEX(Drift, counted_current)},
            {"followedSeconds", DOUBLE_INDEX(Drift, followed_seconds)},
            {"followedNetAdvance", DOUBLE_INDEX(Drift, followed_net_advance)},
            {"followedDriftSpeed", DOUBLE_INDEX(Drift, followed_drift_speed)},
            {"followedPathSpeed", DOUBLE_INDEX(Drift, followed_path_speed)},
            {"size", index_of<Drift, double>(sizeof(Drift))}});

    using Span = KondrelaFollowSpan;
    // Here size also serves as the stride when spans lie one after another: the colour of span n
    // is at n * size + rgb.
    write_object(out, "A span of the followed electron's marks (KondrelaFollowSpan), in 32-bit integers.", "SpanAt",
        {{"x", INT_INDEX(Span, x)}, {"y", INT_INDEX(Span, y)}, {"width", INT_INDEX(Span, width)},
            {"rgb", INT_INDEX(Span, rgb)}, {"size", index_of<Span, std::int32_t>(sizeof(Span))}});

    write_object(out, "What kondrela_take_step answers (ahead_api.h).", "StepOffer",
        {{"taken", kApiStepTaken}, {"notYet", kApiStepNotYet}, {"outdated", kApiStepOutdated}});

    write_object(out, "The measuring window's settings, as the `field` of sweepLimits and readSweepField.", "SweepField",
        {{"voltages", kApiSweepVoltages}, {"speeds", kApiSweepSpeeds}, {"runs", kApiSweepRuns},
            {"warmup", kApiSweepWarmup}, {"seconds", kApiSweepSeconds}, {"seed", kApiSweepSeed}});

    write_object(out, "What a sample of the live current did, as kondrela_live_sample answers (measure_api.h).",
        "LiveSampled",
        {{"idle", kApiLiveIdle}, {"unchanged", kApiLiveUnchanged}, {"started", kApiLiveStarted}, {"added", kApiLiveAdded}});

    write_object(out, "The live chart's series (measure_api.h).", "LiveSeries",
        {{"sliding", kApiLiveSliding}, {"cumulative", kApiLiveCumulative}});

    write_descriptions(out);
    write_key_list(out);
    return out.str();
}

// The page's text of each phrase (translations/page_texts.js) by its name there.
std::string_view page_text_of(kondrela::Phrase phrase)
{
    using kondrela::Phrase;
    // There is no default case, so that a compiler which warns of unhandled enumerators can point
    // out a phrase added to the enum but not here. count is listed only to keep that warning
    // quiet.
    switch (phrase) {
    case Phrase::picture_voltage: return "pictureVoltage";
    case Phrase::picture_readouts: return "pictureReadouts";
    case Phrase::live_idle: return "liveIdle";
    case Phrase::live_readouts: return "liveReadouts";
    case Phrase::live_pace: return "livePace";
    case Phrase::live_pace_behind: return "livePaceBehind";
    case Phrase::live_stopped: return "liveStopped";
    case Phrase::live_drift: return "liveDrift";
    case Phrase::live_followed: return "liveFollowed";
    case Phrase::scene_crowd: return "sceneCrowd";
    case Phrase::scene_wander: return "sceneWander";
    case Phrase::scene_drift: return "sceneDrift";
    case Phrase::scene_drift_slow: return "sceneDriftSlow";
    case Phrase::scene_drift_clear: return "sceneDriftClear";
    case Phrase::scene_drift_fast: return "sceneDriftFast";
    case Phrase::scene_current: return "sceneCurrent";
    case Phrase::scene_followed_moves: return "sceneFollowedMoves";
    case Phrase::scene_followed_stays: return "sceneFollowedStays";
    case Phrase::count: break;
    }
    // Reached for count or a number outside the enum. In a list of texts the empty name still
    // takes up its place, so the names after it keep their numbers.
    return "";
}

// The page's text of each word (translations/page_texts.js) by its name there.
std::string_view page_text_of(kondrela::Word word)
{
    using kondrela::Word;
    // The names fall into two groups, places in the field and ways of moving, which is why
    // middle_left and left need different texts. The order of the cases is free, since write_texts
    // goes by the enum's numbers.
    switch (word) {
    case Word::top_left: return "placeTopLeft";
    case Word::top_middle: return "placeTopMiddle";
    case Word::top_right: return "placeTopRight";
    case Word::middle_left: return "placeMiddleLeft";
    case Word::middle: return "placeMiddle";
    case Word::middle_right: return "placeMiddleRight";
    case Word::bottom_left: return "placeBottomLeft";
    case Word::bottom_middle: return "placeBottomMiddle";
    case Word::bottom_right: return "placeBottomRight";
    case Word::left: return "wayLeft";
    case Word::up_left: return "wayUpLeft";
    case Word::up: return "wayUp";
    case Word::up_right: return "wayUpRight";
    case Word::right: return "wayRight";
    case Word::down_right: return "wayDownRight";
    case Word::down: return "wayDown";
    case Word::down_left: return "wayDownLeft";
    case Word::count: break;
    }
    return "";
}

// The page's texts of an enum's values, by their numbers.
template <typename Enum>
void write_texts(std::ostream& out, std::string_view comment, std::string_view name)
{
    // An array instead of an object, so that a value's number is directly its index.
    out << "\n// " << comment << "\nexport const " << name << " = Object.freeze([";
    // Relies on the enum running from 0 without gaps and ending in count: with a count of 3 it
    // writes the names of 0, 1 and 2. The names go between single quotes unescaped, so they may
    // hold neither a quote nor a backslash. page_text_of must be declared above this template for
    // each enum it is used with, because lookup at the point of use would search only the enum's
    // own namespace.
    for (int value = 0; value < static_cast<int>(Enum::count); ++value)
        out << (value == 0 ? "" : ", ") << '\'' << page_text_of(static_cast<Enum>(value)) << '\'';
    out << "]);\n";
}

void write_descriptions(std::ostream& out)
{
    // The enum has to be spelled out, as no argument mentions it and the compiler could not deduce
    // it.
    write_texts<kondrela::Phrase>(out, "The page's text of each phrase (session/description.h), by its number.", "PhraseText");
    write_texts<kondrela::Word>(out, "The page's text of each word (session/description.h), by its number.", "WordText");

    using kondrela::FigureForm;
    // An Entry holds an integer, so the enumerator is converted explicitly; the number written is
    // the enumerator's own.
    const auto form = [](FigureForm f) { return static_cast<long long>(f); };
    write_object(out, "How a figure is written (session/description.h).", "FigureForm",
        {{"decimals", form(FigureForm::decimals)}, {"integer", form(FigureForm::integer)},
            {"voltageCaption", form(FigureForm::voltage_caption)}, {"timeReadout", form(FigureForm::time_readout)},
            {"passedReadout", form(FigureForm::passed_readout)}, {"rateReadout", form(FigureForm::rate_readout)},
            {"word", form(FigureForm::word)}});

    write_object(out, "What kondrela_describe describes (describe_api.h).", "Describe",
        {{"picture", kApiDescribePicture}, {"pace", kApiDescribePace}, {"drift", kApiDescribeDrift},
            {"scene", kApiDescribeScene}});

    // Three nested layouts share this object, and each index counts from the start of its own
    // level. The value of figure f in sentence s is therefore at sentences + s * sentenceSize +
    // figures + f * figureSize + value. Adding a member to a figure changes figureSize, and
    // through it sentenceSize and size, all of which follow from sizeof.
    write_object(out, "A description's block (KondrelaDescription), in doubles.", "DescriptionAt",
        {{"sentenceCount", DOUBLE_INDEX(KondrelaDescription, sentence_count)},
            {"sentences", DOUBLE_INDEX(KondrelaDescription, sentences)},
            {"sentenceSize", index_of<KondrelaSentence, double>(sizeof(KondrelaSentence))},
            {"phrase", DOUBLE_INDEX(KondrelaSentence, phrase)},
            {"figureCount", DOUBLE_INDEX(KondrelaSentence, figure_count)},
            {"figures", DOUBLE_INDEX(KondrelaSentence, figures)},
            {"figureSize", index_of<KondrelaFigure, double>(sizeof(KondrelaFigure))},
            {"form", DOUBLE_INDEX(KondrelaFigure, form)}, {"decimals", DOUBLE_INDEX(KondrelaFigure, decimals)},
            {"value", DOUBLE_INDEX(KondrelaFigure, value)},
            {"size", index_of<KondrelaDescription, double>(sizeof(KondrelaDescription))}});
}

// The page's text of each key action (translations/page_texts.js) by its
// name there, which is also the name the page's handler of it goes by.
std::string_view page_text_of(kondrela::KeyAction action)
{
    using kondrela::KeyAction;
    // Renaming a result here takes a matching change in two places on the page, the text and the
    // handler, since one name finds both.
    switch (action) {
    case KeyAction::open_measuring: return "openMeasuring";
    case KeyAction::follow_next: return "followNext";
    case KeyAction::let_go: return "letGo";
    case KeyAction::describe_scene: return "describeScene";
    case KeyAction::slow_motion: return "slowMotion";
    case KeyAction::single_frame: return "singleFrame";
    case KeyAction::copy_link: return "copyStartLink";
    case KeyAction::show_link_code: return "showLinkCode";
    case KeyAction::save_picture: return "saveWindowPicture";
    case KeyAction::show_keys: return "showKeys";
    case KeyAction::open_context_menu: return "openContextMenu";
    case KeyAction::follow_at: return "followAt";
    case KeyAction::count: break;
    }
    return "";
}

std::string_view page_text_of(kondrela::Gesture gesture)
{
    using kondrela::Gesture;
    // key shares the empty result with count because write_key_list describes such an entry by its
    // key and never asks for a gesture's text.
    switch (gesture) {
    case Gesture::context_menu_key: return "gestureContextMenuKey";
    case Gesture::click_field: return "gestureClickField";
    case Gesture::right_click: return "gestureRightClick";
    case Gesture::long_touch: return "gestureLongTouch";
    case Gesture::key:
    case Gesture::count: break;
    }
    return "";
}

// KeyboardEvent.code of a key: where it is on the keyboard, whatever the layout.
std::string_view key_code(kondrela::Key key)
{
    using kondrela::Key;
    // Letters are named as KeyD and the like, while F1, Escape and Period stand alone; these are
    // the spellings browsers report, so they must match to the letter. none has no code and yields
    // an empty string.
    switch (key) {
    case Key::f1: return "F1";
    case Key::escape: return "Escape";
    case Key::period: return "Period";
    case Key::d: return "KeyD";
    case Key::f: return "KeyF";
    case Key::l: return "KeyL";
    case Key::m: return "KeyM";
    case Key::q: return "KeyQ";
    case Key::s: return "KeyS";
    case Key::none: break;
    }
    return "";
}

// Writes one frozen object per entry, in one of two forms: with code, control and shown for a key,
// or with gesture alone. A reader can tell them apart by which properties are present.
void write_key_list(std::ostream& out)
{
    out << "\n// The page's keys and gestures (session/key_list.h), in the list's order: a key\n"
           "// by its KeyboardEvent.code and as it is written, with Ctrl or without; a\n"
           "// gesture by the name of its text; the action by the name of its text and\n"
           "// handler.\nexport const KeyList = Object.freeze([\n";
    for (const kondrela::KeyEntry& entry : kondrela::key_list()) {
        // front_ends is a set of bits, so an entry may belong to several front ends at once; one
        // without the page's bit is left out and the rest keep their relative order.
        if (!(entry.front_ends & kondrela::kPage))
            continue;
        out << "  Object.freeze({ action: '" << page_text_of(entry.action) << '\'';
        // control is spelled out as true or false because a stream prints a bool as 1 or 0 by
        // default. The shown text comes from key_text, and only the code is meant for matching a
        // key event.
        if (entry.gesture == kondrela::Gesture::key)
            out << ", code: '" << key_code(entry.key) << "', control: " << (entry.control ? "true" : "false")
                << ", shown: '" << kondrela::key_text(entry) << '\'';
        else
            out << ", gesture: '" << page_text_of(entry.gesture) << '\'';
        out << " }),\n";
    }
    out << "]);\n";
}

} // namespace

// Exits with 2 for a wrong call, 1 when the file could not be written and 0 on success, so a build
// step can stop on failure.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: kondrela-page-constants OUT.js\n");
        return 2;
    }
    // Binary mode keeps each line end a single newline on Windows too, so the module comes out the
    // same on every platform. Opening also empties a file that is already there.
    std::ofstream file(argv[1], std::ios::binary);
    file << module_text();
    // Closing before the check matters: the stream buffers its output, and a full disk may show
    // only when the last of it is flushed.
    file.close();
    // One test covers all the steps, because a stream that failed to open, write or close stays in
    // its failed state.
    if (!file) {
        std::fprintf(stderr, "kondrela-page-constants: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}

/*
 * Lets the page drive the one static session through plain C calls. Calls that change it pass
 * their arguments through small converters and mostly return the session's Changes packed into one
 * word of bits, which tells the page what to draw or read again. Reading calls return numbers
 * directly, leave text in the shared text buffer, or hand out pointers to the session's world or
 * to static blocks here. Those blocks are snapshots: kondrela_pace_seconds,
 * kondrela_electrode_panels, kondrela_drift_figures and kondrela_follow_marks refill theirs, and
 * the pace and mark getters beside them only read what the last refill left.
 */
#include "session_api.h"

#include "session.h"

#include "api_session.h"
#include "api_text.h"

#include "cell_font_size.h"
#include "device_pixels.h"
#include "follow_marks.h"
#include "number_locale.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace {

// Built at the first call; kondrela_new_session later replaces the object in this same storage, so
// the reference stays usable.
kondrela::Session& session()
{
    static kondrela::Session the_session;
    return the_session;
}

KondrelaElectrodePanels electrode_panels{};
kondrela::PaceReport pace_report{};
KondrelaDriftFigures drift_figures{};
kondrela::FollowMarks follow_marks{};
std::array<KondrelaFollowSpan, kondrela::FollowMarks::kMostSpans> follow_spans{};

// A negative seed means none was given. Others keep their low 32 bits, so 4294967297 becomes 1.
std::optional<std::uint32_t> seed_of(std::int64_t seed)
{
    if (seed < 0)
        return std::nullopt;
    return static_cast<std::uint32_t>(seed);
}

// Not a number or negative counts as none; beyond an hour, as an hour.
std::int64_t microseconds_of(double milliseconds)
{
    constexpr double kLongestMilliseconds = 3.6e6;
    // NaN is sorted out first because clamp would let it through and llround has no defined result
    // for it. 16.7 ms gives 16700, -5 gives 0, and the cap of an hour gives 3600000000, which
    // needs the 64-bit result.
    return std::isnan(milliseconds) ? 0 : std::llround(std::clamp(milliseconds, 0.0, kLongestMilliseconds) * 1000);
}

std::uint32_t bits_of(const kondrela::Changes& changes)
{
    // The value labels' bits sit from kApiValueLabelShift upwards and the flags are or-ed in
    // around them, so a new flag must not share a bit with the shifted labels.
    std::uint32_t bits = changes.value_labels << kApiValueLabelShift;
    if (changes.field)
        bits |= kApiField;
    if (changes.field_electrons)
        bits |= kApiFieldElectrons;
    if (changes.electrodes)
        bits |= kApiElectrodes;
    if (changes.readouts_live_changed)
        bits |= kApiReadoutsLiveChanged;
    if (changes.measurement_restarted)
        bits |= kApiMeasurementRestarted;
    if (changes.running_changed)
        bits |= kApiRunningChanged;
    if (changes.picture_state_changed)
        bits |= kApiPictureStateChanged;
    if (changes.scene_to_tell)
        bits |= kApiSceneToTell;
    return bits;
}

} // namespace

kondrela::Session& api_session()
{
    return session();
}

std::uint32_t api_change_bits(const kondrela::Changes& changes)
{
    return bits_of(changes);
}

// What the front-end reads of the world is the frame on screen: the mutable
// accessor would forget the frames computed ahead at every reading.
const kondrela::World& shown_world()
{
    return std::as_const(session()).world();
}

extern "C" {

void kondrela_new_session()
{
    // In place: a session is too big for the WebAssembly stack.
    kondrela::Session& s = session();
    // Destroyed and built again at the same address. Only the session starts afresh: the static
    // blocks above keep their last contents until they are next refilled.
    std::destroy_at(&s);
    std::construct_at(&s);
}

std::uint32_t kondrela_start_up(std::int32_t voltage, std::int32_t speed, std::int64_t seed)
{
    return bits_of(session().start_up(voltage, speed, seed_of(seed)));
}

std::uint32_t kondrela_advance(double elapsed_milliseconds)
{
    // An interval of 0 selects unlimited work in kondrela_advance_within.
    return kondrela_advance_within(elapsed_milliseconds, 0);
}

std::uint32_t kondrela_advance_within(double elapsed_milliseconds, double display_interval_milliseconds)
{
    // A span runs no more than the catch-up whatever its length; it counts in
    // the pace report, where beyond an hour the figures change no more.
    const std::int64_t elapsed = microseconds_of(elapsed_milliseconds);
    const std::int64_t display_interval = microseconds_of(display_interval_milliseconds);
    // The test is on the converted value, so a negative or NaN interval, or one that rounds to 0
    // microseconds, also means unlimited work. An interval of 20 ms asks for the budget for 20000
    // microseconds.
    const std::int64_t budget =
        display_interval > 0 ? kondrela::work_budget_for(display_interval) : kondrela::kUnlimitedWork;
    return bits_of(session().advance_real(elapsed, budget));
}

#if defined(KONDRELA_TEST_HOOKS)
void kondrela_simulate_frame_cost(double milliseconds)
{
    // A negative cost or NaN puts the steady clock back, which ends the simulation.
    const bool simulated = milliseconds >= 0;  // false for NaN too
    session().set_work_clock(simulated ? kondrela::WorkClock::stepping(microseconds_of(milliseconds))
                                       : kondrela::WorkClock::steady());
}
#endif

std::int32_t kondrela_set_slow_motion(std::int32_t divisor) { return session().set_slow_motion(divisor) ? 1 : 0; }
std::int32_t kondrela_slow_motion() { return session().slow_motion(); }
std::int32_t kondrela_next_slow_motion() { return session().next_slow_motion(); }
std::uint32_t kondrela_single_frame() { return bits_of(session().single_frame()); }

std::uint32_t kondrela_frame()
{
    return bits_of(session().frame());
}

std::uint32_t kondrela_regenerate(std::int64_t seed)
{
    return bits_of(session().regenerate(seed_of(seed)));
}

std::uint32_t kondrela_set_voltage(std::int32_t voltage)
{
    return bits_of(session().set_voltage(voltage));
}

std::uint32_t kondrela_set_speed(std::int32_t speed)
{
    return bits_of(session().set_speed(speed));
}

void kondrela_set_measure_box(std::int32_t ticked)
{
    session().set_measure_box(ticked != 0);
}

std::uint32_t kondrela_toggle_running()
{
    return bits_of(session().toggle_running());
}

void kondrela_clock_tick()
{
    session().clock_tick();
}

std::uint32_t kondrela_reset_measurement()
{
    return bits_of(session().reset_measurement());
}

std::uint32_t kondrela_refresh_readouts()
{
    return bits_of(session().refresh_readouts());
}

void kondrela_set_decimal_separator(std::int32_t size)
{
    // The size is brought into 0 to kondrela_input_size() first, so a size that is too large takes
    // the input up to its end rather than being refused.
    session().set_decimal_separator(api_input(0, std::clamp<std::int32_t>(size, 0, kondrela_input_size())).value_or(""));
}

std::int32_t kondrela_number_format_tag(std::int32_t window_size, std::int32_t regional_size)
{
    const std::optional<std::string_view> window = api_input(0, window_size);
    // The two texts lie back to back in the input: with sizes 5 and 7 the window's is bytes 0 to 4
    // and the regional one bytes 5 to 11. The second is looked up only if the first was in range,
    // so testing regional alone covers both.
    const std::optional<std::string_view> regional = window ? api_input(window_size, regional_size) : std::nullopt;
    if (!regional)
        return api_text({});
    return api_text(kondrela::number_format_tag(*window, *regional));
}

std::int32_t kondrela_frames_per_second() { return kondrela::kFramesPerSecond; }
double kondrela_catch_up_milliseconds() { return static_cast<double>(kondrela::kCatchUpMicroseconds) / 1000; }
double kondrela_model_milliseconds() { return static_cast<double>(session().model_microseconds()) / 1000; }
double kondrela_frames_run() { return static_cast<double>(session().frames_run()); }
double kondrela_clock_ticks() { return static_cast<double>(session().clock_ticks()); }

double kondrela_pace_seconds()
{
    // Takes the report that the three functions below read, so that all four figures describe one
    // moment. Call this one first; the others do not refresh it.
    pace_report = session().pace_report();
    return pace_report.seconds;
}
double kondrela_pace_frames_per_second() { return pace_report.frames_per_second; }
double kondrela_pace_clock_seconds_per_second() { return pace_report.clock_seconds_per_second; }
std::int32_t kondrela_pace_falls_behind() { return pace_report.falls_behind ? 1 : 0; }

std::int32_t kondrela_voltage() { return session().voltage(); }
std::int32_t kondrela_speed() { return session().speed(); }
std::int32_t kondrela_running() { return session().running() ? 1 : 0; }
std::int32_t kondrela_measuring() { return session().measuring() ? 1 : 0; }
std::int32_t kondrela_readouts_live() { return session().readouts_live() ? 1 : 0; }
std::int32_t kondrela_signs_shown() { return session().signs_shown() ? 1 : 0; }
std::int32_t kondrela_sign_scale() { return session().sign_scale(); }

// The block works both ways: face_cells is only read here, and every other field set here is an
// answer. A caller gets the address from a first call, fills face_cells, and calls again for a
// font size chosen from them.
KondrelaElectrodePanels* kondrela_electrode_panels()
{
    const kondrela::ElectrodeSigns signs = kondrela::electrode_signs(session().signs_shown(), session().sign_scale());
    KondrelaElectrodePanels& panels = electrode_panels;
    panels.shown = signs.shown ? 1 : 0;
    panels.cell_height = signs.cell_height;
    panels.font_pixels = kondrela::pixel_size_for_cell(signs.cell_height, std::span<const std::int32_t>(panels.face_cells));
    panels.panel_rgb = static_cast<std::int32_t>(kondrela::kElectrodePanelRgb);
    panels.edge_rgb = static_cast<std::int32_t>(kondrela::kEdgeLineRgb);
    panels.sign_rgb = static_cast<std::int32_t>(kondrela::kSignRgb);
    panels.negative_edge_column = signs.negative.edge_column;
    panels.negative_sign = signs.negative.sign;
    panels.negative_sign_left = signs.negative.sign_left;
    panels.positive_edge_column = signs.positive.edge_column;
    panels.positive_sign = signs.positive.sign;
    panels.positive_sign_left = signs.positive.sign_left;
    panels.rows = kondrela::kSignRows;
    // Copies every row top the signs have, so panels.row_tops must be at least as long as
    // signs.row_tops.
    std::copy(signs.row_tops.begin(), signs.row_tops.end(), panels.row_tops);
    panels.largest_cell = kondrela::kLargestSignCell;
    return &panels;
}

std::int32_t kondrela_device_pixels(std::int32_t logical, double ratio)
{
    return kondrela::to_device_pixels(logical, ratio);
}

double kondrela_elapsed() { return shown_world().elapsed; }
double kondrela_passed() { return static_cast<double>(shown_world().passed); }

std::int32_t kondrela_readout_text(std::int32_t which)
{
    const kondrela::Session& s = session();
    // Any code other than the time's and the passed count's gives the rate.
    return api_text(which == kApiReadoutTime ? s.time_text() : which == kApiReadoutPassed ? s.passed_text() : s.rate_text());
}

// The address of the first element, for reading the two-dimensional array as one flat run: with n
// values to a row, [2][3] is found at 2n + 3. Nothing is copied; the pointer leads into the
// session's own world.
const std::int32_t* kondrela_atom_x() { return &shown_world().atom_x[0][0]; }
const std::int32_t* kondrela_atom_y() { return &shown_world().atom_y[0][0]; }
const std::int32_t* kondrela_electron_x() { return shown_world().electron_x; }
const std::int32_t* kondrela_electron_y() { return shown_world().electron_y; }

std::uint32_t kondrela_follow_at(std::int32_t x, std::int32_t y) { return bits_of(session().follow_at(x, y)); }
std::uint32_t kondrela_follow_next() { return bits_of(session().follow_next()); }
std::uint32_t kondrela_let_go() { return bits_of(session().let_go()); }
std::int32_t kondrela_followed_electron() { return session().followed_electron(); }

const KondrelaDriftFigures* kondrela_drift_figures()
{
    const kondrela::DriftFigures all = session().drift_figures();
    const kondrela::FollowedFigures one = session().followed_figures();
    // Filled by position, so the order must match the fields of KondrelaDriftFigures: five figures
    // over all electrons, the counted current, then four of the followed one. Swapping two would
    // still compile.
    drift_figures = {all.seconds, all.drift_speed, all.path_speed, all.ratio, all.implied_current,
        session().counted_current(), one.seconds, one.net_advance, one.drift_speed, one.path_speed};
    return &drift_figures;
}

std::int32_t kondrela_follow_marks()
{
    // Refills the marks that the four getters below draw on, so call this before them, and again
    // once the followed electron or the frame has changed.
    kondrela::mark_followed(session().followed(), follow_marks);
    // Only the first span_count entries are rewritten. If five spans are followed by three,
    // entries 3 and 4 still hold old ones, so a reader must stop at kondrela_follow_span_count().
    for (int k = 0; k < follow_marks.span_count; ++k) {
        const kondrela::MarkSpan span = follow_marks.spans[static_cast<std::size_t>(k)];
        follow_spans[static_cast<std::size_t>(k)] = {span.x, span.y, span.width, static_cast<std::int32_t>(span.rgb)};
    }
    return follow_marks.trail_pixels;
}

// The number of valid entries is what kondrela_follow_marks returned, not the length of the
// trail's storage.
const std::int32_t* kondrela_follow_trail_pixels() { return follow_marks.trail.data(); }
std::int32_t kondrela_follow_span_count() { return follow_marks.span_count; }
std::int32_t kondrela_follow_trail_rgb() { return static_cast<std::int32_t>(kondrela::kTrailRgb); }
const KondrelaFollowSpan* kondrela_follow_spans() { return follow_spans.data(); }
}

#pragma once
// The session as plain C functions over one process-wide session, for a
// front-end in another language (the web page calls them in WebAssembly).
// Only integers and pointers cross: no exceptions, no allocation per call.
// Texts cross as text_api.h has them.
//
// The calls that change something return the changes as bits:
//   kApiField .. kApiPictureStateChanged below, and the ValueLabel bits
//   shifted left by kApiValueLabelShift.
// Each function the WebAssembly module exports is marked KONDRELA_EXPORT.

#include "electrode_signs.h"
#include "module_export.h"
#include "text_api.h"

#include <cstdint>

extern "C" {

enum : std::uint32_t {
    kApiField = 1u << 0,
    kApiFieldElectrons = 1u << 1,
    kApiElectrodes = 1u << 2,
    kApiReadoutsLiveChanged = 1u << 3,
    kApiMeasurementRestarted = 1u << 4,
    kApiRunningChanged = 1u << 5,
    kApiPictureStateChanged = 1u << 6,
    kApiSceneToTell = 1u << 7,
};
constexpr std::uint32_t kApiValueLabelShift = 8;

// Forgets the session: what follows sees it as a new process would, before
// its start-up.
void KONDRELA_EXPORT(kondrela_new_session)();

// A seed of -1 (any negative value) takes the clock instead.
std::uint32_t KONDRELA_EXPORT(kondrela_start_up)(std::int32_t voltage, std::int32_t speed, std::int64_t seed);
// The time base (Session::advance_real): what falls due in the elapsed span
// of real time, slowed by the slow motion, merged. Not a number or negative counts as none.
std::uint32_t KONDRELA_EXPORT(kondrela_advance)(double elapsed_milliseconds);
// The same, its work within the budget for a picture every display_interval
// (work_budget_for); none above 0 (or not a number) puts no limit on it.
std::uint32_t KONDRELA_EXPORT(kondrela_advance_within)(double elapsed_milliseconds,
                                                       double display_interval_milliseconds);
#if defined(KONDRELA_TEST_HOOKS)
// Only in the tests' build of the module (kondrela-core-test.wasm, which the
// page loads with its manual clock): the clock the time base measures its
// work with. From 0 up, one that makes every frame cost that much (0: work
// costs nothing); negative or not a number, the steady clock.
void KONDRELA_EXPORT(kondrela_simulate_frame_cost)(double milliseconds);
#endif
std::uint32_t KONDRELA_EXPORT(kondrela_frame)();
// Slow motion (Session::set_slow_motion): returns 1 when the divisor was
// taken. kondrela_advance runs the real time slowed by it.
std::int32_t KONDRELA_EXPORT(kondrela_set_slow_motion)(std::int32_t divisor);
std::int32_t KONDRELA_EXPORT(kondrela_slow_motion)();
std::int32_t KONDRELA_EXPORT(kondrela_next_slow_motion)();
// One frame while the animation stands (Session::single_frame).
std::uint32_t KONDRELA_EXPORT(kondrela_single_frame)();
std::uint32_t KONDRELA_EXPORT(kondrela_regenerate)(std::int64_t seed);
std::uint32_t KONDRELA_EXPORT(kondrela_set_voltage)(std::int32_t voltage);
std::uint32_t KONDRELA_EXPORT(kondrela_set_speed)(std::int32_t speed);
void KONDRELA_EXPORT(kondrela_set_measure_box)(std::int32_t ticked);
std::uint32_t KONDRELA_EXPORT(kondrela_toggle_running)();
void KONDRELA_EXPORT(kondrela_clock_tick)();
std::uint32_t KONDRELA_EXPORT(kondrela_reset_measurement)();
std::uint32_t KONDRELA_EXPORT(kondrela_refresh_readouts)();
// The separator's size bytes in the input.
void KONDRELA_EXPORT(kondrela_set_decimal_separator)(std::int32_t size);
// The language tag whose numbers the window in a language writes
// (kondrela::number_format_tag, session/number_locale.h): the language's name and the
// regional settings' locale name one after the other in the input. Gives
// the tag (empty: the window's language is none, or the sizes reach past
// the input).
std::int32_t KONDRELA_EXPORT(kondrela_number_format_tag)(std::int32_t window_size, std::int32_t regional_size);

// The model's pace (session/session.h).
std::int32_t KONDRELA_EXPORT(kondrela_frames_per_second)();
double KONDRELA_EXPORT(kondrela_catch_up_milliseconds)();
// What the time base reached and ran since start-up.
double KONDRELA_EXPORT(kondrela_model_milliseconds)();
double KONDRELA_EXPORT(kondrela_frames_run)();
double KONDRELA_EXPORT(kondrela_clock_ticks)();
// The pace report (Session::pace_report); the figures are taken when
// kondrela_pace_seconds() is called and read by the other three.
double KONDRELA_EXPORT(kondrela_pace_seconds)();
double KONDRELA_EXPORT(kondrela_pace_frames_per_second)();
double KONDRELA_EXPORT(kondrela_pace_clock_seconds_per_second)();
std::int32_t KONDRELA_EXPORT(kondrela_pace_falls_behind)();

std::int32_t KONDRELA_EXPORT(kondrela_voltage)();
std::int32_t KONDRELA_EXPORT(kondrela_speed)();
std::int32_t KONDRELA_EXPORT(kondrela_running)();
std::int32_t KONDRELA_EXPORT(kondrela_measuring)();
std::int32_t KONDRELA_EXPORT(kondrela_readouts_live)();
std::int32_t KONDRELA_EXPORT(kondrela_signs_shown)();
std::int32_t KONDRELA_EXPORT(kondrela_sign_scale)();

// The electrode panels as the session has them (session/electrode_signs.h), for a
// front-end that draws them itself: 32-bit integers in this order. The block
// stays at one address. Its last part, the sign face's cell height at each
// pixel size 1..largest_cell (slot 0 unused), is the caller's to fill: the
// front-end measures its own face, and font_pixels is then the size whose
// cell fits cell_height (session/cell_font_size.h).
struct KondrelaElectrodePanels {
    std::int32_t shown;
    std::int32_t cell_height;
    std::int32_t font_pixels;
    std::int32_t panel_rgb;
    std::int32_t edge_rgb;
    std::int32_t sign_rgb;
    std::int32_t negative_edge_column;
    std::int32_t negative_sign;  // a character code
    std::int32_t negative_sign_left;
    std::int32_t positive_edge_column;
    std::int32_t positive_sign;
    std::int32_t positive_sign_left;
    std::int32_t rows;
    std::int32_t row_tops[kondrela::kSignRows];
    std::int32_t largest_cell;
    std::int32_t face_cells[kondrela::kLargestSignCell + 1];
};
KondrelaElectrodePanels* KONDRELA_EXPORT(kondrela_electrode_panels)();

// A logical pixel of the window in screen pixels at a device pixel ratio
// (session/device_pixels.h), for a front-end that draws its pictures at that ratio.
std::int32_t KONDRELA_EXPORT(kondrela_device_pixels)(std::int32_t logical, double ratio);
double KONDRELA_EXPORT(kondrela_elapsed)();
// The net count as a double: exact up to 2^53, far beyond any run.
double KONDRELA_EXPORT(kondrela_passed)();

// The readouts, as `which` of kondrela_readout_text.
enum : std::int32_t {
    kApiReadoutTime = 0,
    kApiReadoutPassed = 1,
    kApiReadoutRate = 2,
};
// Gives the readout's text.
std::int32_t KONDRELA_EXPORT(kondrela_readout_text)(std::int32_t which);

// The world's integer positions, laid out as in World: atoms [column][row]
// (18 × 10), electrons 1..180 with slot 0 unused.
const std::int32_t* KONDRELA_EXPORT(kondrela_atom_x)();
const std::int32_t* KONDRELA_EXPORT(kondrela_atom_y)();
const std::int32_t* KONDRELA_EXPORT(kondrela_electron_x)();
const std::int32_t* KONDRELA_EXPORT(kondrela_electron_y)();

// Following one electron (Session::follow_at, follow_next, let_go).
std::uint32_t KONDRELA_EXPORT(kondrela_follow_at)(std::int32_t x, std::int32_t y);
std::uint32_t KONDRELA_EXPORT(kondrela_follow_next)();
std::uint32_t KONDRELA_EXPORT(kondrela_let_go)();
// 1..180, or 0 when none is followed.
std::int32_t KONDRELA_EXPORT(kondrela_followed_electron)();
// The drift figures (session/drift.h, follow.h), taken now; the followed
// electron's are zeros when none is followed. The block stays at one
// address.
struct KondrelaDriftFigures {
    double seconds;
    double drift_speed;
    double path_speed;
    double ratio;
    double implied_current;
    double counted_current;
    double followed_seconds;
    double followed_net_advance;
    double followed_drift_speed;
    double followed_path_speed;
};
const KondrelaDriftFigures* KONDRELA_EXPORT(kondrela_drift_figures)();
// The followed electron's marks on the field (session/follow_marks.h), taken
// now: kondrela_follow_marks() returns the number of trail pixels, whose x, y
// pairs are at kondrela_follow_trail_pixels(); then kondrela_follow_span_count()
// spans at kondrela_follow_spans(). The blocks stay at one address.
struct KondrelaFollowSpan {
    std::int32_t x;
    std::int32_t y;
    std::int32_t width;
    std::int32_t rgb;
};
std::int32_t KONDRELA_EXPORT(kondrela_follow_marks)();
const std::int32_t* KONDRELA_EXPORT(kondrela_follow_trail_pixels)();
std::int32_t KONDRELA_EXPORT(kondrela_follow_span_count)();
// The trail's colour as 0xRRGGBB.
std::int32_t KONDRELA_EXPORT(kondrela_follow_trail_rgb)();
const KondrelaFollowSpan* KONDRELA_EXPORT(kondrela_follow_spans)();
}

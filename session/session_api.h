#pragma once
// The session as plain C functions over one process-wide session, for a
// front-end in another language (the web page calls them in WebAssembly).
// Only integers and pointers cross: no exceptions, no allocation per call.
//
// The calls that change something return the changes as bits:
//   kApiField .. kApiPictureStateChanged below, and the ValueLabel bits
//   shifted left by kApiValueLabelShift.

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
};
constexpr std::uint32_t kApiValueLabelShift = 8;

// Forgets the session: what follows sees it as a new process would, before
// its start-up.
void kondrela_new_session();

// A seed of -1 (any negative value) takes the clock instead.
std::uint32_t kondrela_start_up(std::int32_t voltage, std::int32_t speed, std::int64_t seed);
// The time base (Session::advance): what falls due in the elapsed span of
// real time, merged. Not a number or negative counts as none.
std::uint32_t kondrela_advance(double elapsed_milliseconds);
std::uint32_t kondrela_frame();
std::uint32_t kondrela_regenerate(std::int64_t seed);
std::uint32_t kondrela_set_voltage(std::int32_t voltage);
std::uint32_t kondrela_set_speed(std::int32_t speed);
void kondrela_set_measure_box(std::int32_t ticked);
std::uint32_t kondrela_toggle_running();
void kondrela_clock_tick();
std::uint32_t kondrela_reset_measurement();
std::uint32_t kondrela_refresh_readouts();
// UTF-8 bytes; the caller writes them into kondrela_text_buffer() first.
void kondrela_set_decimal_separator(std::int32_t size);

// The model's pace (session/session.h).
std::int32_t kondrela_frames_per_second();
std::int32_t kondrela_clock_ticks_per_second();
double kondrela_catch_up_milliseconds();
// What the time base reached and ran since start-up.
double kondrela_model_milliseconds();
double kondrela_frames_run();
double kondrela_clock_ticks();
// The pace report (Session::pace_report); the figures are taken when
// kondrela_pace_seconds() is called and read by the other three.
double kondrela_pace_seconds();
double kondrela_pace_frames_per_second();
double kondrela_pace_clock_seconds_per_second();
std::int32_t kondrela_pace_falls_behind();
// The share of full pace below which the model falls behind.
double kondrela_pace_behind_below();

std::int32_t kondrela_voltage();
std::int32_t kondrela_speed();
std::int32_t kondrela_running();
std::int32_t kondrela_measuring();
std::int32_t kondrela_readouts_live();
std::int32_t kondrela_signs_shown();
std::int32_t kondrela_sign_scale();
double kondrela_elapsed();
// The net count as a double: exact up to 2^53, far beyond any run.
double kondrela_passed();

// The readouts' texts, UTF-8: which is 0 time, 1 passed, 2 rate. The text is
// copied into kondrela_text_buffer(); returns its length.
std::int32_t kondrela_readout_text(std::int32_t which);
char* kondrela_text_buffer();
std::int32_t kondrela_text_buffer_size();

// The world's integer positions, laid out as in World: atoms [column][row]
// (18 × 10), electrons 1..180 with slot 0 unused.
const std::int32_t* kondrela_atom_x();
const std::int32_t* kondrela_atom_y();
const std::int32_t* kondrela_electron_x();
const std::int32_t* kondrela_electron_y();
}

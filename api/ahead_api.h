#pragma once
// Frames ahead computed by another instance of the module (the page's model
// worker, Session::ahead_start and what follows it), through two blocks of
// the module's memory: the start, and a row of computed steps. The page's
// session writes its start (kondrela_write_ahead_start), the worker's copies
// it in, continues from it (kondrela_compute_from_start) and computes steps
// into the row (kondrela_compute_steps); the page copies each step into the
// row's first slot of its own module and offers it (kondrela_take_step).
// Both instances are the same module, so the blocks' bytes mean the same to
// both.

#include "module_export.h"

#include <cstdint>

extern "C" {

// The start block's address and size in bytes.
std::uint32_t KONDRELA_EXPORT(kondrela_ahead_start)();
std::int32_t KONDRELA_EXPORT(kondrela_ahead_start_size)();
// The session's start for frames ahead, written into the block; its
// generation changes whenever the session forgets its frames ahead.
void KONDRELA_EXPORT(kondrela_write_ahead_start)();
std::uint32_t KONDRELA_EXPORT(kondrela_ahead_generation)();
// The session continues from the start in the block.
void KONDRELA_EXPORT(kondrela_compute_from_start)();

// The step row's address, one step's size in bytes, and how many it holds.
std::uint32_t KONDRELA_EXPORT(kondrela_computed_steps)();
std::int32_t KONDRELA_EXPORT(kondrela_computed_step_size)();
std::int32_t KONDRELA_EXPORT(kondrela_most_computed_steps)();
// Computes up to count steps (at most the row's length) into the row; how
// many, fewer when the animation stands.
std::int32_t KONDRELA_EXPORT(kondrela_compute_steps)(std::int32_t count);
// The model time in ms of the next frame the session will compute.
double KONDRELA_EXPORT(kondrela_next_frame_milliseconds)();
// What kondrela_take_step answers.
enum : std::int32_t {
    kApiStepTaken = 0,
    kApiStepNotYet = 1,    // offer it again later
    kApiStepOutdated = 2,  // drop it
};
// Offers the step in the row's first slot.
std::int32_t KONDRELA_EXPORT(kondrela_take_step)();
// While elsewhere is not 0 the session computes no frames itself, and
// stands when none are offered in time (Session::set_frames_from_elsewhere).
void KONDRELA_EXPORT(kondrela_set_frames_from_elsewhere)(std::int32_t elsewhere);
// The steps computed ahead of the frame on screen (Session::steps_ahead).
std::int32_t KONDRELA_EXPORT(kondrela_steps_ahead)();
// How many steps computed elsewhere the session has taken.
double KONDRELA_EXPORT(kondrela_steps_taken)();
}

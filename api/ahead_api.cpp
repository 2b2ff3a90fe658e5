/*
 * Moves frames computed in one instance of the module into the session of another, as raw bytes in
 * two static blocks that the page copies between them. Each block serves both directions:
 * ahead_start_block is written from the session and also read back into it, and computed_steps is
 * filled from slot 0 by kondrela_compute_steps while kondrela_take_step reads that same slot. A
 * later call therefore overwrites what an earlier one left, so bytes must be copied out first.
 */
#include "ahead_api.h"

#include "api_session.h"
#include "session.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::int32_t kMostComputedSteps = kondrela::FramesAhead::kRunFrames + 2;

kondrela::AheadStart ahead_start_block{};
std::array<kondrela::ComputedStep, kMostComputedSteps> computed_steps{};

// Cuts the pointer to 32 bits, which keeps the whole address only where memory is addressed by 32
// bits, as in wasm32.
std::uint32_t address_of(const void* block) { return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(block)); }

} // namespace

std::uint32_t kondrela_ahead_start() { return address_of(&ahead_start_block); }
std::int32_t kondrela_ahead_start_size() { return static_cast<std::int32_t>(sizeof ahead_start_block); }
void kondrela_write_ahead_start() { api_session().ahead_start(ahead_start_block); }
std::uint32_t kondrela_ahead_generation() { return api_session().ahead_generation(); }
void kondrela_compute_from_start() { api_session().compute_from(ahead_start_block); }

std::uint32_t kondrela_computed_steps() { return address_of(computed_steps.data()); }
std::int32_t kondrela_computed_step_size() { return static_cast<std::int32_t>(sizeof(kondrela::ComputedStep)); }
std::int32_t kondrela_most_computed_steps() { return kMostComputedSteps; }

std::int32_t kondrela_compute_steps(std::int32_t count)
{
    // A negative count becomes 0 and computes nothing; a larger one stops at the row's length.
    const std::int32_t wanted = std::clamp(count, 0, kMostComputedSteps);
    std::int32_t computed = 0;
    // The bound is tested first, so no step is computed without a slot for it. A step answered
    // with false is not counted.
    while (computed < wanted && api_session().compute_step(computed_steps[static_cast<std::size_t>(computed)]))
        ++computed;
    return computed;
}

double kondrela_next_frame_milliseconds()
{
    // Microseconds to milliseconds: 40000 gives 40.0.
    return static_cast<double>(api_session().next_frame_due()) / 1000.0;
}

std::int32_t kondrela_take_step()
{
    switch (api_session().take_step(computed_steps[0])) {
    case kondrela::StepTaken::taken:
        return kApiStepTaken;
    case kondrela::StepTaken::not_yet:
        return kApiStepNotYet;
    case kondrela::StepTaken::outdated:
        break;
    }
    return kApiStepOutdated;
}

void kondrela_set_frames_from_elsewhere(std::int32_t elsewhere) { api_session().set_frames_from_elsewhere(elsewhere != 0); }

std::int32_t kondrela_steps_ahead() { return static_cast<std::int32_t>(api_session().steps_ahead()); }

double kondrela_steps_taken() { return static_cast<double>(api_session().steps_taken()); }

// measure_api.h: one headless run of a row of the module's sweep.

#include "measure_api.h"
#include "module_sweep.h"

#include "headless_run.h"

#include <cstddef>
#include <memory>

namespace {

// Holds the one run of this module; empty until kondrela_run_start is given a valid row.
std::unique_ptr<kondrela::HeadlessRun>& run()
{
    static std::unique_ptr<kondrela::HeadlessRun> the_run;
    return the_run;
}

} // namespace

extern "C" {

double kondrela_run_start(std::int32_t row)
{
    // Dropped before the row is checked, so after a bad row the functions below answer 0 instead
    // of an earlier run's results. It also frees the old run before the next is built.
    run().reset();
    const auto& rows = module_sweep_book().rows();
    if (row < 0 || static_cast<std::size_t>(row) >= rows.size())
        return -1;
    run() = std::make_unique<kondrela::HeadlessRun>(rows[static_cast<std::size_t>(row)].settings);
    return static_cast<double>(run()->total_frames());
}

double kondrela_run_frames(std::int32_t frames)
{
    // With no run the answer is 0, the same as for a finished one.
    if (!run())
        return 0;
    run()->run_frames(frames);
    return static_cast<double>(run()->total_frames() - run()->frames_run());
}

double kondrela_run_passed() { return run() ? static_cast<double>(run()->result().passed) : 0.0; }
double kondrela_run_seconds() { return run() ? run()->result().seconds : 0.0; }
double kondrela_run_electrons_per_second() { return run() ? run()->result().electrons_per_second : 0.0; }
}

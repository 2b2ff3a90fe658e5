/*
 * Exposes sweeps, single runs and the live trace as plain C functions over one shared state. A
 * caller writes each field's text into the shared buffer and has it read by
 * kondrela_sweep_field(), then calls kondrela_sweep_plan() to lay out the rows. Each row can be
 * run in slices with kondrela_run_start() and kondrela_run_frames(), and its figures handed back
 * through kondrela_sweep_set_result(). Summaries and the CSV text draw only on rows that have a
 * result. The live functions use a trace of their own and need no plan.
 */
#include "measure_api.h"

#include "headless_run.h"
#include "live_current_trace.h"
#include "sweep_csv.h"
#include "sweep_limits.h"
#include "sweep_plan.h"
#include "sweep_progress.h"
#include "value_list.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr const kondrela::SweepLimits& kLimits = kondrela::kWindowSweepLimits;
constexpr std::int32_t kFields = 6;

// Carries field text in and error messages out, so a refused field's text is overwritten by its
// message.
std::array<char, 4096> text_buffer{};

// `rows` and `has_result` run in parallel, one entry per planned run. `runs` is the count the plan
// was made with, kept apart from settings.runs so that a field read later doesn't regroup the
// existing rows. It starts at 1, so kondrela_sweep_settings() can divide before there is a plan.
struct Measuring {
    kondrela::SweepSettings settings;
    std::array<bool, kFields> read{};
    std::vector<kondrela::SweepRow> rows;
    std::vector<bool> has_result;
    std::int32_t runs = 1;
    std::array<double, 3> summary{};
    std::string csv;
    std::unique_ptr<kondrela::HeadlessRun> run;
    kondrela::LiveCurrentTrace trace;
};

Measuring& measuring()
{
    static Measuring the_state;
    return the_state;
}

const kondrela::Limits* limits_of(std::int32_t which)
{
    switch (which) {
    case kApiSweepVoltages: return &kLimits.voltage;
    case kApiSweepSpeeds: return &kLimits.speed;
    case kApiSweepRuns: return &kLimits.runs;
    case kApiSweepWarmup: return &kLimits.warmup_seconds;
    case kApiSweepSeconds: return &kLimits.measuring_seconds;
    case kApiSweepSeed: return &kLimits.seed;
    default: return nullptr;
    }
}

// Returns -1 minus the length, so that even an empty message is negative: "no such field" has 13
// characters and gives -14. The text is cut to the buffer's size and gets no terminating zero, so
// the caller must take the length from the code.
std::int32_t message(const std::string& text)
{
    const std::size_t size = std::min(text.size(), text_buffer.size());
    std::copy_n(text.data(), size, text_buffer.data());
    return -1 - static_cast<std::int32_t>(size);
}

bool valid_row(std::int32_t row)
{
    return row >= 0 && static_cast<std::size_t>(row) < measuring().rows.size();
}

} // namespace

extern "C" {

char* kondrela_measure_text() { return text_buffer.data(); }
std::int32_t kondrela_measure_text_size() { return static_cast<std::int32_t>(text_buffer.size()); }

double kondrela_sweep_lowest(std::int32_t which)
{
    const kondrela::Limits* limits = limits_of(which);
    return limits == nullptr ? 0.0 : static_cast<double>(limits->lowest);
}

double kondrela_sweep_highest(std::int32_t which)
{
    const kondrela::Limits* limits = limits_of(which);
    return limits == nullptr ? 0.0 : static_cast<double>(limits->highest);
}

// Returns 1 when the field was read, or message()'s negative code when it was refused.
std::int32_t kondrela_sweep_field(std::int32_t which, std::int32_t size)
{
    const kondrela::Limits* limits = limits_of(which);
    if (limits == nullptr)
        return message("no such field");
    Measuring& m = measuring();
    // A size from outside is held to the buffer, so the view can't reach beyond it.
    const auto length = static_cast<std::size_t>(std::clamp<std::int32_t>(size, 0, kondrela_measure_text_size()));
    const std::string_view text(text_buffer.data(), length);
    // Cleared before parsing, so a refused field blocks the next plan, although its earlier value
    // stays in the settings.
    m.read[static_cast<std::size_t>(which)] = false;
    if (which == kApiSweepVoltages || which == kApiSweepSpeeds) {
        kondrela::ValueList list = kondrela::parse_value_list(text, static_cast<std::int32_t>(limits->lowest),
                                                              static_cast<std::int32_t>(limits->highest));
        if (!list.error.empty())
            return message(list.error);
        (which == kApiSweepVoltages ? m.settings.voltages : m.settings.speeds) = std::move(list.values);
    } else {
        const kondrela::Integer number = kondrela::parse_integer(text, limits->lowest, limits->highest);
        if (!number.error.empty())
            return message(number.error);
        if (which == kApiSweepRuns)
            m.settings.runs = static_cast<std::int32_t>(number.value);
        else if (which == kApiSweepWarmup)
            m.settings.warmup_seconds = static_cast<std::int32_t>(number.value);
        else if (which == kApiSweepSeconds)
            m.settings.measuring_seconds = static_cast<std::int32_t>(number.value);
        else
            m.settings.seed = static_cast<std::uint32_t>(number.value);
    }
    m.read[static_cast<std::size_t>(which)] = true;
    return 1;
}

// Returns the number of rows, or -1 while a field is unread or was last refused; the old plan then
// stays as it was. A new plan discards the old one's results.
std::int32_t kondrela_sweep_plan()
{
    Measuring& m = measuring();
    if (!std::all_of(m.read.begin(), m.read.end(), [](bool read) { return read; }))
        return -1;
    m.rows = kondrela::sweep_rows(m.settings);
    m.has_result.assign(m.rows.size(), false);
    m.runs = m.settings.runs;
    return static_cast<std::int32_t>(m.rows.size());
}

std::int32_t kondrela_sweep_runs() { return measuring().runs; }

std::int32_t kondrela_sweep_settings()
{
    return static_cast<std::int32_t>(measuring().rows.size()) / measuring().runs;
}

// Summed as a double, like the other frame counts that cross this interface.
double kondrela_sweep_total_frames()
{
    double total = 0;
    for (const kondrela::SweepRow& row : measuring().rows)
        total += static_cast<double>(kondrela::frames_of_run(row.settings));
    return total;
}

std::int32_t kondrela_sweep_row_voltage(std::int32_t row)
{
    return valid_row(row) ? measuring().rows[static_cast<std::size_t>(row)].settings.voltage : 0;
}

std::int32_t kondrela_sweep_row_speed(std::int32_t row)
{
    return valid_row(row) ? measuring().rows[static_cast<std::size_t>(row)].settings.speed : 0;
}

// Returns how many runs of the row's setting now have a result, or -1 for a row outside the plan.
// Setting the same row again replaces its figures and doesn't raise the count.
std::int32_t kondrela_sweep_set_result(std::int32_t row, double passed, double seconds, double electrons_per_second)
{
    if (!valid_row(row))
        return -1;
    Measuring& m = measuring();
    const auto index = static_cast<std::size_t>(row);
    kondrela::RunResult& result = m.rows[index].result;
    result.passed = static_cast<std::int64_t>(passed);
    result.seconds = seconds;
    result.electrons_per_second = electrons_per_second;
    m.has_result[index] = true;
    const auto runs = static_cast<std::size_t>(m.runs);
    // Integer division finds the first row of the setting, whose runs are taken to lie side by
    // side: with 5 runs each, row 12 belongs to rows 10 to 14.
    const std::size_t first = index / runs * runs;
    return static_cast<std::int32_t>(std::count(m.has_result.begin() + static_cast<std::ptrdiff_t>(first),
                                                m.has_result.begin() + static_cast<std::ptrdiff_t>(first + runs), true));
}

// Summarizes the finished runs of one setting, numbered from 0, and returns how many there were.
// Without any it returns 0 and leaves the values at zero, not at those of the previous call.
std::int32_t kondrela_sweep_summary(std::int32_t setting)
{
    Measuring& m = measuring();
    m.summary = {};
    std::vector<kondrela::SweepRow> done;
    const auto runs = static_cast<std::size_t>(m.runs);
    const auto first = static_cast<std::size_t>(std::max(setting, 0)) * runs;
    for (std::size_t index = first; index < first + runs && index < m.rows.size(); ++index)
        if (m.has_result[index])
            done.push_back(m.rows[index]);
    if (done.empty())
        return 0;
    const kondrela::SettingSummary summary = kondrela::summarize(done).front();
    m.summary = {summary.mean, summary.standard_deviation, summary.standard_error};
    return summary.runs;
}

// Mean, standard deviation and standard error, in that order. The address stays the same, but the
// next kondrela_sweep_summary() overwrites the values.
const double* kondrela_sweep_summary_values() { return measuring().summary.data(); }

// Builds the text and returns its length in bytes. A pointer from kondrela_sweep_csv_text() must
// be fetched again after each call, since the string is replaced.
std::int32_t kondrela_sweep_csv()
{
    Measuring& m = measuring();
    // write_sweep_csv()'s lines, without the stream (iostreams would
    // multiply the module's size).
    m.csv = std::string(kondrela::kSweepCsvHeader) + '\n';
    for (std::size_t index = 0; index < m.rows.size(); ++index)
        if (m.has_result[index])
            m.csv += kondrela::sweep_csv_row(m.rows[index]) + '\n';
    return static_cast<std::int32_t>(m.csv.size());
}

const char* kondrela_sweep_csv_text() { return measuring().csv.c_str(); }

double kondrela_sweep_done_out_of(double frames_run, double total_frames, double seconds_so_far, double scale)
{
    // Negative counts are raised to 0 first, because converting a negative double to an unsigned
    // integer is undefined.
    const kondrela::SweepProgress progress(static_cast<std::uint64_t>(std::max(frames_run, 0.0)),
                                           static_cast<std::uint64_t>(std::max(total_frames, 0.0)), seconds_so_far);
    return static_cast<double>(progress.done_out_of(static_cast<std::uint64_t>(std::max(scale, 0.0))));
}

double kondrela_sweep_seconds_left(double frames_run, double total_frames, double seconds_so_far)
{
    const kondrela::SweepProgress progress(static_cast<std::uint64_t>(std::max(frames_run, 0.0)),
                                           static_cast<std::uint64_t>(std::max(total_frames, 0.0)), seconds_so_far);
    // -1 stands for no estimate, which 0 could not, being a possible time left.
    return progress.seconds_left().value_or(-1.0);
}

// Returns the frames to run, or -1 for a row outside the plan. The previous run is dropped in
// either case. The new one holds its own copy of the settings, so a later plan doesn't disturb it.
double kondrela_run_start(std::int32_t row)
{
    Measuring& m = measuring();
    m.run.reset();
    if (!valid_row(row))
        return -1;
    m.run = std::make_unique<kondrela::HeadlessRun>(m.rows[static_cast<std::size_t>(row)].settings);
    return static_cast<double>(m.run->total_frames());
}

// Returns the frames still to go, so a caller can repeat it until it gives 0. Asking for more than
// are left just ends the run; without a run it also gives 0.
double kondrela_run_frames(std::int32_t frames)
{
    Measuring& m = measuring();
    if (!m.run)
        return 0;
    m.run->run_frames(frames);
    return static_cast<double>(m.run->total_frames() - m.run->frames_run());
}

// These readings show the measurement as it stands, and are the run's result only once no frames
// are left.
double kondrela_run_passed() { return measuring().run ? static_cast<double>(measuring().run->result().passed) : 0.0; }
double kondrela_run_seconds() { return measuring().run ? measuring().run->result().seconds : 0.0; }

double kondrela_run_electrons_per_second()
{
    return measuring().run ? measuring().run->result().electrons_per_second : 0.0;
}

// Returns 1 when the sample added a point, and 0 when the clock hasn't moved on or hasn't started.
std::int32_t kondrela_live_sample(double seconds, double passed)
{
    return measuring().trace.add_sample(seconds, static_cast<std::int64_t>(passed)) ? 1 : 0;
}

void kondrela_live_clear() { measuring().trace.clear(); }
double kondrela_live_window_seconds() { return measuring().trace.window_seconds(); }

double kondrela_live_seconds()
{
    // last() needs a sample to read, so an empty trace answers 0 here and in the two rates below.
    return measuring().trace.empty() ? 0.0 : measuring().trace.last().seconds;
}

double kondrela_live_cumulative()
{
    return measuring().trace.empty() ? 0.0 : measuring().trace.last().cumulative;
}

double kondrela_live_sliding()
{
    return measuring().trace.empty() ? 0.0 : measuring().trace.last().sliding;
}
}

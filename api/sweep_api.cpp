// measure_api.h: the sweep's fields, its book and its progress.

#include "measure_api.h"
#include "api_text.h"
#include "module_sweep.h"

#include "sweep_limits.h"
#include "sweep_progress.h"
#include "value_list.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr const kondrela::SweepLimits& kLimits = kondrela::kWindowSweepLimits;
// The field number indexes `read` directly, so each kApiSweep constant that limits_of() accepts
// must stay below this.
constexpr std::size_t kFields = 6;

struct SweepFields {
    kondrela::SweepSettings settings;
    // True only while the field's latest text was accepted; kondrela_sweep_plan() needs all of
    // them true.
    std::array<bool, kFields> read{};
};

SweepFields& fields()
{
    // Built on the first call and kept for the life of the process, so fields entered one call at
    // a time add up to one sweep.
    static SweepFields the_fields;
    return the_fields;
}

kondrela::SweepBook& book()
{
    static kondrela::SweepBook the_book;
    return the_book;
}

// One block shared by kondrela_sweep_summary() and kondrela_sweep_last_finished(): each call
// overwrites what the other left, so the caller reads the values before asking again. Its address
// stays the same.
std::array<double, 5> summary_values{};

// Doubles as the check of a field number from outside: null means there is no such field, and
// callers test for it before using the number as an index.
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

bool valid_row(std::int32_t row)
{
    // Checked against the present book, so a row number kept from an earlier plan may now be out
    // of range or mean another run.
    return row >= 0 && static_cast<std::size_t>(row) < book().rows().size();
}

// Reads a number field into the settings; the lists are read apart.
void set_number(kondrela::SweepSettings& settings, std::int32_t which, std::int64_t value)
{
    // The narrowing casts rely on parse_integer() having held the value within the field's limits.
    // The last branch takes whatever is left as the seed, so a list field must not come here.
    if (which == kApiSweepRuns)
        settings.runs = static_cast<std::int32_t>(value);
    else if (which == kApiSweepWarmup)
        settings.warmup_seconds = static_cast<std::int32_t>(value);
    else if (which == kApiSweepSeconds)
        settings.measuring_seconds = static_cast<std::int32_t>(value);
    else
        settings.seed = static_cast<std::uint32_t>(value);
}

kondrela::SweepProgress progress_of(double frames_run, double total_frames, double seconds_so_far)
{
    // Negative counts become 0 first, because converting a double such as -1.0 to an unsigned
    // integer is undefined in C++.
    return kondrela::SweepProgress(static_cast<std::uint64_t>(std::max(frames_run, 0.0)),
                                   static_cast<std::uint64_t>(std::max(total_frames, 0.0)), seconds_so_far);
}

} // namespace

const kondrela::SweepBook& module_sweep_book()
{
    return book();
}

extern "C" {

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

std::int32_t kondrela_sweep_field(std::int32_t which, std::int32_t size)
{
    const kondrela::Limits* limits = limits_of(which);
    if (limits == nullptr)
        return api_text("no such field");
    SweepFields& f = fields();
    // The size is clamped rather than refused: with an input of 4096 bytes, 5000 reads 4096 and -3
    // reads none, which leaves an empty text for the parser to judge.
    const std::string_view text = api_input(0, std::clamp<std::int32_t>(size, 0, kondrela_input_size())).value_or("");
    // Cleared before parsing, so that a refused text leaves the field unread. The settings still
    // hold the former value then, and this flag is what keeps a plan from using it.
    f.read[static_cast<std::size_t>(which)] = false;
    if (which == kApiSweepVoltages || which == kApiSweepSpeeds) {
        kondrela::ValueList list = kondrela::parse_value_list(text, static_cast<std::int32_t>(limits->lowest),
                                                              static_cast<std::int32_t>(limits->highest));
        // Returning here, before the move, leaves the former list in place.
        if (!list.error.empty())
            return api_text(list.error);
        (which == kApiSweepVoltages ? f.settings.voltages : f.settings.speeds) = std::move(list.values);
    } else {
        const kondrela::Integer number = kondrela::parse_integer(text, limits->lowest, limits->highest);
        if (!number.error.empty())
            return api_text(number.error);
        set_number(f.settings, which, number.value);
    }
    f.read[static_cast<std::size_t>(which)] = true;
    return api_text({});
}

std::int32_t kondrela_sweep_plan()
{
    const SweepFields& f = fields();
    // A plan refused here leaves the former book and its results as they were.
    if (!std::all_of(f.read.begin(), f.read.end(), [](bool read) { return read; }))
        return -1;
    // Assigns into the same object: results recorded so far are dropped, while a reference from
    // module_sweep_book() stays valid and shows the new plan.
    book() = kondrela::SweepBook(f.settings);
    return static_cast<std::int32_t>(book().rows().size());
}

std::int32_t kondrela_sweep_runs() { return book().runs(); }
std::int32_t kondrela_sweep_setting_count() { return static_cast<std::int32_t>(book().setting_count()); }
double kondrela_sweep_total_frames() { return static_cast<double>(book().total_frames()); }

std::int32_t kondrela_sweep_row_voltage(std::int32_t row)
{
    // A row outside the book gives 0, so the caller should go by the row count from
    // kondrela_sweep_plan() rather than by this value.
    return valid_row(row) ? book().rows()[static_cast<std::size_t>(row)].settings.voltage : 0;
}

std::int32_t kondrela_sweep_row_speed(std::int32_t row)
{
    return valid_row(row) ? book().rows()[static_cast<std::size_t>(row)].settings.speed : 0;
}

std::int32_t kondrela_sweep_set_result(std::int32_t row, double passed, double seconds, double electrons_per_second)
{
    // Must come before the cast below, which would turn -1 into a huge row number. The caller sees
    // the same -1 when the book's record() gives no value.
    if (row < 0)
        return -1;
    kondrela::RunResult result;
    // The count crosses as a double and loses any fraction here: 12.9 becomes 12.
    result.passed = static_cast<std::int64_t>(passed);
    result.seconds = seconds;
    result.electrons_per_second = electrons_per_second;
    return book().record(static_cast<std::size_t>(row), result).value_or(-1);
}

std::int32_t kondrela_sweep_fail_row(std::int32_t row)
{
    return row >= 0 && book().fail(static_cast<std::size_t>(row)) ? 1 : 0;
}

std::int32_t kondrela_sweep_finished_settings() { return static_cast<std::int32_t>(book().finished_settings()); }
std::int32_t kondrela_sweep_failed_settings() { return static_cast<std::int32_t>(book().failed_settings()); }
std::int32_t kondrela_sweep_rows_done() { return static_cast<std::int32_t>(book().rows_done()); }

std::int32_t kondrela_sweep_summary(std::int32_t setting)
{
    // Zeroed before the checks, so that a return of 0 never leaves another setting's figures
    // behind.
    summary_values = {};
    if (setting < 0)
        return 0;
    const std::optional<kondrela::SettingSummary> summary = book().summary(static_cast<std::size_t>(setting));
    if (!summary)
        return 0;
    // Fills the first three slots; the last two become 0, since the caller already knows which
    // setting it asked for.
    summary_values = {summary->mean, summary->standard_deviation, summary->standard_error};
    return summary->runs;
}

const double* kondrela_sweep_summary_values() { return summary_values.data(); }

std::int32_t kondrela_sweep_last_finished()
{
    summary_values = {};
    const std::vector<kondrela::SettingSummary>& finished = book().finished_summaries();
    if (finished.empty())
        return 0;
    const kondrela::SettingSummary& last = finished.back();
    // Voltage and speed go into slots 3 and 4 because here the caller has named no setting and
    // must learn which one the figures belong to.
    summary_values = {last.mean, last.standard_deviation, last.standard_error, static_cast<double>(last.voltage),
                      static_cast<double>(last.speed)};
    return last.runs;
}

std::int32_t kondrela_sweep_csv()
{
    return api_text(book().csv());
}

std::int32_t kondrela_sweep_progress_interval_ms() { return kondrela::kSweepProgressIntervalMs; }
std::int32_t kondrela_sweep_progress_steps() { return kondrela::kSweepProgressSteps; }
std::int32_t kondrela_sweep_workers(std::int32_t cores) { return kondrela::window_sweep_workers(cores); }

double kondrela_sweep_done_out_of(double frames_run, double total_frames, double seconds_so_far, double scale)
{
    const kondrela::SweepProgress progress = progress_of(frames_run, total_frames, seconds_so_far);
    return static_cast<double>(progress.done_out_of(static_cast<std::uint64_t>(std::max(scale, 0.0))));
}

double kondrela_sweep_seconds_left(double frames_run, double total_frames, double seconds_so_far)
{
    // -1 stands for no estimate, which keeps it apart from 0 seconds left.
    return progress_of(frames_run, total_frames, seconds_so_far).seconds_left().value_or(-1.0);
}
}

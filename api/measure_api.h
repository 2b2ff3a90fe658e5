#pragma once
// The measuring window's code as plain C functions, beside the session's
// (api/session_api.h), for the web page's measuring panel and its
// workers in WebAssembly: the settings read with the window's limits by the
// same parser, the sweep's book (measure/sweep_book.h: rows in their order,
// results, summaries, CSV) and progress (sweep_api.cpp), one headless run
// taken a few frames at a time (run_api.cpp), the live current's trace and
// chart (live_api.cpp) and the charts' rules (chart_api.cpp). Only
// integers, doubles and pointers cross; texts cross as text_api.h has
// them.

#include "module_export.h"
#include "text_api.h"

#include <cstdint>

extern "C" {

// The settings' fields, as `which` below.
enum : std::int32_t {
    kApiSweepVoltages = 0,
    kApiSweepSpeeds = 1,
    kApiSweepRuns = 2,
    kApiSweepWarmup = 3,
    kApiSweepSeconds = 4,
    kApiSweepSeed = 5,
};

// The live chart's series, as `series` of kondrela_chart_live_colour().
enum : std::int32_t {
    kApiLiveSliding = 0,
    kApiLiveCumulative = 1,
};

// The measuring window's limits of a field (measure/sweep_limits.h); doubles
// hold them exactly.
double KONDRELA_EXPORT(kondrela_sweep_lowest)(std::int32_t which);
double KONDRELA_EXPORT(kondrela_sweep_highest)(std::int32_t which);

// Reads a field's text, its size bytes in the input, as the window reads it:
// the lists by measure/value_list.h's parse_value_list, the numbers by its
// parse_integer, within the window's limits. Gives the parser's message,
// empty when the field reads.
std::int32_t KONDRELA_EXPORT(kondrela_sweep_field)(std::int32_t which, std::int32_t size);

// A sweep with the fields as last read: its rows in the order of
// measure/sweep_plan.h's sweep_rows(), results still empty. Returns the
// number of rows, or -1 when a field has not been read or did not read.
std::int32_t KONDRELA_EXPORT(kondrela_sweep_plan)();
std::int32_t KONDRELA_EXPORT(kondrela_sweep_runs)();
std::int32_t KONDRELA_EXPORT(kondrela_sweep_setting_count)();
double KONDRELA_EXPORT(kondrela_sweep_total_frames)();
std::int32_t KONDRELA_EXPORT(kondrela_sweep_row_voltage)(std::int32_t row);
std::int32_t KONDRELA_EXPORT(kondrela_sweep_row_speed)(std::int32_t row);

// A row's result (as a worker measured it) into this plan. Returns the runs
// of the row's setting that have their results now, or -1 for no such row
// (or one that has its result already, or whose setting failed).
std::int32_t KONDRELA_EXPORT(kondrela_sweep_set_result)(std::int32_t row, double passed, double seconds,
                                       double electrons_per_second);
// The run of a row could not be measured; its setting will not finish.
// Returns 1, or 0 for no such row or a setting already finished.
std::int32_t KONDRELA_EXPORT(kondrela_sweep_fail_row)(std::int32_t row);
std::int32_t KONDRELA_EXPORT(kondrela_sweep_finished_settings)();
std::int32_t KONDRELA_EXPORT(kondrela_sweep_failed_settings)();
std::int32_t KONDRELA_EXPORT(kondrela_sweep_rows_done)();
// The summary of setting `setting` (row / runs) over its runs with results
// (measure's summarize()): mean, standard deviation and standard error in
// kondrela_sweep_summary_values()[0..2]. Returns the runs summarized.
std::int32_t KONDRELA_EXPORT(kondrela_sweep_summary)(std::int32_t setting);
const double* KONDRELA_EXPORT(kondrela_sweep_summary_values)();
// The summary of the setting that finished last (SweepBook's
// finished_summaries(), the point the window's chart gets): as
// kondrela_sweep_summary, its voltage and speed in
// kondrela_sweep_summary_values()[3..4]. Returns its runs, 0 before any.
std::int32_t KONDRELA_EXPORT(kondrela_sweep_last_finished)();
// Gives the plan's rows as measure/sweep_csv.h writes them, header first;
// only rows with their results.
std::int32_t KONDRELA_EXPORT(kondrela_sweep_csv)();
// How often the progress of a running sweep is shown, and its bar's steps
// (measure/sweep_progress.h); the workers of the window's sweep on a
// computer with `cores` (measure/sweep_limits.h's window_sweep_workers).
std::int32_t KONDRELA_EXPORT(kondrela_sweep_progress_interval_ms)();
std::int32_t KONDRELA_EXPORT(kondrela_sweep_progress_steps)();
std::int32_t KONDRELA_EXPORT(kondrela_sweep_workers)(std::int32_t cores);

// measure/sweep_progress.h: the share done out of `scale`, and the seconds
// left (-1 for not known yet).
double KONDRELA_EXPORT(kondrela_sweep_done_out_of)(double frames_run, double total_frames, double seconds_so_far, double scale);
double KONDRELA_EXPORT(kondrela_sweep_seconds_left)(double frames_run, double total_frames, double seconds_so_far);

// One headless run (measure/headless_run.h) of row `row` of this module's
// plan, from its start. Returns its frames in all, or -1 for no such row.
double KONDRELA_EXPORT(kondrela_run_start)(std::int32_t row);
// Runs up to `frames` more frames; returns the frames still to run.
double KONDRELA_EXPORT(kondrela_run_frames)(std::int32_t frames);
double KONDRELA_EXPORT(kondrela_run_passed)();
double KONDRELA_EXPORT(kondrela_run_seconds)();
double KONDRELA_EXPORT(kondrela_run_electrons_per_second)();

// What a sample of the live current did (measure/live_current.h's Sampled).
enum : std::int32_t {
    kApiLiveIdle = 0,
    kApiLiveUnchanged = 1,
    kApiLiveStarted = 2,
    kApiLiveAdded = 3,
};

// The live current (measure/live_current.h) of the page's own measurement:
// a sample of it (measuring: 1 while the page measures), what it did
// returned; kondrela_live_clear when the measurement started again.
std::int32_t KONDRELA_EXPORT(kondrela_live_sample)(std::int32_t measuring, double seconds, double passed);
void KONDRELA_EXPORT(kondrela_live_clear)();
double KONDRELA_EXPORT(kondrela_live_window_seconds)();
// Milliseconds between samples while the live chart is shown (kLiveSampleIntervalMs).
std::int32_t KONDRELA_EXPORT(kondrela_live_sample_interval_ms)();
double KONDRELA_EXPORT(kondrela_live_seconds)();
double KONDRELA_EXPORT(kondrela_live_cumulative)();
double KONDRELA_EXPORT(kondrela_live_sliding)();
// The live chart (measure/chart_rules.h's LiveCurrentPlot): its points,
// oldest first, and its axes.
std::int32_t KONDRELA_EXPORT(kondrela_live_point_count)();
double KONDRELA_EXPORT(kondrela_live_point_seconds)(std::int32_t point);
double KONDRELA_EXPORT(kondrela_live_point_cumulative)(std::int32_t point);
double KONDRELA_EXPORT(kondrela_live_point_sliding)(std::int32_t point);
double KONDRELA_EXPORT(kondrela_live_time_low)();
double KONDRELA_EXPORT(kondrela_live_time_high)();
double KONDRELA_EXPORT(kondrela_live_rate_low)();
double KONDRELA_EXPORT(kondrela_live_rate_high)();

// The charts' rules (measure/chart_rules.h). The ticks of an axis from low
// to high: returns how many, their values at kondrela_chart_tick_values()
// until the next call.
std::int32_t KONDRELA_EXPORT(kondrela_chart_ticks)(double low, double high);
const double* KONDRELA_EXPORT(kondrela_chart_tick_values)();
// Colours as 0xRRGGBB: of a speed, and of the live chart's series
// (kApiLiveSliding, kApiLiveCumulative).
std::int32_t KONDRELA_EXPORT(kondrela_chart_speed_colour)(std::int32_t speed);
std::int32_t KONDRELA_EXPORT(kondrela_chart_live_colour)(std::int32_t series);
// The characteristic's axes for this module's sweep: the voltages of its
// plan (0 to 100 V before there is one), the current of its finished
// settings; and the half width of the error bars' caps, in volts.
double KONDRELA_EXPORT(kondrela_chart_voltage_low)();
double KONDRELA_EXPORT(kondrela_chart_voltage_high)();
double KONDRELA_EXPORT(kondrela_chart_cap_half_width)();
double KONDRELA_EXPORT(kondrela_chart_current_low)();
double KONDRELA_EXPORT(kondrela_chart_current_high)();
}

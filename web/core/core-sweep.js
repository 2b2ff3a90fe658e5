// The characteristic's sweep in the module (api/measure_api.h): its
// fields read as the window reads them, its book (measure/sweep_book.h)
// and its progress.
//
//   sweepLimits(field)               { lowest, highest } of a field (SweepField of core-constants.js)
//   readSweepField(field, text)      reads a field as the window does; null when
//                                    it reads, else the parser's message
//   planSweep()                      the sweep of the fields as read: its number
//                                    of rows, or -1 when a field did not read
//   sweepRuns(), sweepSettingCount(), sweepTotalFrames()   of the plan
//   sweepRowVoltage(row), sweepRowSpeed(row)
//   setSweepResult(row, result)      a run's result (as runResult() gives it) into
//                                    the book; returns the runs of its setting done
//                                    (-1: no such row, done already, or failed)
//   failSweepRow(row)                the row's run failed; its setting will not finish
//   sweepRowsDone(), sweepFinishedSettings(), sweepFailedSettings()
//   sweepSummary(setting)            { runs, mean, standardDeviation, standardError }
//                                    over the runs of the setting done so far
//   sweepLastFinished()              the setting that finished last, as the window's
//                                    chart gets it: { voltage, speed, runs, mean,
//                                    standardDeviation, standardError }, or null
//   sweepCsv()                       the CSV text of the rows done, as kondrela-sweep
//                                    writes it
//   sweepProgressIntervalMs(), sweepProgressSteps()   how often the progress is
//                                    shown, and the steps of its bar
//   sweepWorkers(cores)              the window's sweep's workers on so many cores
//   sweepDoneOutOf(framesRun, totalFrames, seconds, scale), sweepSecondsLeft(
//     framesRun, totalFrames, seconds)   the progress (seconds left: null when not known)

export function sweepMethods(api, memory) {
  return {
    sweepLimits(field) {
      return { lowest: api.kondrela_sweep_lowest(field), highest: api.kondrela_sweep_highest(field) };
    },

    readSweepField(field, text) {
      const sizes = memory.input(text);
      // A text longer than the input is no list the window would take.
      if (sizes === null) return 'too long';
      const length = api.kondrela_sweep_field(field, sizes[0]);
      return length === 0 ? null : memory.text(length);
    },

    planSweep: () => api.kondrela_sweep_plan(),
    sweepRuns: () => api.kondrela_sweep_runs(),
    sweepSettingCount: () => api.kondrela_sweep_setting_count(),
    sweepTotalFrames: () => api.kondrela_sweep_total_frames(),
    sweepRowVoltage: (row) => api.kondrela_sweep_row_voltage(row),
    sweepRowSpeed: (row) => api.kondrela_sweep_row_speed(row),

    setSweepResult(row, { passed, seconds, electronsPerSecond }) {
      return api.kondrela_sweep_set_result(row, passed, seconds, electronsPerSecond);
    },

    failSweepRow: (row) => api.kondrela_sweep_fail_row(row) === 1,
    sweepRowsDone: () => api.kondrela_sweep_rows_done(),
    sweepFinishedSettings: () => api.kondrela_sweep_finished_settings(),
    sweepFailedSettings: () => api.kondrela_sweep_failed_settings(),

    sweepSummary(setting) {
      const runs = api.kondrela_sweep_summary(setting);
      const [mean, standardDeviation, standardError] = memory.doubles(api.kondrela_sweep_summary_values(), 3);
      return { runs, mean, standardDeviation, standardError };
    },

    sweepLastFinished() {
      const runs = api.kondrela_sweep_last_finished();
      if (runs === 0) return null;
      const [mean, standardDeviation, standardError, voltage, speed] =
        memory.doubles(api.kondrela_sweep_summary_values(), 5);
      return { voltage, speed, runs, mean, standardDeviation, standardError };
    },

    sweepCsv: () => memory.text(api.kondrela_sweep_csv()),

    sweepProgressIntervalMs: () => api.kondrela_sweep_progress_interval_ms(),
    sweepProgressSteps: () => api.kondrela_sweep_progress_steps(),
    sweepWorkers: (cores) => api.kondrela_sweep_workers(Number.isInteger(cores) ? cores : 0),
    sweepDoneOutOf: (framesRun, totalFrames, seconds, scale) =>
      api.kondrela_sweep_done_out_of(framesRun, totalFrames, seconds, scale),

    sweepSecondsLeft(framesRun, totalFrames, seconds) {
      const left = api.kondrela_sweep_seconds_left(framesRun, totalFrames, seconds);
      return left < 0 ? null : left;
    },
  };
}

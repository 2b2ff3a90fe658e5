// One headless run (measure/headless_run.h) of a row of the module's sweep,
// taken a few frames at a time: what each worker of the page's sweep runs.
//
//   startRun(row)      a headless run of a row of this object's plan; returns its frames
//   runFrames(n)       runs up to n frames of it; returns the frames left
//   runResult()        { passed, seconds, electronsPerSecond }

export function runMethods(api) {
  return {
    startRun: (row) => api.kondrela_run_start(row),
    runFrames: (frames) => api.kondrela_run_frames(frames),
    runResult: () => ({
      passed: api.kondrela_run_passed(),
      seconds: api.kondrela_run_seconds(),
      electronsPerSecond: api.kondrela_run_electrons_per_second(),
    }),
  };
}

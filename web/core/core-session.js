// The session (session/session.h, api/session_api.h): the calls that move or
// change it, and what it stands at.
//
//   newSession()                     forgets everything, as a fresh module would
//   startUp(voltage, speed, seed?)   the window's start-up; no seed (or null, or
//                                    a negative one) seeds from the clock
//   advance(ms, displayIntervalMs?)  the time base: runs the frames and clock ticks
//                                    that fall due in ms of real time (at most
//                                    250 ms of model time), their changes merged;
//                                    with a display interval its work stays within
//                                    that picture's budget and the model slows
//                                    rather than the pictures
//   simulateFrameCost(ms)            every frame seems to cost ms to the time
//                                    base's budget (0: nothing); a negative
//                                    ms: the steady clock again. Only the
//                                    tests' build of the module,
//                                    kondrela-core-test.wasm, has it
//   frame()                          one frame: atoms, hops, motion, readouts
//   regenerate(seed?)                a new piece of metal
//   setVoltage(v), setSpeed(s)       the bars
//   setMeasureBox(ticked)            the measure box (boolean)
//   toggleRunning()                  stop / go on
//   clockTick()                      one 100 ms tick of the measurement clock
//                                    (frame() and clockTick() step by hand; the
//                                    time base is what keeps the model's pace)
//   resetMeasurement()               the reset button
//   refreshReadouts()                the readouts shown again from the world
//   setSlowMotion(divisor)           model time at 1/divisor of real time (1, 2, 5, 10;
//                                    false for any other); advance() runs it slowed
//   slowMotion(), nextSlowMotion()   the divisor, and the next one round
//   singleFrame()                    one frame while stopped; the clock does not tick
// startUp, advance, frame, regenerate, setVoltage, setSpeed, toggleRunning,
// resetMeasurement, refreshReadouts and singleFrame return what they changed
// as bits: test them with Changes (core-constants.js), e.g.
// `c & Changes.field`, `c & Changes.rateValue`.
//
// What it stands at, read after a call:
//   voltage(), speed(), running(), measuring(), readoutsLive(), signsShown(),
//   signScale()                      numbers and booleans
//   elapsed(), passed()              the measured seconds and electrons (numbers)
//   paceReport()                     { seconds, framesPerSecond, clockSecondsPerSecond,
//                                    fallsBehind }: how the model kept pace with
//                                    real time over about the last 5 s of it
//   modelMs(), framesRun(), clockTicks()   what the time base reached and ran
//   FRAMES_PER_SECOND, CATCH_UP_MS   the model's pace and the most model
//                                    time one advance runs

const seedOf = (seed) => BigInt(seed == null || seed < 0 ? -1 : Math.trunc(seed));

export function sessionMethods(api) {
  return {
    FRAMES_PER_SECOND: api.kondrela_frames_per_second(),
    CATCH_UP_MS: api.kondrela_catch_up_milliseconds(),

    newSession: () => api.kondrela_new_session(),
    startUp: (voltage, speed, seed) => api.kondrela_start_up(voltage, speed, seedOf(seed)),
    advance: (milliseconds, displayIntervalMs = NaN) =>
      api.kondrela_advance_within(Number(milliseconds), Number(displayIntervalMs)),
    simulateFrameCost(milliseconds) {
      if (!api.kondrela_simulate_frame_cost) throw new Error('simulateFrameCost() needs kondrela-core-test.wasm');
      api.kondrela_simulate_frame_cost(Number(milliseconds));
    },
    frame: () => api.kondrela_frame(),
    regenerate: (seed) => api.kondrela_regenerate(seedOf(seed)),
    setVoltage: (voltage) => api.kondrela_set_voltage(voltage),
    setSpeed: (speed) => api.kondrela_set_speed(speed),
    setMeasureBox: (ticked) => { api.kondrela_set_measure_box(ticked ? 1 : 0); },
    toggleRunning: () => api.kondrela_toggle_running(),
    clockTick: () => { api.kondrela_clock_tick(); },
    resetMeasurement: () => api.kondrela_reset_measurement(),
    refreshReadouts: () => api.kondrela_refresh_readouts(),
    setSlowMotion: (divisor) => api.kondrela_set_slow_motion(divisor) !== 0,
    slowMotion: () => api.kondrela_slow_motion(),
    nextSlowMotion: () => api.kondrela_next_slow_motion(),
    singleFrame: () => api.kondrela_single_frame(),

    voltage: () => api.kondrela_voltage(),
    speed: () => api.kondrela_speed(),
    running: () => api.kondrela_running() !== 0,
    measuring: () => api.kondrela_measuring() !== 0,
    readoutsLive: () => api.kondrela_readouts_live() !== 0,
    signsShown: () => api.kondrela_signs_shown() !== 0,
    signScale: () => api.kondrela_sign_scale(),
    elapsed: () => api.kondrela_elapsed(),
    passed: () => api.kondrela_passed(),

    modelMs: () => api.kondrela_model_milliseconds(),
    framesRun: () => api.kondrela_frames_run(),
    clockTicks: () => api.kondrela_clock_ticks(),
    paceReport() {
      const seconds = api.kondrela_pace_seconds();
      return {
        seconds,
        framesPerSecond: api.kondrela_pace_frames_per_second(),
        clockSecondsPerSecond: api.kondrela_pace_clock_seconds_per_second(),
        fallsBehind: api.kondrela_pace_falls_behind() !== 0,
      };
    },
  };
}

// The model in WebAssembly (kondrela-core.wasm, built by scripts/build-wasm.sh)
// as a small JavaScript object. Plain ES module; runs in browsers and in node.
//
//   import { loadCore, Changes } from './kondrela-core.js';
//   const core = await loadCore();          // or loadCore(urlOrBytesOrModule)
//   core.startUp(40, 1);                    // voltage 0..100, speed 1..5, seed (default: the clock)
//   let last = performance.now();
//   requestAnimationFrame(function step(now) {
//     draw(core.advance(now - last));       // the frames and clock ticks that fell due
//     last = now;
//     requestAnimationFrame(step);
//   });
//
// loadCore(source) takes the module's URL (string or URL; by default
// kondrela-core.wasm beside this file), its bytes (ArrayBuffer, typed array),
// a fetch Response or a compiled WebAssembly.Module. In node, file: URLs and
// plain paths are read from disk.
//
// The object holds one session (session/session.h) and forwards to it:
//   newSession()                     forgets everything, as a fresh module would
//   startUp(voltage, speed, seed?)   the window's start-up; no seed (or null, or
//                                    a negative one) seeds from the clock
//   advance(ms)                      the time base: runs the frames and clock ticks
//                                    that fall due in ms of real time (at most
//                                    250 ms of model time), their changes merged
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
//   setDecimalSeparator(text)        the time readout's separator (default ".")
// Each of these but setMeasureBox, clockTick and setDecimalSeparator returns
// what it changed as bits: test them with Changes (below), e.g.
// `c & Changes.field`, `c & Changes.rateValue`.
//
// What to draw, read after a call:
//   voltage(), speed(), running(), measuring(), readoutsLive(), signsShown(),
//   signScale()                      numbers and booleans
//   elapsed(), passed()              the measured seconds and electrons (numbers)
//   paceReport()                     { seconds, framesPerSecond, clockSecondsPerSecond,
//                                    fallsBehind }: how the model kept pace with
//                                    real time over about the last 5 s of it
//   modelMs(), framesRun(), clockTicks()   what the time base reached and ran
//   FRAMES_PER_SECOND, CLOCK_TICKS_PER_SECOND, CATCH_UP_MS, PACE_BEHIND_BELOW
//                                    the model's pace, the most model time one
//                                    advance runs, and the share of full pace
//                                    below which the model falls behind
//   timeText(), passedText(), rateText()   the readouts' texts (strings)
//   atomX(), atomY()                 Int32Array(180): atom column * 10 + row
//   electronX(), electronY()         Int32Array(181): electrons 1..180, slot 0 unused
// The position arrays are views of the module's memory, not copies: they show
// the current state after every call (take them again after a call if you
// keep them long; they are renewed should the memory ever grow).
//
// The measuring window's code (measure/measure_api.h), beside the session:
//   sweepLimits(field)               { lowest, highest } of a field (Field below)
//   readSweepField(field, text)      reads a field as the window does; null when
//                                    it reads, else the parser's message
//   planSweep()                      the sweep of the fields as read: its number
//                                    of rows, or -1 when a field did not read
//   sweepRuns(), sweepSettings(), sweepTotalFrames()   of the plan
//   sweepRowVoltage(row), sweepRowSpeed(row)
//   setSweepResult(row, result)      a run's result (as runResult() gives it) into
//                                    the plan; returns the runs of its setting done
//   sweepSummary(setting)            { runs, mean, standardDeviation, standardError }
//                                    over the runs of the setting done so far
//   sweepCsv()                       the CSV text of the rows done, as kondrela-sweep
//                                    writes it
//   sweepDoneOutOf(framesRun, totalFrames, seconds, scale), sweepSecondsLeft(
//     framesRun, totalFrames, seconds)   the progress (seconds left: null when not known)
//   startRun(row)                    a headless run of a row of this object's plan;
//                                    returns its frames
//   runFrames(n)                     runs up to n frames of it; returns the frames left
//   runResult()                      { passed, seconds, electronsPerSecond }
//   liveSample(seconds, passed)      the live current's trace; true when it added a point
//   liveClear(), liveWindowSeconds(), livePoint()   { seconds, cumulative, sliding }
// compileCore(source) compiles the module once, for loadCore in several workers.

export const Changes = Object.freeze({
  field: 1 << 0,                 // draw the field anew (atoms; electrons too with fieldElectrons)
  fieldElectrons: 1 << 1,
  electrodes: 1 << 2,            // the electrode panels: signsShown(), signScale()
  readoutsLiveChanged: 1 << 3,   // readoutsLive() turned
  measurementRestarted: 1 << 4,  // by a new voltage or the reset
  runningChanged: 1 << 5,
  pictureStateChanged: 1 << 6,   // announce the pictures' descriptions anew
  voltageValue: 1 << 8,          // the value labels whose text changed
  speedValue: 1 << 9,
  timeValue: 1 << 10,
  passedValue: 1 << 11,
  rateValue: 1 << 12,
});

// The measuring window's settings, as the `field` of sweepLimits and readSweepField.
export const Field = Object.freeze({ voltages: 0, speeds: 1, runs: 2, warmup: 3, seconds: 4, seed: 5 });

const ELECTRONS = 180;
const ATOMS = 180;

// The few WASI functions the module imports (the clock for the seed, and
// standard output, which it never writes in practice).
function wasiImports(getMemory) {
  const ERRNO_SUCCESS = 0;
  const ERRNO_BADF = 8;
  const ERRNO_INVAL = 28;
  const ERRNO_SPIPE = 70;
  const ERRNO_NOSYS = 52;
  const origin = Date.now() - performance.now();
  const view = () => new DataView(getMemory().buffer);
  const pending = { 1: '', 2: '' };
  const decoder = new TextDecoder();
  return {
    clock_time_get(id, _precision, timePointer) {
      let milliseconds;
      if (id === 0) milliseconds = Date.now();                 // realtime
      else if (id === 1) milliseconds = origin + performance.now();  // monotonic
      else return ERRNO_INVAL;
      view().setBigUint64(timePointer, BigInt(Math.round(milliseconds * 1e6)), true);
      return ERRNO_SUCCESS;
    },
    fd_write(fd, iovs, iovsLength, writtenPointer) {
      if (fd !== 1 && fd !== 2) return ERRNO_BADF;
      const memory = view();
      let written = 0;
      for (let i = 0; i < iovsLength; ++i) {
        const base = memory.getUint32(iovs + 8 * i, true);
        const length = memory.getUint32(iovs + 8 * i + 4, true);
        pending[fd] += decoder.decode(new Uint8Array(memory.buffer, base, length), { stream: true });
        written += length;
      }
      const lines = pending[fd].split('\n');
      pending[fd] = lines.pop();
      for (const line of lines) (fd === 1 ? console.log : console.error)(line);
      memory.setUint32(writtenPointer, written, true);
      return ERRNO_SUCCESS;
    },
    fd_close: () => ERRNO_SUCCESS,
    fd_seek: () => ERRNO_SPIPE,
    random_get(pointer, length) {
      crypto.getRandomValues(new Uint8Array(getMemory().buffer, pointer, length));
      return ERRNO_SUCCESS;
    },
    proc_exit(code) {
      throw new Error(`kondrela-core exited with ${code}`);
    },
    sched_yield: () => ERRNO_SUCCESS,
    environ_sizes_get: () => ERRNO_NOSYS,
    args_sizes_get: () => ERRNO_NOSYS,
  };
}

const isNode = typeof process !== 'undefined' && process.versions != null && process.versions.node != null;

async function moduleFrom(source) {
  if (source instanceof WebAssembly.Module) return source;
  if (source instanceof ArrayBuffer || ArrayBuffer.isView(source)) return WebAssembly.compile(source);
  if (typeof Response !== 'undefined' && source instanceof Response) {
    return WebAssembly.compile(await source.arrayBuffer());
  }
  const base = isNode ? `file://${process.cwd()}/` : (globalThis.document?.baseURI ?? globalThis.location.href);
  const url = source instanceof URL ? source : new URL(String(source), base);
  if (isNode && url.protocol === 'file:') {
    const { readFile } = await import('node:fs/promises');
    return WebAssembly.compile(await readFile(url));
  }
  const response = await fetch(url);
  if (!response.ok) throw new Error(`${url}: ${response.status} ${response.statusText}`);
  return WebAssembly.compileStreaming ? WebAssembly.compileStreaming(response)
    : WebAssembly.compile(await response.arrayBuffer());
}

export const compileCore = (source = new URL('kondrela-core.wasm', import.meta.url)) => moduleFrom(source);

export async function loadCore(source = new URL('kondrela-core.wasm', import.meta.url)) {
  const module = await moduleFrom(source);
  let instance;
  const getMemory = () => instance.exports.memory;
  const wanted = wasiImports(getMemory);
  // Only what the module asks for; anything else it imports fails loudly.
  const wasi = {};
  for (const { module: from, name } of WebAssembly.Module.imports(module)) {
    if (from !== 'wasi_snapshot_preview1' || !(name in wanted)) {
      throw new Error(`kondrela-core imports ${from}.${name}, which the loader does not supply`);
    }
    wasi[name] = wanted[name];
  }
  instance = await WebAssembly.instantiate(module, { wasi_snapshot_preview1: wasi });
  const api = instance.exports;
  api._initialize();
  return new Core(api);
}

const seedOf = (seed) => BigInt(seed == null || seed < 0 ? -1 : Math.trunc(seed));

class Core {
  #api;
  #buffer = null;
  #views = null;
  #encoder = new TextEncoder();
  #decoder = new TextDecoder();

  constructor(api) {
    this.#api = api;
    this.FRAMES_PER_SECOND = api.kondrela_frames_per_second();
    this.CLOCK_TICKS_PER_SECOND = api.kondrela_clock_ticks_per_second();
    this.CATCH_UP_MS = api.kondrela_catch_up_milliseconds();
    this.PACE_BEHIND_BELOW = api.kondrela_pace_behind_below();
  }

  get memory() { return this.#api.memory; }

  newSession() { this.#api.kondrela_new_session(); }
  startUp(voltage, speed, seed) { return this.#api.kondrela_start_up(voltage, speed, seedOf(seed)); }
  advance(milliseconds) { return this.#api.kondrela_advance(Number(milliseconds)); }
  frame() { return this.#api.kondrela_frame(); }
  regenerate(seed) { return this.#api.kondrela_regenerate(seedOf(seed)); }
  setVoltage(voltage) { return this.#api.kondrela_set_voltage(voltage); }
  setSpeed(speed) { return this.#api.kondrela_set_speed(speed); }
  setMeasureBox(ticked) { this.#api.kondrela_set_measure_box(ticked ? 1 : 0); }
  toggleRunning() { return this.#api.kondrela_toggle_running(); }
  clockTick() { this.#api.kondrela_clock_tick(); }
  resetMeasurement() { return this.#api.kondrela_reset_measurement(); }
  refreshReadouts() { return this.#api.kondrela_refresh_readouts(); }

  setDecimalSeparator(text) {
    const buffer = new Uint8Array(this.#api.memory.buffer, this.#api.kondrela_text_buffer(),
      this.#api.kondrela_text_buffer_size());
    const { written } = this.#encoder.encodeInto(String(text), buffer);
    this.#api.kondrela_set_decimal_separator(written);
  }

  voltage() { return this.#api.kondrela_voltage(); }
  speed() { return this.#api.kondrela_speed(); }
  running() { return this.#api.kondrela_running() !== 0; }
  measuring() { return this.#api.kondrela_measuring() !== 0; }
  readoutsLive() { return this.#api.kondrela_readouts_live() !== 0; }
  signsShown() { return this.#api.kondrela_signs_shown() !== 0; }
  signScale() { return this.#api.kondrela_sign_scale(); }
  elapsed() { return this.#api.kondrela_elapsed(); }
  passed() { return this.#api.kondrela_passed(); }

  modelMs() { return this.#api.kondrela_model_milliseconds(); }
  framesRun() { return this.#api.kondrela_frames_run(); }
  clockTicks() { return this.#api.kondrela_clock_ticks(); }

  paceReport() {
    const seconds = this.#api.kondrela_pace_seconds();
    return {
      seconds,
      framesPerSecond: this.#api.kondrela_pace_frames_per_second(),
      clockSecondsPerSecond: this.#api.kondrela_pace_clock_seconds_per_second(),
      fallsBehind: this.#api.kondrela_pace_falls_behind() !== 0,
    };
  }

  #text(which) {
    const length = this.#api.kondrela_readout_text(which);
    return this.#decoder.decode(new Uint8Array(this.#api.memory.buffer, this.#api.kondrela_text_buffer(), length));
  }
  timeText() { return this.#text(0); }
  passedText() { return this.#text(1); }
  rateText() { return this.#text(2); }

  #positions() {
    const buffer = this.#api.memory.buffer;
    if (buffer !== this.#buffer) {
      const api = this.#api;
      this.#buffer = buffer;
      this.#views = {
        atomX: new Int32Array(buffer, api.kondrela_atom_x(), ATOMS),
        atomY: new Int32Array(buffer, api.kondrela_atom_y(), ATOMS),
        electronX: new Int32Array(buffer, api.kondrela_electron_x(), ELECTRONS + 1),
        electronY: new Int32Array(buffer, api.kondrela_electron_y(), ELECTRONS + 1),
      };
    }
    return this.#views;
  }
  atomX() { return this.#positions().atomX; }
  atomY() { return this.#positions().atomY; }
  electronX() { return this.#positions().electronX; }
  electronY() { return this.#positions().electronY; }

  // ---- The measuring window's code

  #measureText(length) {
    return this.#decoder.decode(new Uint8Array(this.#api.memory.buffer, this.#api.kondrela_measure_text(), length));
  }

  sweepLimits(field) {
    return { lowest: this.#api.kondrela_sweep_lowest(field), highest: this.#api.kondrela_sweep_highest(field) };
  }

  readSweepField(field, text) {
    const buffer = new Uint8Array(this.#api.memory.buffer, this.#api.kondrela_measure_text(),
      this.#api.kondrela_measure_text_size());
    const { read, written } = this.#encoder.encodeInto(String(text), buffer);
    // A text longer than the buffer is no list the window would take.
    if (read < String(text).length) return 'too long';
    const answer = this.#api.kondrela_sweep_field(field, written);
    return answer === 1 ? null : this.#measureText(-1 - answer);
  }

  planSweep() { return this.#api.kondrela_sweep_plan(); }
  sweepRuns() { return this.#api.kondrela_sweep_runs(); }
  sweepSettings() { return this.#api.kondrela_sweep_settings(); }
  sweepTotalFrames() { return this.#api.kondrela_sweep_total_frames(); }
  sweepRowVoltage(row) { return this.#api.kondrela_sweep_row_voltage(row); }
  sweepRowSpeed(row) { return this.#api.kondrela_sweep_row_speed(row); }

  setSweepResult(row, { passed, seconds, electronsPerSecond }) {
    return this.#api.kondrela_sweep_set_result(row, passed, seconds, electronsPerSecond);
  }

  sweepSummary(setting) {
    const runs = this.#api.kondrela_sweep_summary(setting);
    const values = new Float64Array(this.#api.memory.buffer, this.#api.kondrela_sweep_summary_values(), 3);
    return { runs, mean: values[0], standardDeviation: values[1], standardError: values[2] };
  }

  sweepCsv() {
    const length = this.#api.kondrela_sweep_csv();
    return this.#decoder.decode(new Uint8Array(this.#api.memory.buffer, this.#api.kondrela_sweep_csv_text(), length));
  }

  sweepDoneOutOf(framesRun, totalFrames, seconds, scale) {
    return this.#api.kondrela_sweep_done_out_of(framesRun, totalFrames, seconds, scale);
  }

  sweepSecondsLeft(framesRun, totalFrames, seconds) {
    const left = this.#api.kondrela_sweep_seconds_left(framesRun, totalFrames, seconds);
    return left < 0 ? null : left;
  }

  startRun(row) { return this.#api.kondrela_run_start(row); }
  runFrames(frames) { return this.#api.kondrela_run_frames(frames); }

  runResult() {
    return {
      passed: this.#api.kondrela_run_passed(),
      seconds: this.#api.kondrela_run_seconds(),
      electronsPerSecond: this.#api.kondrela_run_electrons_per_second(),
    };
  }

  liveSample(seconds, passed) { return this.#api.kondrela_live_sample(seconds, passed) !== 0; }
  liveClear() { this.#api.kondrela_live_clear(); }
  liveWindowSeconds() { return this.#api.kondrela_live_window_seconds(); }

  livePoint() {
    return {
      seconds: this.#api.kondrela_live_seconds(),
      cumulative: this.#api.kondrela_live_cumulative(),
      sliding: this.#api.kondrela_live_sliding(),
    };
  }
}

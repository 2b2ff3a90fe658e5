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
//   setDecimalSeparator(text)        the time readout's separator (default ".")
//   numberFormatTag(language, regional)  the well-formed language tag whose
//                                    numbers the window in language writes
//                                    (regional: the browser's language, any text)
// Each of these but setMeasureBox, clockTick and setDecimalSeparator returns
// what it changed as bits: test them with Changes (core-constants.js), e.g.
// `c & Changes.field`, `c & Changes.rateValue`.
//
// What to draw, read after a call:
//   voltage(), speed(), running(), measuring(), readoutsLive(), signsShown(),
//   signScale()                      numbers and booleans
//   devicePixels(logical, ratio)     a logical pixel in screen pixels at a device pixel
//                                    ratio (session/device_pixels.h)
//   electrodePanels(cellHeightAt)    the panels' geometry (session/electrode_signs.h):
//                                    { shown, cellHeight, fontPixels, panelRgb, edgeRgb,
//                                    signRgb, rowTops, negative, positive }, each panel
//                                    { edgeColumn, sign, signLeft }; cellHeightAt(pixels)
//                                    measures the sign face's cell, once, for fontPixels
//   elapsed(), passed()              the measured seconds and electrons (numbers)
//   paceReport()                     { seconds, framesPerSecond, clockSecondsPerSecond,
//                                    fallsBehind }: how the model kept pace with
//                                    real time over about the last 5 s of it
//   modelMs(), framesRun(), clockTicks()   what the time base reached and ran
//   FRAMES_PER_SECOND, CATCH_UP_MS   the model's pace and the most model
//                                    time one advance runs
//   timeText(), passedText(), rateText()   the readouts' texts (strings)
//   atomX(), atomY()                 Int32Array(180): atom column * 10 + row
//   electronX(), electronY()         Int32Array(181): electrons 1..180, slot 0 unused
//   setSlowMotion(divisor)           model time at 1/divisor of real time (1, 2, 5, 10;
//                                    false for any other); advance() runs it slowed
//   slowMotion(), nextSlowMotion()   the divisor, and the next one round
//   singleFrame()                    one frame while stopped; the clock does not tick
//   followAt(x, y), followNext(), letGo()   following one electron (session/follow.h):
//                                    the electron nearest a field point (or letting
//                                    the followed one go), the next one, none; each
//                                    returns its changes
//   followedElectron()               1..180, or 0 for none
//   followMarks()                    { trail: Int32Array of x, y pairs, trailRgb, spans:
//                                    [{ x, y, width, rgb }] }: the logical pixels that
//                                    mark it on the field (session/follow_marks.h), copies
//   driftFigures()                   { seconds, driftSpeed, pathSpeed, ratio,
//                                    impliedCurrent, countedCurrent, followed: { seconds,
//                                    netAdvance, driftSpeed, pathSpeed } } (session/drift.h)
// The position arrays are views of the module's memory, not copies: they show
// the current state after every call (take them again after a call if you
// keep them long; they are renewed should the memory ever grow).
//
// The measuring window's code (api/measure_api.h), beside the session,
// each job in a file of its own beside this one (their methods are this
// object's): the sweep's fields, book and progress (core-sweep.js), one
// headless run (core-run.js), the live current and its chart (core-live.js),
// the charts' rules (core-chart.js); the sentences about the window
// (core-describe.js); the start settings of a link and the link written back
// (core-start.js); frames ahead computed by another instance
// of the module, the page's model worker (core-ahead.js).
// compileCore(source) compiles the module once, for loadCore in several workers.

import { aheadMethods } from './core-ahead.js';
import { chartMethods } from './core-chart.js';
import { describeMethods } from './core-describe.js';
import { liveMethods } from './core-live.js';
import { moduleFrom, wasiImports } from './core-loading.js';
import { ModuleMemory } from './core-memory.js';
import { runMethods } from './core-run.js';
import { startMethods } from './core-start.js';
import { sweepMethods } from './core-sweep.js';

// The bits, fields and block layouts of the module's C interface, written
// from its declarations when the site is built (tools/page-constants).
import { ATOMS, DriftAt, ELECTRONS, PanelsAt, Readout, SpanAt } from './core-constants.js';

export { Changes, Describe, FigureForm, LiveSampled, SweepField, WordText } from './core-constants.js';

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
  #panelsMeasured = false;
  #buffer = null;
  #views = null;
  #encoder = new TextEncoder();
  #decoder = new TextDecoder();

  constructor(api) {
    this.#api = api;
    const memory = new ModuleMemory(api);
    Object.assign(this, sweepMethods(api, memory), runMethods(api), liveMethods(api), chartMethods(api, memory),
      startMethods(api, memory), aheadMethods(api), describeMethods(api));
    this.FRAMES_PER_SECOND = api.kondrela_frames_per_second();
    this.CATCH_UP_MS = api.kondrela_catch_up_milliseconds();
  }

  get memory() { return this.#api.memory; }

  newSession() { this.#api.kondrela_new_session(); }
  startUp(voltage, speed, seed) { return this.#api.kondrela_start_up(voltage, speed, seedOf(seed)); }
  advance(milliseconds, displayIntervalMs = NaN) {
    return this.#api.kondrela_advance_within(Number(milliseconds), Number(displayIntervalMs));
  }
  simulateFrameCost(milliseconds) {
    if (!this.#api.kondrela_simulate_frame_cost) throw new Error('simulateFrameCost() needs kondrela-core-test.wasm');
    this.#api.kondrela_simulate_frame_cost(Number(milliseconds));
  }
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

  // session/number_locale.h: the regional settings' tag as language, script
  // and region, or the window's language; never a tag Intl refuses.
  numberFormatTag(language, regional) {
    const buffer = new Uint8Array(this.#api.memory.buffer, this.#api.kondrela_text_buffer(),
      this.#api.kondrela_text_buffer_size());
    const first = this.#encoder.encodeInto(String(language), buffer).written;
    const second = this.#encoder.encodeInto(String(regional ?? ''), buffer.subarray(first)).written;
    const size = this.#api.kondrela_number_format_tag(first, second);
    return this.#decoder.decode(new Uint8Array(this.#api.memory.buffer, this.#api.kondrela_text_buffer(), size));
  }

  voltage() { return this.#api.kondrela_voltage(); }
  speed() { return this.#api.kondrela_speed(); }
  running() { return this.#api.kondrela_running() !== 0; }
  measuring() { return this.#api.kondrela_measuring() !== 0; }
  readoutsLive() { return this.#api.kondrela_readouts_live() !== 0; }
  signsShown() { return this.#api.kondrela_signs_shown() !== 0; }
  signScale() { return this.#api.kondrela_sign_scale(); }
  // The block's layout is KondrelaElectrodePanels in api/session_api.h.
  devicePixels(logical, ratio) { return this.#api.kondrela_device_pixels(logical, ratio); }

  electrodePanels(cellHeightAt) {
    const api = this.#api;
    const at = api.kondrela_electrode_panels();
    const ints = () => new Int32Array(api.memory.buffer, at, PanelsAt.size);
    if (!this.#panelsMeasured) {
      const largest = ints()[PanelsAt.largestCell];
      // Slot 0 of the face's cells is unused: a cell height for each pixel size 1..largest.
      ints().set(Array.from({ length: largest }, (_, k) => cellHeightAt(k + 1)), PanelsAt.faceCells + 1);
      this.#panelsMeasured = true;
      api.kondrela_electrode_panels();
    }
    const block = ints();
    const panel = (edgeColumn, sign, signLeft) =>
      ({ edgeColumn: block[edgeColumn], sign: String.fromCharCode(block[sign]), signLeft: block[signLeft] });
    return {
      shown: block[PanelsAt.shown] !== 0,
      cellHeight: block[PanelsAt.cellHeight],
      fontPixels: block[PanelsAt.fontPixels],
      panelRgb: block[PanelsAt.panelRgb],
      edgeRgb: block[PanelsAt.edgeRgb],
      signRgb: block[PanelsAt.signRgb],
      negative: panel(PanelsAt.negativeEdgeColumn, PanelsAt.negativeSign, PanelsAt.negativeSignLeft),
      positive: panel(PanelsAt.positiveEdgeColumn, PanelsAt.positiveSign, PanelsAt.positiveSignLeft),
      rowTops: Array.from(block.subarray(PanelsAt.rowTops, PanelsAt.rowTops + block[PanelsAt.rows])),
    };
  }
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
  timeText() { return this.#text(Readout.time); }
  passedText() { return this.#text(Readout.passed); }
  rateText() { return this.#text(Readout.rate); }

  setSlowMotion(divisor) { return this.#api.kondrela_set_slow_motion(divisor) !== 0; }
  slowMotion() { return this.#api.kondrela_slow_motion(); }
  nextSlowMotion() { return this.#api.kondrela_next_slow_motion(); }
  singleFrame() { return this.#api.kondrela_single_frame(); }
  followAt(x, y) { return this.#api.kondrela_follow_at(Math.round(x), Math.round(y)); }
  followNext() { return this.#api.kondrela_follow_next(); }
  letGo() { return this.#api.kondrela_let_go(); }
  followedElectron() { return this.#api.kondrela_followed_electron(); }

  followMarks() {
    const api = this.#api;
    const pixels = api.kondrela_follow_marks();
    const buffer = api.memory.buffer;
    const trail = new Int32Array(buffer, api.kondrela_follow_trail_pixels(), 2 * pixels).slice();
    const count = api.kondrela_follow_span_count();
    const block = new Int32Array(buffer, api.kondrela_follow_spans(), SpanAt.size * count);
    const spans = Array.from({ length: count }, (_, k) => {
      const span = block.subarray(SpanAt.size * k);
      return { x: span[SpanAt.x], y: span[SpanAt.y], width: span[SpanAt.width], rgb: span[SpanAt.rgb] };
    });
    return { trail, trailRgb: api.kondrela_follow_trail_rgb(), spans };
  }

  driftFigures() {
    const f = new Float64Array(this.#api.memory.buffer, this.#api.kondrela_drift_figures(), DriftAt.size);
    return {
      seconds: f[DriftAt.seconds], driftSpeed: f[DriftAt.driftSpeed], pathSpeed: f[DriftAt.pathSpeed],
      ratio: f[DriftAt.ratio], impliedCurrent: f[DriftAt.impliedCurrent], countedCurrent: f[DriftAt.countedCurrent],
      followed: {
        seconds: f[DriftAt.followedSeconds], netAdvance: f[DriftAt.followedNetAdvance],
        driftSpeed: f[DriftAt.followedDriftSpeed], pathSpeed: f[DriftAt.followedPathSpeed],
      },
    };
  }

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
}

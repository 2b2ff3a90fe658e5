// A model frame in WebAssembly (node) against the desktop build's frame:
// the same run on both sides, frames timed one by one, five rounds taken in
// turn (the desktop's in a process of its own, so the two never share the
// processor). Not a test: it prints the figures and their ratio.
//
//   cmake --build build/test --target session_trace kondrela_web_site
//   node bench/web/frame_bench.mjs [STEPS]
//
// KONDRELA_CORE_DIR (a site's core/) and KONDRELA_SESSION_TRACE name other
// builds than build/test's. Each side first runs the run once untimed, which
// fills its table of pair pushes.

import { loadCore, nativeTime, tracerPath, wasmPath } from '../../tests/web/trace.mjs';

const steps = Number(process.argv[2] ?? 3000);
const run = { seed: 1, voltage: 50, speed: 1, steps, box: true, events: [[0, 'voltage', 50]] };
const rounds = 5;

function webRound(core) {
  core.newSession();
  core.startUp(run.voltage, run.speed, run.seed);
  core.setMeasureBox(run.box);
  core.setVoltage(run.voltage);
  let seconds = 0;
  for (let step = 0; step < steps; ++step) {
    const start = performance.now();
    core.advance(10);   // a frame, and every tenth time the clock's tick
    seconds += (performance.now() - start) / 1000;
  }
  return seconds / steps;
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const ms = (seconds) => (seconds * 1000).toFixed(3);

const core = await loadCore(wasmPath);
webRound(core);
const native = [];
const web = [];
for (let round = 0; round < rounds; ++round) {
  const [, timed] = nativeTime([run, run]);
  native.push(timed.seconds / timed.frames);
  web.push(webRound(core));
  console.log(`round ${round + 1}: desktop ${ms(native.at(-1))} ms, WebAssembly ${ms(web.at(-1))} ms a frame, `
    + `ratio ${(web.at(-1) / native.at(-1)).toFixed(2)}`);
}
console.log(`${steps} frames at ${run.voltage} V, speed ${run.speed}, measuring (${tracerPath}, ${wasmPath})`);
console.log(`median: desktop ${ms(median(native))} ms, WebAssembly ${ms(median(web))} ms a frame, `
  + `WebAssembly / desktop ${(median(web) / median(native)).toFixed(2)}`);

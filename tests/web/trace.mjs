// The runs of the agreement test and the WebAssembly side of it: the same
// steps and digests as tests/web/session_trace.cpp (whose header describes
// them), computed here from the loader's views and texts, so that the two
// digests are two independent implementations.

import { spawn, spawnSync } from 'node:child_process';
import { openSync, closeSync, readFileSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

export const root = fileURLToPath(new URL('../..', import.meta.url));
// The module and its loader as a built site has them: the loader's constants
// are made with the site (KONDRELA_CORE_DIR names another site's core/).
export const coreDir = process.env.KONDRELA_CORE_DIR ?? path.join(root, 'build/test/web-site/kondrela/core');
export const wasmPath = path.join(coreDir, 'kondrela-core.wasm');
export const loadCore = async (source = wasmPath) =>
  (await import(pathToFileURL(path.join(coreDir, 'kondrela-core.js')).href)).loadCore(source);
export const tracerPath = process.env.KONDRELA_SESSION_TRACE
  ?? path.join(root, 'build/test/tests/web/session_trace');

// A run: { seed, voltage, speed, steps, box, events: [[step, name, argument?], ...] },
// steps and events counted from 0, events applied before the step's frame.
export function specLine(run) {
  const events = [...run.events].sort((a, b) => a[0] - b[0])
    .map(([step, name, argument]) => (argument === undefined ? `${step}:${name}` : `${step}:${name}:${argument}`));
  return [run.seed, run.voltage, run.speed, run.steps, run.box ? 1 : 0, ...events].join(' ');
}

export function specText(runs) {
  return runs.map(specLine).join('\n') + '\n';
}

// Seeds × voltages 0..100 × speeds 1..5: a third with the measure box
// ticked from the start, a third ticked later; most with a reset, a new
// voltage, a new speed, a new piece of metal, a stop and go or a decimal
// comma on the way; and two long runs.
export function agreementRuns() {
  const runs = [];
  const voltages = [0, 10, 20, 35, 50, 65, 80, 90, 100];
  let index = 0;
  voltages.forEach((voltage, v) => {
    for (const speed of [1 + (v % 5), 1 + ((v + 2) % 5)]) {
      const seed = 1 + 7919 * index;
      const steps = 2000;
      const events = [];
      if (index % 3 !== 2) events.push([0, 'voltage', voltage]);   // the bar moved at once
      const box = index % 3 === 0;
      if (index % 3 === 1) events.push([300 + 17 * index, 'box', 1]);
      switch (index % 7) {
        case 0: events.push([1200, 'reset']); break;
        case 1: events.push([900, 'voltage', (voltage + 50) % 101]); break;
        case 2: events.push([700, 'speed', 6 - speed], [1500, 'box', 0]); break;
        case 3: events.push([1000, 'regenerate', seed + 1]); break;
        case 4: events.push([600, 'toggle'], [650, 'toggle']); break;
        case 5: events.push([5, 'separator', ','], [1300, 'box', 0], [1400, 'box', 1]); break;
        default: break;
      }
      runs.push({ seed, voltage, speed, steps, box, events });
      ++index;
    }
  });
  runs.push({ seed: 1, voltage: 100, speed: 1, steps: 20000, box: true, events: [[0, 'voltage', 100]] });
  runs.push({
    seed: 424242, voltage: 40, speed: 3, steps: 20000, box: true,
    events: [[0, 'voltage', 40], [7000, 'reset'], [12000, 'voltage', 70], [15000, 'box', 0], [16000, 'box', 1]],
  });
  return runs;
}

function applyEvent(core, [, name, argument]) {
  switch (name) {
    case 'voltage': return core.setVoltage(Number(argument));
    case 'speed': return core.setSpeed(Number(argument));
    case 'box': core.setMeasureBox(Number(argument) !== 0); return 0;
    case 'reset': return core.resetMeasurement();
    case 'regenerate': return core.regenerate(Number(argument));
    case 'toggle': return core.toggleRunning();
    case 'separator': core.setDecimalSeparator(String(argument)); return 0;
    default: throw new Error(`unknown event ${name}`);
  }
}

// Runs steps 0..last of a run on the module, calling after(step, returned).
export function runOnCore(core, run, last, after = () => {}) {
  const events = [...run.events].sort((a, b) => a[0] - b[0]);
  core.newSession();
  core.startUp(run.voltage, run.speed, run.seed);
  core.setMeasureBox(run.box);
  let next = 0;
  for (let step = 0; step <= last; ++step) {
    let returned = 0;
    for (; next < events.length && events[next][0] <= step; ++next) {
      if (events[next][0] === step) returned ^= applyEvent(core, events[next]);
    }
    returned ^= core.advance(10);
    after(step, returned >>> 0);
  }
}

const encoder = new TextEncoder();
const float = new Float64Array(1);
const floatWords = new Uint32Array(float.buffer);

// FNV-1a over bytes, fed 32-bit words little-endian.
function hashWord(hash, word) {
  hash = Math.imul(hash ^ (word & 0xff), 16777619);
  hash = Math.imul(hash ^ ((word >>> 8) & 0xff), 16777619);
  hash = Math.imul(hash ^ ((word >>> 16) & 0xff), 16777619);
  return Math.imul(hash ^ (word >>> 24), 16777619);
}

export function digest(core, returned) {
  let hash = 2166136261 | 0;
  hash = hashWord(hash, returned);
  for (const array of [core.electronX(), core.electronY()]) {
    for (let i = 1; i < array.length; ++i) hash = hashWord(hash, array[i]);
  }
  for (const array of [core.atomX(), core.atomY()]) {
    for (let i = 0; i < array.length; ++i) hash = hashWord(hash, array[i]);
  }
  const passed = core.passed();
  hash = hashWord(hash, passed | 0);
  hash = hashWord(hash, Math.floor(passed / 4294967296) | 0);
  float[0] = core.elapsed();
  hash = hashWord(hash, floatWords[0]);
  hash = hashWord(hash, floatWords[1]);
  for (const text of [core.timeText(), core.passedText(), core.rateText()]) {
    const bytes = encoder.encode(text);
    hash = hashWord(hash, bytes.length);
    for (const byte of bytes) hash = Math.imul(hash ^ byte, 16777619);
  }
  return hash >>> 0;
}

export function stateOf(core, returned) {
  return {
    returned,
    electronX: [...core.electronX()],
    electronY: [...core.electronY()],
    atomX: [...core.atomX()],
    atomY: [...core.atomY()],
    passed: core.passed(),
    elapsed: core.elapsed(),
    timeText: core.timeText(),
    passedText: core.passedText(),
    rateText: core.rateText(),
  };
}

// Starts the desktop's tracer on the runs; resolves to one Uint32Array of
// digests per run once it has finished. It writes to a file, so it goes on
// while this thread is busy with the module.
export function nativeDigests(runs) {
  const directory = mkdtempSync(path.join(tmpdir(), 'kondrela-trace-'));
  const file = path.join(directory, 'digests');
  const output = openSync(file, 'w');
  const child = spawn(tracerPath, ['digests'], { stdio: ['pipe', output, 'inherit'] });
  closeSync(output);
  child.stdin.end(specText(runs));
  return new Promise((resolve, reject) => {
    child.on('error', reject);
    child.on('exit', (code, signal) => {
      try {
        if (code !== 0) throw new Error(`${tracerPath} digests ended with ${code ?? signal}`);
        const bytes = readFileSync(file);
        const all = new Uint32Array(bytes.buffer, bytes.byteOffset, bytes.byteLength / 4);
        const perRun = [];
        let offset = 0;
        for (const run of runs) {
          perRun.push(all.slice(offset, offset + run.steps));
          offset += run.steps;
        }
        if (offset !== all.length) throw new Error(`the tracer wrote ${all.length} digests, not ${offset}`);
        resolve(perRun);
      } catch (error) {
        reject(error);
      } finally {
        rmSync(directory, { recursive: true, force: true });
      }
    });
  });
}

// The desktop's state after a step of a run.
export function nativeState(run, step) {
  const result = spawnSync(tracerPath, ['state', '0', String(step)], { input: specText([run]), encoding: 'utf8' });
  if (result.status !== 0) throw new Error(`${tracerPath} state: ${result.stderr}`);
  return JSON.parse(result.stdout);
}

// The desktop's frames and seconds spent in them, for each run:
// [{ frames, seconds }, ...].
export function nativeTime(runs) {
  const result = spawnSync(tracerPath, ['time'], { input: specText(runs), encoding: 'utf8' });
  if (result.status !== 0) throw new Error(`${tracerPath} time: ${result.stderr}`);
  return JSON.parse(result.stdout);
}

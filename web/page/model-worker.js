// The model worker: its own instance of the module computes the page's frames
// ahead (core-ahead.js), so that the page's main thread only shows and draws
// them. It continues from each start the page sends and keeps ahead of the
// frame on screen: once the lead falls below kResumeMs it computes run after
// run, back to back while the processor's caches hold the model's tables,
// until it is kLeadMs ahead, and sends each run back as it is done.
//
// Messages in:  { type: 'load', module, testHooks }  the compiled module;
//                 testHooks: the page runs with its test hooks
//               { type: 'start', start, generation, shownMs }
//               { type: 'shown', shownMs }  the model time on screen
//               { type: 'slowdown', rate }  only after a load with testHooks:
//                 the page's benchmarks' slower processor
//                 (page/model-worker-slowdown.js)
// Messages out: { type: 'steps', generation, steps, count, computeMs }
//               { type: 'error', message }  the worker computes no more

import { loadCore } from '../core/kondrela-core.js';

// How far ahead of the frame on screen the worker computes: enough for a few
// displayed frames of a slow computer, little to throw away on a change.
const kLeadMs = 400;
const kResumeMs = 200;

let core = null;
let generation = null;
let shownMs = 0;
let computing = false;  // a start is in hand and the animation runs
let inBurst = false;
let firstOfStart = false;
let scheduled = false;
// When each run's steps leave: at once, unless the page's benchmarks slow the
// worker (page/model-worker-slowdown.js).
let pacer = { release: (message, started, spentMs, send) => send() };

function schedule() {
  if (scheduled || !computing) return;
  scheduled = true;
  setTimeout(computeRun, 0);
}

function post(message) {
  postMessage(message, [message.steps]);
}

// One run of steps, then back to the messages before the next.
function computeRun() {
  scheduled = false;
  if (!computing) return;
  const lead = core.nextFrameMs() - shownMs;
  inBurst = lead < kLeadMs && (inBurst || firstOfStart || lead < kResumeMs);
  if (!inBurst) return;
  const started = performance.now();
  // The first step of a start alone: the page waits for it.
  const steps = core.computeSteps(firstOfStart ? 1 : core.MOST_COMPUTED_STEPS);
  firstOfStart = false;
  const spentMs = performance.now() - started;
  const count = steps.byteLength / core.COMPUTED_STEP_BYTES;
  if (count === 0) {
    computing = false;
    return;
  }
  const message = { type: 'steps', generation, steps, count, computeMs: spentMs };
  scheduled = true;  // until the run has left
  pacer.release(message, started, spentMs, () => {
    post(message);
    scheduled = false;
    schedule();
  });
}

const handlers = {
  async load({ module, testHooks = false }) {
    core = await loadCore(module);
    if (testHooks) {
      const { SlowerProcessor } = await import('./model-worker-slowdown.js');
      pacer = new SlowerProcessor();
      handlers.slowdown = ({ rate }) => pacer.setRate(rate);
    }
    // Fills the model's tables, and runs a second of frames so that the
    // browser has compiled the model's code at its best before the page
    // waits for the first steps.
    core.startUp(100, 1, 1);
    for (let ms = 0; ms < 1000; ms += 250) core.advance(250);
  },
  start(message) {
    core.computeFrom(message.start);
    generation = message.generation;
    shownMs = message.shownMs;
    computing = true;
    firstOfStart = true;
    schedule();
  },
  shown(message) {
    shownMs = message.shownMs;
    schedule();
  },
};

// In order, each after the one before, the load included.
let handled = Promise.resolve();
self.addEventListener('message', ({ data }) => {
  handled = handled.then(() => {
    if (!Object.hasOwn(handlers, data.type)) throw new Error(`model worker: unknown message ${JSON.stringify(data.type)}`);
    return handlers[data.type](data);
  }).catch((error) => {
    computing = false;
    postMessage({ type: 'error', message: error instanceof Error ? `${error.name}: ${error.message}` : String(error) });
    handled = new Promise(() => {});  // nothing more after a failure
  });
});

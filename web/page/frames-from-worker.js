// The page's side of the model worker (model-worker.js): the session's frames
// ahead computed there and offered to the session before each displayed frame.
// When the session has forgotten its frames ahead (a control changed, or the
// animation started again), the worker is sent a new start first; after each
// displayed frame it hears which model time is on screen.
//
// The session takes only the step that comes next of its own generation, so
// what it shows never depends on the worker. Once the worker has delivered,
// the session computes no frames itself: the page's thread only draws, and
// on a computer too slow for the model's pace the model slows to the worker's
// (the pace report says so), a change of the controls waiting the moment the
// worker takes for its first step. Until then, and should the worker fail
// or fall silent, the session computes its own.

import { workerScriptOfPageBuild } from './version.js';

// A worker that sends nothing for this long while the session waits for it
// (killed for its memory, say) is given up.
const kSilentMs = 2000;

export class FramesFromWorker {
  // testHooks: the page runs with its test hooks, which the worker then
  // serves too (page/model-worker-slowdown.js).
  constructor(session, module, testHooks = false) {
    this.session = session;
    this.queue = [];  // { steps, index, count } in the order they came
    this.generation = null;
    this.delivering = false;  // the worker has sent steps
    this.waitingSince = null;  // the session found nothing to take since
    this.lastOffer = null;
    this.computeMs = 0;  // the worker's time computing steps (benchmarks)
    this.stepsComputed = 0;
    this.worker = new Worker(workerScriptOfPageBuild(new URL('model-worker.js', import.meta.url)), { type: 'module' });
    this.worker.onmessage = ({ data }) => this.#received(data);
    this.worker.onerror = (event) => {
      event.preventDefault();
      this.#fail(event.message);
    };
    this.worker.onmessageerror = () => this.#fail('messageerror');
    this.worker.postMessage({ type: 'load', module, testHooks });
  }

  #fail(message) {
    if (this.worker === null) return;
    console.warn(`Kondrela: the model worker failed (${message}); the page computes the frames itself.`);
    this.worker.terminate();
    this.worker = null;
    this.queue = [];
    this.session.setFramesFromElsewhere(false);
  }

  #received({ type, message, generation, steps, count, computeMs }) {
    if (type === 'error') {
      this.#fail(message);
      return;
    }
    this.computeMs += computeMs;
    this.stepsComputed += count;
    if (generation !== this.generation || this.worker === null) return;
    this.queue.push({ steps, index: 0, count });
    if (!this.delivering) {
      this.delivering = true;
      this.session.setFramesFromElsewhere(true);
    }
  }

  get queuedSteps() { return this.queue.reduce((sum, run) => sum + run.count - run.index, 0); }

  // A new start when the session has forgotten its frames ahead.
  startIfForgotten() {
    const session = this.session;
    if (this.worker === null || !session.running() || session.aheadGeneration() === this.generation) return;
    this.generation = session.aheadGeneration();
    this.queue = [];
    const start = session.aheadStart();
    this.worker.postMessage({ type: 'start', start, generation: this.generation, shownMs: session.modelMs() }, [start]);
  }

  // Before the session advances: the steps that come next, into its ring.
  offer() {
    this.startIfForgotten();
    while (this.queue.length > 0) {
      const run = this.queue[0];
      if (this.session.takeStep(run.steps, run.index) === 'notYet') break;
      if (++run.index === run.count) this.queue.shift();
    }
    this.#watch(performance.now());
  }

  // Gives the worker up when the session has waited kSilentMs for it (a
  // hidden page's pause does not count).
  #watch(now) {
    const session = this.session;
    const waiting = this.worker !== null && this.delivering && session.running() && session.stepsAhead() === 0;
    if (!waiting || this.waitingSince === null || now - this.lastOffer > kSilentMs / 2) this.waitingSince = waiting ? now : null;
    this.lastOffer = now;
    if (this.waitingSince !== null && now - this.waitingSince > kSilentMs) this.#fail(`no frames for ${kSilentMs / 1000} s`);
  }

  // After it advanced: how far the worker may go on.
  shown() {
    if (this.worker === null || !this.session.running()) return;
    if (this.session.aheadGeneration() === this.generation) this.worker.postMessage({ type: 'shown', shownMs: this.session.modelMs() });
    else this.startIfForgotten();
  }
}

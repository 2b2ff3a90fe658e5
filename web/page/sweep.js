// The measuring panel's sweep on Web Workers (page/sweep-worker.js), one
// WebAssembly instance each, in place of the desktop's worker threads
// (measure/sweep.cpp): the rows, planned by the page's own module from the
// same fields, are handed out in their order, each to the next worker that
// is free; run r of every setting starts from seed + r whichever worker runs
// it, so the results do not depend on the number of workers. The page's
// module keeps the results, the summaries and the CSV. Any failure of a
// worker (an error event, an error it reports, a message that does not
// arrive whole) ends the whole sweep at once, naming the setting; so does a
// busy worker's silence (the browser can end a worker for its memory without
// any event).

import { workerScriptOfPageBuild } from './version.js';

// A busy worker reports every hundred frames, a small part of a second; one
// silent this long is given up, or, before it is ready (its scripts fetched
// and its module made, which a busy slow computer can take long over), this
// long. The watch looks this often.
const kSilentMs = 10_000;
const kStartingMs = 30_000;
const kWatchMs = 1000;

// What the sweep says when a worker fails, naming the setting: row is the
// row the worker was computing, or the next one to hand out.
function describeFailure(tr, core, row, error) {
  return tr('sweepFailedSetting', core.sweepRowVoltage(row), core.sweepRowSpeed(row), error || tr('workerSilent'));
}

export class Sweep {
  // core: the page's module (tr: the page's translator), its fields read and its plan of `rowCount`
  // rows made; module: the compiled module for the workers; fields: [[field,
  // text], ...] as read; workers: how many at most.
  // onFrames() follows the progress, onRow(row, runsDone) each finished row
  // with the runs of its setting now done,
  // onEnd({ failed, message }) the end: all rows done, or a worker failed
  // (the message names the setting). faults: what the tests inject
  // (page/sweep-faults.js), null on a visitor's page.
  constructor({ core, tr, rowCount, module, fields, workers, faults = null, onFrames, onRow, onEnd }) {
    Object.assign(this, { core, tr, rowCount, onFrames, onRow, onEnd });
    this.totalFrames = core.sweepTotalFrames();
    this.framesRun = 0;
    this.rowsDone = 0;
    this.nextRow = 0;
    this.running = true;
    this.workers = [];
    this.rowOf = new Map();
    this.heard = new Map();  // worker: when it last said anything, while it has work
    this.ready = new Set();  // the workers that have said they are ready
    const count = Math.max(1, Math.min(workers, this.rowCount));
    // The worker's address with the page's build, so that the offline copy
    // gives the worker that build's files.
    const script = new URL('sweep-worker.js', import.meta.url);
    const url = workerScriptOfPageBuild(faults?.workerUrl(script) ?? script);
    for (let n = 0; n < count; ++n) {
      const worker = new Worker(url, { type: 'module' });
      worker.onmessage = ({ data }) => this.#message(worker, data);
      worker.onerror = (event) => {
        event.preventDefault();
        this.#fail(worker, event.message);
      };
      worker.onmessageerror = () => this.#fail(worker, 'messageerror');
      worker.postMessage({ type: 'plan', module, fields, fault: faults?.planned ?? null });
      this.workers.push(worker);
      this.heard.set(worker, performance.now());
    }
    this.lastWatch = performance.now();
    this.watchTimer = setInterval(() => this.#watch(performance.now()), kWatchMs);
  }

  get workerCount() { return this.workers.length; }

  #handOut(worker) {
    if (this.nextRow >= this.rowCount) {
      this.heard.delete(worker);  // nothing more to do: its silence is no fault
      return;
    }
    this.rowOf.set(worker, this.nextRow);
    worker.postMessage({ type: 'row', row: this.nextRow++ });
  }

  #message(worker, data) {
    if (!this.running) return;
    if (this.heard.has(worker)) this.heard.set(worker, performance.now());
    if (data.type === 'error') {
      this.#fail(worker, data.message);
    } else if (data.type === 'ready') {
      this.ready.add(worker);
      this.#handOut(worker);
    } else if (data.type === 'frames') {
      this.framesRun += data.frames;
      this.onFrames();
    } else if (data.type === 'row') {
      this.rowOf.delete(worker);
      const runsDone = this.core.setSweepResult(data.row, data.result);
      ++this.rowsDone;
      this.onRow(data.row, runsDone);
      if (this.rowsDone === this.rowCount) {
        this.#stop();
        this.onEnd({ failed: false });
      } else {
        this.#handOut(worker);
      }
    }
  }

  #fail(worker, error) {
    if (!this.running) return;
    this.#stop();
    const row = this.rowOf.get(worker) ?? Math.min(this.nextRow, this.rowCount - 1);
    // The book keeps the setting as failed: it stays off the chart and the summaries.
    this.core.failSweepRow(row);
    this.onEnd({ failed: true, message: describeFailure(this.tr, this.core, row, error) });
  }

  // A paused page (a sleeping computer) pauses its workers too: a gap in the
  // watch itself starts the silences anew.
  #watch(now) {
    const paused = now - this.lastWatch > kSilentMs / 2;
    this.lastWatch = now;
    for (const [worker, heard] of this.heard) {
      if (paused) this.heard.set(worker, now);
      else if (now - heard > (this.ready.has(worker) ? kSilentMs : kStartingMs)) return this.#fail(worker, '');
    }
    return null;
  }

  #stop() {
    this.running = false;
    clearInterval(this.watchTimer);
    for (const worker of this.workers) worker.terminate();
  }

  // Every worker ends at once; the rows done keep their results.
  cancel() {
    if (this.running) this.#stop();
  }

  // A worker by number, for the tests (which make one fail).
  worker(n) { return this.workers[n]; }
}

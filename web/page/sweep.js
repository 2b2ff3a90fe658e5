// The measuring panel's sweep on Web Workers (page/sweep-worker.js), one
// WebAssembly instance each, in place of the desktop's worker threads
// (measure/sweep.cpp): the rows, planned by the page's own module from the
// same fields, are handed out in their order, each to the next worker that
// is free; run r of every setting starts from seed + r whichever worker runs
// it, so the results do not depend on the number of workers. The page's
// module keeps the results, the summaries and the CSV.

export class Sweep {
  // core: the page's module, its fields read and its plan of `rowCount`
  // rows made; module: the compiled module for the workers; fields: [[field,
  // text], ...] as read; workers: how many at most.
  // onFrames() follows the progress, onRow(row, runsDone) each finished row
  // with the runs of its setting now done,
  // onEnd({ failed, message }) the end: all rows done, or a worker failed.
  constructor({ core, rowCount, module, fields, workers, onFrames, onRow, onEnd }) {
    Object.assign(this, { core, rowCount, onFrames, onRow, onEnd });
    this.totalFrames = core.sweepTotalFrames();
    this.framesRun = 0;
    this.rowsDone = 0;
    this.nextRow = 0;
    this.running = true;
    this.workers = [];
    const count = Math.max(1, Math.min(workers, this.rowCount));
    for (let n = 0; n < count; ++n) {
      const worker = new Worker(new URL('sweep-worker.js', import.meta.url), { type: 'module' });
      worker.onmessage = ({ data }) => this.#message(worker, data);
      worker.onerror = (event) => {
        event.preventDefault();
        this.#fail(event.message || 'error');
      };
      worker.onmessageerror = () => this.#fail('messageerror');
      worker.postMessage({ type: 'plan', module, fields });
      this.workers.push(worker);
    }
  }

  get workerCount() { return this.workers.length; }

  #handOut(worker) {
    if (this.nextRow >= this.rowCount) return;
    worker.postMessage({ type: 'row', row: this.nextRow++ });
  }

  #message(worker, data) {
    if (!this.running) return;
    if (data.type === 'ready') {
      this.#handOut(worker);
    } else if (data.type === 'frames') {
      this.framesRun += data.frames;
      this.onFrames();
    } else if (data.type === 'row') {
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

  #fail(message) {
    if (!this.running) return;
    this.#stop();
    this.onEnd({ failed: true, message });
  }

  #stop() {
    this.running = false;
    for (const worker of this.workers) worker.terminate();
  }

  // Every worker ends at once; the rows done keep their results.
  cancel() {
    if (this.running) this.#stop();
  }

  // A worker by number, for the tests (which make one fail).
  worker(n) { return this.workers[n]; }
}

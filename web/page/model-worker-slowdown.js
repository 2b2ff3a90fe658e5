// The model worker (page/model-worker.js) as if on a processor `rate` times
// slower, for the page's benchmarks: the browser's throttling slows the page's
// thread but cannot slow a worker. Each run's steps leave when such a
// processor would have finished them, and the worker computes nothing
// meanwhile, so that it decides on the next run knowing only what it has
// sent, as that processor would. The worker loads this module only when the
// page runs with its test hooks.

export class SlowerProcessor {
  rate = 1;

  setRate(rate) { this.rate = Math.max(1, Number(rate) || 1); }

  // The worker's pacer: message, a run computed from `started` in spentMs,
  // leaves with send() once the slower processor would be done with it.
  release(message, started, spentMs, send) {
    message.computeMs = spentMs * this.rate;
    const wait = started + spentMs * this.rate - performance.now();
    if (this.rate > 1 && wait > 0) setTimeout(send, wait);
    else send();
  }
}

// The faults the browser tests inject into the measuring panel's sweep: where
// a worker fails (its start or the row it is handed) and how. Only the page's
// test hooks (page/test-hooks.js) load this module, and a sweep worker only
// when its plan carries a fault, which only they put there.

const kFaultKinds = ['throw', 'reject', 'import', 'instantiate', 'memory', 'script', 'vanish'];

// The page's side, given to the sweep (page/sweep.js) as its faults.
export class SweepFaults {
  #fault = null;

  // kind null: none from now on; row -1: at the worker's start.
  inject(kind, row) {
    if (kind !== null && !kFaultKinds.includes(kind)) throw new Error(`no fault "${kind}"`);
    this.#fault = kind === null ? null : { kind, row };
  }

  // The script a worker is started from: one that is not there for "script".
  workerUrl(url) { return this.#fault?.kind === 'script' ? new URL('no-such-sweep-worker.js', url) : url; }

  // The fault the workers are told in their plan (null: none).
  get planned() { return this.#fault?.kind === 'script' ? null : this.#fault; }
}

// The worker's side (page/sweep-worker.js): the fault struck in the worker's
// instance of the module (core), compiled from `compiled`.
export function strikeSweepFault(kind, core, compiled) {
  if (kind === 'throw') throw new Error('injected fault');
  if (kind === 'reject') return Promise.reject(new Error('injected fault'));
  if (kind === 'import') return import('./no-such-module.js');
  if (kind === 'instantiate') return WebAssembly.instantiate(compiled, { wasi_snapshot_preview1: {} });
  if (kind === 'memory') core.memory.grow(65536);
  // Ended as a browser ends a worker for its memory: no event reaches the page.
  if (kind === 'vanish') self.close();
  return null;
}

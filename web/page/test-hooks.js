// What the browser tests of updates, failing workers and long runs and the
// page's benchmarks look at, added to window.kondrelaTest. Faults are
// injected only with ?clock=manual.

import { injectSweepFault } from './sweep-faults.js';
import { checkForUpdate } from './version.js';

export function extendTestHook(hook, parameters, core) {
  Object.defineProperty(hook, 'moduleMemoryBytes', { get: () => core.memory.buffer.byteLength });
  hook.checkForUpdate = checkForUpdate;
  hook.injectSweepFault = (kind, row) => {
    if (!parameters.manualClock) throw new Error('injectSweepFault() needs ?clock=manual');
    injectSweepFault(kind, row);
  };
}

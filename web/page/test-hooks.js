// What the browser tests of updates, failing workers and long runs and the
// page's benchmarks look at, added to window.kondrelaTest. Faults are
// injected only with ?clock=manual.

import { injectSweepFault } from './sweep-faults.js';
import { checkForUpdate } from './version.js';

export function extendTestHook(hook, parameters, core) {
  Object.defineProperty(hook, 'moduleMemoryBytes', { get: () => core.memory.buffer.byteLength });
  // The session's pace report as the live tab shows it, without opening the panel.
  Object.defineProperty(hook, 'paceReport', { get: () => core.paceReport() });
  hook.checkForUpdate = checkForUpdate;
  hook.injectSweepFault = (kind, row) => {
    if (!parameters.manualClock) throw new Error('injectSweepFault() needs ?clock=manual');
    injectSweepFault(kind, row);
  };
}

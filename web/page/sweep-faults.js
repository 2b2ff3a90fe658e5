// What the sweep says when a worker fails, naming the setting it was
// computing; the worker's address, with the page's build (so the offline
// copy gives the worker that build's files); and the faults tests inject.

import { workerScriptOfPageBuild } from './version.js';

// Faults a test can inject: where the worker fails (its start or the row
// it is handed) and how.
const kFaultKinds = ['throw', 'reject', 'import', 'instantiate', 'memory', 'script'];
let fault = null;

export function injectSweepFault(kind, row) {
  if (kind !== null && !kFaultKinds.includes(kind)) throw new Error(`no fault "${kind}"`);
  fault = kind === null ? null : { kind, row };
}

export function sweepWorkerUrl() {
  return workerScriptOfPageBuild(new URL(fault?.kind === 'script' ? 'no-such-sweep-worker.js' : 'sweep-worker.js', import.meta.url));
}

// The fault the workers are told in their plan (null: none).
export const injectedFault = () => (fault?.kind === 'script' ? null : fault);

// row: the row the worker was computing, or the next one to hand out.
export function describeFailure(tr, core, row, error) {
  return tr('sweepFailedSetting', core.sweepRowVoltage(row), core.sweepRowSpeed(row), error || tr('workerSilent'));
}

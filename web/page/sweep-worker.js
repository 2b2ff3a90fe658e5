// One worker of the measuring panel's sweep: its own instance of the model in
// WebAssembly, which reads the sweep's fields and plans its rows as the page's
// does, then runs the rows it is handed (measure/headless_run.h, a hundred
// frames at a time) and sends back each result. The page ends it with
// terminate(). A failure reaches the page whichever way it happens: a
// synchronous one (a trap, the module's memory) as the worker's error event,
// an asynchronous one (a rejected promise: the module not loading or not
// instantiating, a field it cannot read) as an error message.
//
// Messages in:  { type: 'plan', module, fields: [[field, text], ...], fault }
//               { type: 'row', row }
// Messages out: { type: 'ready' }, { type: 'frames', frames },
//               { type: 'row', row, result }, { type: 'error', message }
//
// The plan's fault ({ kind, row }: at the worker's start, row -1, or at that
// row) is one the tests inject; a plan without one (the page's own) never
// loads the module that strikes it (page/sweep-faults.js).

import { loadCore } from '../core/kondrela-core.js';

const kChunkFrames = 100;  // a second of model time between progress reports
let core = null;
let compiled = null;

self.addEventListener('unhandledrejection', (event) => {
  event.preventDefault();
  const reason = event.reason;
  postMessage({ type: 'error', message: reason instanceof Error ? `${reason.name}: ${reason.message}` : String(reason) });
});

// The build the worker runs, as its copy of version.json says (the tests read it).
async function readRelease() {
  try {
    self.kondrelaRelease = await (await fetch(new URL('../version.json', import.meta.url))).json();
  } catch {
    self.kondrelaRelease = null;
  }
}

let fault = null;  // { kind, row, strike }
const injectFault = () => fault.strike(fault.kind, core, compiled);

async function plan({ module, fields, fault: injected = null }) {
  compiled = module;
  if (injected !== null) fault = { ...injected, strike: (await import('./sweep-faults.js')).strikeSweepFault };
  [core] = await Promise.all([loadCore(module), readRelease()]);
  if (fault?.row === -1) await injectFault();
  for (const [field, text] of fields) {
    const problem = core.readSweepField(field, text);
    if (problem !== null) throw new Error(`field ${field}: ${problem}`);
  }
  if (core.planSweep() < 0) throw new Error('the sweep has no plan');
  postMessage({ type: 'ready' });
}

function runRow(row) {
  if (fault?.row === row) return injectFault();
  const total = core.startRun(row);
  if (total < 0) throw new Error(`no row ${row}`);
  let left = total;
  while (left > 0) {
    const now = core.runFrames(kChunkFrames);
    postMessage({ type: 'frames', frames: left - now });
    left = now;
  }
  postMessage({ type: 'row', row, result: core.runResult() });
  return null;
}

self.onmessage = ({ data }) => {
  if (data.type === 'plan') return plan(data);
  if (data.type === 'row') return runRow(data.row);
  throw new Error(`sweep worker: unknown message ${JSON.stringify(data.type)}`);
};

// One worker of the measuring panel's sweep: its own instance of the model in
// WebAssembly, which reads the sweep's fields and plans its rows as the page's
// does, then runs the rows it is handed (measure/headless_run.h, a hundred
// frames at a time) and sends back each result. The page ends it with
// terminate(); a failure (the module's memory, a trap) reaches the page as
// the worker's error event.
//
// Messages in:  { type: 'plan', module, fields: [[field, text], ...] }
//               { type: 'row', row }
// Messages out: { type: 'ready' }, { type: 'frames', frames },
//               { type: 'row', row, result }

import { loadCore } from '../core/kondrela-core.js';

const kChunkFrames = 100;  // a second of model time between progress reports
let core = null;

async function plan({ module, fields }) {
  core = await loadCore(module);
  for (const [field, text] of fields) {
    const problem = core.readSweepField(field, text);
    if (problem !== null) throw new Error(`field ${field}: ${problem}`);
  }
  if (core.planSweep() < 0) throw new Error('the sweep has no plan');
  postMessage({ type: 'ready' });
}

function runRow(row) {
  const total = core.startRun(row);
  if (total < 0) throw new Error(`no row ${row}`);
  let left = total;
  while (left > 0) {
    const now = core.runFrames(kChunkFrames);
    postMessage({ type: 'frames', frames: left - now });
    left = now;
  }
  postMessage({ type: 'row', row, result: core.runResult() });
}

self.onmessage = ({ data }) => {
  if (data.type === 'plan') return plan(data);
  if (data.type === 'row') return runRow(data.row);
  throw new Error(`sweep worker: unknown message ${JSON.stringify(data.type)}`);
};

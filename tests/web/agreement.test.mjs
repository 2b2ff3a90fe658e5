// The WebAssembly module (as the site's build has it) against the desktop build
// (tests/web/session_trace): the same runs side by side, and at every step
// every electron's and atom's position, the passed count, the measured
// seconds and the three readout texts must be the same. Each side digests
// every step; at the first step whose digests differ, both sides run the
// run again to that step and the test says what differs.
//
//   node --test tests/web/          (KONDRELA_CORE_DIR, KONDRELA_SESSION_TRACE name other
//                                    builds than build/test's site and build/test)

import { test } from 'node:test';
import assert from 'node:assert/strict';

import {
  agreementRuns, digest, loadCore, nativeDigests, nativeState, runOnCore, specLine, stateOf, wasmPath,
} from './trace.mjs';

// What differs between two states, as lines of text.
function differences(desktop, web) {
  const lines = [];
  const arrays = [['electron', 'electronX', 'electronY', 1], ['atom', 'atomX', 'atomY', 0]];
  for (const [what, xs, ys, first] of arrays) {
    for (let i = first; i < desktop[xs].length; ++i) {
      const dx = web[xs][i] - desktop[xs][i];
      const dy = web[ys][i] - desktop[ys][i];
      if (dx !== 0 || dy !== 0) {
        lines.push(`${what} ${i}: desktop (${desktop[xs][i]}, ${desktop[ys][i]}), `
          + `web (${web[xs][i]}, ${web[ys][i]}), off by (${dx}, ${dy})`);
      }
    }
  }
  for (const key of ['returned', 'passed', 'elapsed', 'timeText', 'passedText', 'rateText']) {
    if (desktop[key] !== web[key]) lines.push(`${key}: desktop ${JSON.stringify(desktop[key])}, web ${JSON.stringify(web[key])}`);
  }
  return lines;
}

test('the module agrees with the desktop at every step of every run', async (t) => {
  const runs = agreementRuns();
  const started = performance.now();
  const desktop = nativeDigests(runs);   // runs beside the module's runs
  const core = await loadCore(wasmPath);
  const web = runs.map((run) => {
    const digests = new Uint32Array(run.steps);
    runOnCore(core, run, run.steps - 1, (step, returned) => { digests[step] = digest(core, returned); });
    return digests;
  });
  const desktopDigests = await desktop;

  const failures = [];
  let frames = 0;
  runs.forEach((run, index) => {
    frames += run.steps;
    const step = web[index].findIndex((value, i) => value !== desktopDigests[index][i]);
    if (step < 0) return;
    let returned = 0;
    runOnCore(core, run, step, (_, bits) => { returned = bits; });
    const found = differences(nativeState(run, step), stateOf(core, returned));
    const shown = found.length > 12 ? [...found.slice(0, 12), `and ${found.length - 12} more`] : found;
    failures.push(`run ${index} (${specLine(run)}) first differs after step ${step}:\n  `
      + (found.length > 0 ? shown.join('\n  ') : 'nothing on a second look: the digests differ'));
  });
  const seconds = ((performance.now() - started) / 1000).toFixed(1);
  t.diagnostic(`${runs.length} runs, ${frames} steps compared in ${seconds} s`);
  if (failures.length > 0) assert.fail(`${failures.length} of ${runs.length} runs differ\n${failures.join('\n')}`);
});

// The comparison itself: a state that is off shows, as a digest and in
// detail.
test('a moved electron, a changed count or text changes the digest', async () => {
  const core = await loadCore(wasmPath);
  const run = { seed: 7, voltage: 60, speed: 2, steps: 40, box: true, events: [[0, 'voltage', 60]] };
  runOnCore(core, run, run.steps - 1);
  core.refreshReadouts();   // the rate after the last clock tick
  const state = stateOf(core, 0);
  const before = digest(core, 0);
  assert.notEqual(digest(core, 1), before);
  const x = core.electronX();
  x[180] += 1;
  assert.notEqual(digest(core, 0), before);
  const moved = stateOf(core, 0);
  assert.deepEqual(differences(state, moved), [
    `electron 180: desktop (${state.electronX[180]}, ${state.electronY[180]}), `
    + `web (${state.electronX[180] + 1}, ${state.electronY[180]}), off by (1, 0)`,
  ]);
  x[180] -= 1;
  assert.equal(digest(core, 0), before);
  core.setDecimalSeparator(',');
  core.refreshReadouts();
  assert.notEqual(digest(core, 0), before, 'the time text with a comma');
  assert.deepEqual(differences(state, stateOf(core, 0)).map((line) => line.split(':')[0]), ['timeText']);
});

// The measuring panel's sweep on Web Workers against the page's own model,
// in headless Chromium: frames a second of the single-threaded page model
// (the session's time base a frame interval at a time on the page's thread), of
// one sweep worker, and of two workers together. Prints the figures and the
// ratios: a worker against the page's model, two workers against one.
//
//   node bench/web/workers_bench.mjs [SITE]   (SITE: a folder built by
//   scripts/build-web.sh, holding kondrela/; default build/test/web-site)

import { spawn } from 'node:child_process';
import { chromium } from 'playwright-core';

const site = process.argv[2] ?? 'build/test/web-site';
const server = spawn(process.execPath, ['web/serve.mjs', site, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
const address = await new Promise((resolve) => server.stdout.once('data', (data) => resolve(String(data).trim())));

const browser = await chromium.launch({ executablePath: process.env.KONDRELA_CHROMIUM ?? '/usr/lib/chromium/chromium' });
try {
  const page = await browser.newPage();
  await page.goto(`${address}kondrela/?clock=manual`);
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');

  // The page's model: 50 V, the measurement on, as a run of the sweep does.
  const pageModel = (frames) => page.evaluate(async (count) => {
    const { loadCore } = await import('./core/kondrela-core.js');
    const core = await loadCore(new URL('./core/kondrela-core.wasm', location.href));
    core.startUp(0, 1, 11);
    core.setMeasureBox(true);
    core.setVoltage(50);
    const start = performance.now();
    for (let n = 1; n <= count; ++n) core.advance(10);
    return (count * 1000) / (performance.now() - start);
  }, frames);

  // A sweep of `rows` runs of 50 V on `workers` workers: frames a second in all.
  const sweep = (workers, rows, seconds) => page.evaluate(async ({ workers, rows, seconds }) => {
    const { compileCore, loadCore, Field } = await import('./core/kondrela-core.js');
    const { Sweep } = await import('./page/sweep.js');
    const module = await compileCore(new URL('./core/kondrela-core.wasm', location.href));
    const core = await loadCore(module);
    const fields = [[Field.voltages, '50'], [Field.speeds, '1'], [Field.runs, String(rows)],
      [Field.warmup, '0'], [Field.seconds, String(seconds)], [Field.seed, '11']];
    for (const [field, text] of fields) core.readSweepField(field, text);
    const count = core.planSweep();
    const total = core.sweepTotalFrames();
    let start;
    await new Promise((resolve, reject) => {
      const s = new Sweep({
        core, rows: count, module, fields, workers,
        onFrames: () => { start ??= performance.now(); },
        onRow: () => {},
        onEnd: (end) => (end.failed ? reject(new Error(end.message)) : resolve()),
      });
      start = undefined;
      void s;
    });
    // From the first frames reported: the workers' start-up (compiling, the
    // pair table) is not the frames' pace. Each worker's first 100 frames
    // fall before that moment.
    const frames = total - 100 * Math.min(workers, count);
    return (frames * 1000) / (performance.now() - start);
  }, { workers, rows, seconds });

  const repeat = async (times, measure) => {
    const values = [];
    for (let n = 0; n < times; ++n) values.push(await measure());
    values.sort((a, b) => a - b);
    return values[Math.floor(values.length / 2)];
  };
  await pageModel(2000);  // warm the page's table and code
  const model = await repeat(5, () => pageModel(6000));
  // Rows of 120 s (12,000 frames), so that each worker's start-up (its
  // module instantiated, its table of pair pushes filled) weighs little
  // beside its frames; with 30-s rows it shows as a worse ratio of two
  // workers to one.
  const one = await repeat(3, () => sweep(1, 2, 120));
  const two = await repeat(3, () => sweep(2, 4, 120));
  const f = (value) => value.toFixed(0).padStart(6);
  console.log(`page model, one thread:   ${f(model)} frames/s`);
  console.log(`sweep, one worker:        ${f(one)} frames/s   ratio to the page model ${(one / model).toFixed(2)} (wanted >= 0.90)`);
  console.log(`sweep, two workers:       ${f(two)} frames/s   ratio to one worker     ${(two / one).toFixed(2)} (wanted >= 1.70)`);
} finally {
  await browser.close();
  server.kill();
}

// A whole day on a whiteboard, shortened: the page at 100 V with the
// measurement ticked and the live tab open, driven on the manual clock
// through two hours of model time, then a sweep of 200 short settings. After
// the first minute neither the JavaScript heap (after a forced collection)
// nor the module's memory grows by more than 1 MB, and the live chart keeps
// a bounded number of points. The figures are printed.
//
// KONDRELA_WEB_URL: the built page's address (tests/web/run.sh serves it);
// KONDRELA_LONG_RUN_MINUTES: the model time to run (120 unless set).

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { watchPolicy } from './policy.mjs';
import { launchBrowser } from './browser.mjs';

const baseUrl = process.env.KONDRELA_WEB_URL;
assert.ok(baseUrl, 'KONDRELA_WEB_URL must be set');
const minutes = Number(process.env.KONDRELA_LONG_RUN_MINUTES ?? 120);
assert.ok(minutes >= 2, 'KONDRELA_LONG_RUN_MINUTES: at least 2');

const kChunkMs = 10_000;            // model time a call of advance() runs
const kGrowthLimit = 1024 * 1024;   // bytes
// The live chart spans 120 s of measurement, sampled every 250 ms.
const kLivePointsBound = 120 * 4 + 1;

let browser;
before(async () => {
  browser = await launchBrowser();
});
after(async () => browser?.close());

test(`${minutes} minutes of model time and a sweep of 200 settings keep the memory flat`, { timeout: 3 * 60 * 60 * 1000 }, async () => {
  const started = Date.now();
  const context = await browser.newContext({ locale: 'cs-CZ', viewport: { width: 1700, height: 720 } });
  const page = await context.newPage();
  const policyViolations = await watchPolicy(context, page);
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  const devtools = await context.newCDPSession(page);
  await page.goto(new URL('?seed=1&clock=manual', baseUrl).href);
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');

  const memory = async () => {
    await devtools.send('HeapProfiler.collectGarbage');
    const { usedSize } = await devtools.send('Runtime.getHeapUsage');
    return { heap: usedSize, module: await page.evaluate(() => kondrelaTest.moduleMemoryBytes) };
  };
  const livePoints = () => page.evaluate(() => Number(document.getElementById('liveChart').dataset.points));
  let mostLivePoints = 0;
  const runFor = async (ms) => {
    for (let done = 0; done < ms; done += kChunkMs) {
      await page.evaluate((chunk) => kondrelaTest.advance(chunk), Math.min(kChunkMs, ms - done));
      mostLivePoints = Math.max(mostLivePoints, await livePoints());
    }
  };

  await page.focus('#voltageBar');
  await page.keyboard.press('End');
  assert.equal(await page.textContent('#voltageValue'), '100 V');
  await page.click('#measureBox');
  await page.keyboard.press('Control+m');
  await runFor(60_000);
  await page.waitForFunction(() => document.getElementById('liveStatus').textContent.startsWith('Čas 60,0 s'));
  const firstMinute = await memory();

  // Every ten minutes of model time, the figures so far.
  for (let minute = 1; minute < minutes; minute += 10) {
    await runFor(Math.min(10, minutes - minute) * 60_000);
    const now = await memory();
    console.log(`at ${Math.min(minute + 10, minutes)} min: JS heap ${now.heap - firstMinute.heap} bytes more, module ${now.module - firstMinute.module} bytes more, ` +
      `live chart ${await livePoints()} points, ${((Date.now() - started) / 1000).toFixed(0)} s`);
  }
  assert.equal(await page.evaluate(() => Math.round(kondrelaTest.elapsed)), minutes * 60);
  // The seconds may be grouped by thousands ("Čas 7 200,0 s").
  await page.waitForFunction((s) => document.getElementById('liveStatus').textContent.replace(/\s/g, '').startsWith(`Čas${s},0s`), minutes * 60);
  const afterRun = await memory();
  const runSeconds = (Date.now() - started) / 1000;
  const advanceMs = await page.evaluate(() => kondrelaTest.advanceMs);

  await page.click('#characteristicTabButton');
  for (const [id, value] of Object.entries({ voltagesEdit: '0:99:1', speedsEdit: '1,2', runsSpin: 1, warmupSpin: 0, secondsSpin: 1 }))
    await page.fill(`#${id}`, String(value));
  await page.click('#startButton');
  await page.waitForFunction(() => document.getElementById('sweepStatus').textContent.startsWith('Hotovo'), null, { timeout: 30 * 60 * 1000 });
  assert.equal(await page.getAttribute('#characteristicChart', 'data-points'), '200');
  await page.click('#liveTabButton');
  await runFor(10_000);
  const afterSweep = await memory();

  const growth = (later) => ({ heap: later.heap - firstMinute.heap, module: later.module - firstMinute.module });
  const kb = (bytes) => `${(bytes / 1024).toFixed(0)} kB`;
  console.log([
    `after the first minute: JS heap ${kb(firstMinute.heap)}, module ${kb(firstMinute.module)}`,
    `after ${minutes} minutes: JS heap ${kb(afterRun.heap)} (${kb(growth(afterRun).heap)} more), module ${kb(afterRun.module)} (${kb(growth(afterRun).module)} more)`,
    `after the sweep of 200 settings: JS heap ${kb(afterSweep.heap)} (${kb(growth(afterSweep).heap)} more), module ${kb(afterSweep.module)} (${kb(growth(afterSweep).module)} more)`,
    `live chart: at most ${mostLivePoints} points`,
    `run time: ${runSeconds.toFixed(0)} s for the model time (${(advanceMs / 1000).toFixed(0)} s of it in the model), ${((Date.now() - started) / 1000).toFixed(0)} s in all`,
  ].join('\n'));
  for (const [when, later] of [['the run', afterRun], ['the sweep', afterSweep]]) {
    assert.ok(growth(later).heap <= kGrowthLimit, `the JS heap grew by ${growth(later).heap} bytes after ${when}`);
    assert.ok(growth(later).module <= kGrowthLimit, `the module's memory grew by ${growth(later).module} bytes after ${when}`);
  }
  assert.ok(mostLivePoints > 0 && mostLivePoints <= kLivePointsBound, `live chart: ${mostLivePoints} points`);
  assert.deepEqual(await policyViolations(), []);
  assert.deepEqual(errors, []);
  await context.close();
});

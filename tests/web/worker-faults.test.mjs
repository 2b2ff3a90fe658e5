// Each way a sweep's worker can fail, injected through the test hook (only
// honoured with ?clock=manual): the sweep ends within a second of it (a
// worker ended without any event: once its silence is given up) with a
// message naming the setting, every worker ends, and the settings finished
// before stay on the chart and in the CSV.
//
// KONDRELA_WEB_URL: the built page's address (tests/web/run.sh serves it).

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { after, before, test } from 'node:test';
import { watchPolicy } from './policy.mjs';
import { launchBrowser, sweepWorkers } from './browser.mjs';

const baseUrl = process.env.KONDRELA_WEB_URL;
assert.ok(baseUrl, 'KONDRELA_WEB_URL must be set');

let browser;
before(async () => {
  browser = await launchBrowser();
});
after(async () => browser?.close());

// [kind, the row it strikes at (-1: the worker's start), what the message says]
const kFaults = [
  ['throw', 3, /injected fault/],
  ['reject', 3, /Error: injected fault/],
  ['import', 3, /TypeError: .*no-such-module/],
  ['instantiate', 3, /LinkError/],
  ['memory', 3, /RangeError/],
  ['instantiate', -1, /LinkError/],
  ['reject', -1, /Error: injected fault/],
  ['script', -1, /vlákno skončilo bez zprávy/],
  // Ended without any event: given up after its silence (page/sweep.js).
  ['vanish', 3, /vlákno skončilo bez zprávy/],
  ['vanish', -1, /vlákno skončilo bez zprávy/],
];
// How long the sweep may take to end once the fault struck: at once, or
// after a silent worker's few seconds.
const endsWithin = (kind, row) => (kind !== 'vanish' ? 1000 : row < 0 ? 35_000 : 15_000);

for (const [kind, row, says] of kFaults) {
  test(`a worker failing by "${kind}" ${row < 0 ? 'as it starts' : `at setting ${row}`}`, async () => {
    const context = await browser.newContext({ locale: 'cs-CZ', viewport: { width: 1700, height: 720 }, acceptDownloads: true });
    const page = await context.newPage();
    const policyViolations = await watchPolicy(context, page);
    await page.goto(new URL('?seed=1&clock=manual&workers=1', baseUrl).href);
    await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
    await page.evaluate(([k, r]) => kondrelaTest.injectSweepFault(k, r), [kind, row]);
    await page.keyboard.press('Control+m');
    await page.click('#characteristicTabButton');
    for (const [id, value] of Object.entries({ voltagesEdit: '0:90:10', speedsEdit: '2', runsSpin: 1, warmupSpin: 0, secondsSpin: 1 }))
      await page.fill(`#${id}`, String(value));
    const kept = Math.max(row, 0);
    await page.click('#startButton');
    // The settings before the fault finish; from the next one the sweep has endsWithin to end.
    await page.waitForFunction((n) => Number(document.getElementById('characteristicChart').dataset.points) >= n, kept, { timeout: 30_000 });
    await page.waitForFunction(() => document.getElementById('sweepStatus').classList.contains('failed'), null,
      { timeout: endsWithin(kind, row) });
    const status = await page.textContent('#sweepStatus');
    const voltage = 10 * kept;
    assert.match(status, new RegExp(`^Výpočet selhal \\(nastavení ${voltage} V, rychlost 2: .+\\); zůstávají body ${kept} dokončených nastavení\\.$`));
    assert.match(status, says);
    assert.equal(await page.getAttribute('#characteristicChart', 'data-points'), String(kept));
    await page.waitForFunction(() => !kondrelaTest.measuring.sweepRunning);
    assert.equal(sweepWorkers(page).length, 0);
    assert.equal(await page.isDisabled('#exportCsvButton'), kept === 0);
    if (kept > 0) {
      const [download] = await Promise.all([page.waitForEvent('download'), page.click('#exportCsvButton')]);
      const lines = readFileSync(await download.path(), 'utf8').trim().split('\n');
      assert.deepEqual(lines.slice(1).map((line) => Number(line.split(',')[0])), Array.from({ length: kept }, (_, n) => 10 * n));
    }
    // The next sweep, without the fault, runs to its end.
    await page.evaluate(() => kondrelaTest.injectSweepFault(null));
    await page.fill('#voltagesEdit', '0,50');
    await page.click('#startButton');
    await page.waitForFunction(() => document.getElementById('sweepStatus').textContent.startsWith('Hotovo'), null, { timeout: 30_000 });
    assert.deepEqual(await policyViolations(), []);
    await context.close();
  });
}

test('faults are refused without the manual clock', async () => {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(new URL('?seed=1&test=hooks', baseUrl).href);
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
  const refusal = await page.evaluate(() => { try { kondrelaTest.injectSweepFault('throw', 0); return null; } catch (error) { return error.message; } });
  assert.match(refusal, /needs \?clock=manual/);
  await context.close();
});

// The page's main scenario in each browser engine (engines.mjs): Chromium,
// Firefox and WebKit. It starts with the field drawn; the voltage bar by
// keyboard and the measure box by pointer give the desktop's readouts; at
// 100 V in real time its readouts are the model's for the frames it ran, at
// the model's pace; a characteristic on the measuring panel's workers is
// kondrela-sweep's CSV byte for byte; a worksheet's link sets the controls;
// the context menu switches the language; and a reload with the server gone
// comes from the service worker.
//
// KONDRELA_WEB_URL: the built page's address (tests/web/run.sh serves it);
// KONDRELA_NATIVE_BUILD: the build folder holding tests/web's programs and
// kondrela-sweep. WebKit needs an X display (run.sh gives it one).

import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { kEngines, launch, waitFor } from './engines.mjs';

const baseUrl = process.env.KONDRELA_WEB_URL;
const nativeBuild = process.env.KONDRELA_NATIVE_BUILD;
assert.ok(baseUrl && nativeBuild, 'KONDRELA_WEB_URL and KONDRELA_NATIVE_BUILD must be set');

const pageUrl = (query, base = baseUrl) => {
  const url = new URL(query, base);
  url.searchParams.set('test', 'hooks');
  return url.href;
};

// The readouts web_reference_readouts prints for a session run that long.
const desktopReadouts = (seed, voltage, speed, seconds, separator) =>
  execFileSync(join(nativeBuild, 'tests/web/web_reference_readouts'),
    [seed, voltage, speed, seconds, separator].map(String), { encoding: 'utf8' }).trim().split('\n');

const readouts = (engine) => engine.evaluate(() =>
  ['timeValue', 'passedValue', 'rateValue'].map((id) => document.getElementById(id).textContent));
// The decimal separator the window writes its numbers with in this browser.
const separator = (engine) => engine.evaluate(() => window.kondrelaTest.measuring.number.format(1.5).charAt(1));
const advance = (engine, ms) => engine.evaluate((time) => window.kondrelaTest.advance(time), ms);
const settings = (engine) => engine.evaluate(() => window.kondrelaTest.settings);

// Small, for the wall time: each worker measures one setting.
const sweepSettings = { voltagesEdit: '0,100', speedsEdit: '1', runsSpin: 1, warmupSpin: 1, secondsSpin: 1, seedSpin: 5 };
const sweepArgs = ['--voltages', '0,100', '--speeds', '1', '--runs', '1', '--warmup', '1', '--seconds', '1', '--seed', '5'];

const kVoltageCaptions = { cs: 'napětí:', en: 'voltage:', sk: 'napätie:', uk: 'напруга:', de: 'Spannung:', pl: 'napięcie:' };

// The built site's folder, as tests/web/run.sh finds it.
function siteFolder() {
  const cache = readFileSync(join(nativeBuild, 'CMakeCache.txt'), 'utf8');
  return /^KONDRELA_WEB_SITE_DIR:PATH=(.*)$/m.exec(cache)[1];
}

for (const name of kEngines) {
  describe(name, () => {
    let engine;
    before(async () => { engine = await launch(name); });
    after(async () => engine?.quit());

    // The page's errors and policy breaches, where the engine tells them.
    const assertNoErrors = async (t) => {
      const { errors, violations } = await engine.problems();
      assert.deepEqual(errors, []);
      assert.deepEqual(violations, [], 'Content-Security-Policy violations');
      if (!engine.fromStart) t.diagnostic(`${name}: errors and policy breaches watched only from the page's start on (no console over WebDriver's classic protocol)`);
    };

    // In the language the page picks from the browser's own (WebKit's is
    // "C" in the C locale, which is no language's tag).
    test('starts with the field drawn and its clock running', async (t) => {
      await engine.open(pageUrl('?seed=1&clock=manual'));
      assert.equal(await engine.evaluate(() => document.getElementById('message').hidden), true);
      const [language, browserLanguage] = await engine.evaluate(() => [document.documentElement.lang, navigator.language]);
      t.diagnostic(`${name}: the browser's language "${browserLanguage}", the page's ${language}`);
      assert.equal(await engine.text('#voltageCaption'), kVoltageCaptions[language], language);
      assert.equal(await engine.text('#voltageValue'), '0 V');
      // Electrons on the field: many pixels not of the field's background.
      const drawn = await engine.evaluate(() => {
        const canvas = document.getElementById('field');
        const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
        let other = 0;
        for (let k = 0; k < pixels.length; k += 4)
          if (pixels[k] !== pixels[0] || pixels[k + 1] !== pixels[1] || pixels[k + 2] !== pixels[2]) ++other;
        return { other, width: canvas.width, height: canvas.height };
      });
      assert.deepEqual([drawn.width, drawn.height], [921, 521]);
      assert.ok(drawn.other > 10_000, `${drawn.other} pixels drawn`);
      await advance(engine, 1000);
      assert.deepEqual(await engine.evaluate(() => [kondrelaTest.framesRun, kondrelaTest.clockTicks]), [100, 10]);
      await assertNoErrors(t);
    });

    test('the voltage by keyboard and the measure box by pointer give the desktop\'s readouts', async (t) => {
      await engine.open(pageUrl('?seed=3&lang=en&clock=manual'));
      await engine.focus('#voltageBar');
      await engine.press('End');
      assert.equal(await engine.text('#voltageValue'), '100 V');
      await engine.click('#measureBox');
      assert.equal(await engine.evaluate(() => document.querySelector('#measureBox input').checked), true);
      for (let second = 0; second < 3; ++second) await advance(engine, 1000);
      const native = desktopReadouts(3, 100, 1, 3, await separator(engine));
      assert.deepEqual(await readouts(engine), native);
      assert.notEqual(native[1], '0', 'electrons have passed');
      await assertNoErrors(t);
    });

    // In real time: the readouts are the model's for the frames the page
    // ran, and the time base never runs ahead of the real clock. How fast it
    // went, measured and as the page's own report (the live tab's) tells it,
    // is printed: a busy machine may slow it.
    test('at 100 V in real time the readouts follow the model at its pace', async (t) => {
      await engine.open(pageUrl('?seed=8&voltage=100&measure=1&lang=en'));
      // Taken in a displayed frame right after the page's own step in it,
      // which passed the time base on to the frame's time.
      const sample = () => engine.evaluate(() => new Promise((resolve) => requestAnimationFrame((now) => resolve({
        wall: now, ms: kondrelaTest.modelMs, frames: kondrelaTest.framesRun, ticks: kondrelaTest.clockTicks,
        shown: ['timeValue', 'passedValue', 'rateValue'].map((id) => document.getElementById(id).textContent),
        report: kondrelaTest.paceReport, interval: kondrelaTest.displayIntervalMs, worker: kondrelaTest.worker,
      }))));
      // The first second, while the browser compiles the model's code at its
      // best, is left out of the measured pace.
      await waitFor(engine, () => kondrelaTest.modelMs >= 1000, undefined, { timeout: 30_000, what: '1 s of model time' });
      const start = await sample();
      await waitFor(engine, (ms) => kondrelaTest.modelMs >= ms, start.ms + 3000, { timeout: 30_000, what: '3 s of model time' });
      const end = await sample();
      assert.equal(end.frames, Math.floor(end.ms / 10));
      assert.equal(end.ticks, Math.floor(end.ms / 100));
      const native = desktopReadouts(8, 100, 1, (end.frames / 100).toFixed(2), await separator(engine));
      assert.deepEqual(end.shown, native, `after ${end.frames} frames`);
      assert.notEqual(native[1], '0', 'electrons have passed');
      const real = end.wall - start.wall;
      const pace = (end.ms - start.ms) / real;
      t.diagnostic(`${name}: the model at ${(pace * 100).toFixed(0)} % of real time over ${(real / 1000).toFixed(1)} s; `
        + `the page's report ${JSON.stringify(end.report)}, a displayed frame every ${end.interval.toFixed(1)} ms, `
        + `${end.worker?.running ? `${end.worker.stepsTaken} steps from the model worker` : 'no model worker'}`);
      assert.ok(end.ms - start.ms <= real + 1e-6, `model ${end.ms - start.ms} ms in ${real} ms`);
      await assertNoErrors(t);
    });

    test('a characteristic on the panel\'s workers is kondrela-sweep\'s CSV byte for byte', async (t) => {
      const folder = mkdtempSync(join(tmpdir(), 'kondrela-engines-'));
      let expected;
      try {
        execFileSync(join(nativeBuild, 'tools/sweep/kondrela-sweep'), [...sweepArgs, '--csv', join(folder, 'tool.csv')],
          { stdio: ['ignore', 'ignore', 'inherit'] });
        expected = readFileSync(join(folder, 'tool.csv'), 'utf8');
      } finally {
        rmSync(folder, { recursive: true, force: true });
      }
      await engine.open(pageUrl('?seed=1&lang=en&clock=manual&workers=2'));
      await engine.focus('#voltageBar');
      await engine.press('Control+m');
      await waitFor(engine, () => !document.getElementById('measuring').hidden, undefined, { what: 'the panel' });
      await engine.click('#characteristicTabButton');
      await engine.evaluate((fields) => {
        for (const [id, value] of Object.entries(fields)) {
          const field = document.getElementById(id);
          field.value = String(value);
          field.dispatchEvent(new Event('input', { bubbles: true }));
          field.dispatchEvent(new Event('change', { bubbles: true }));
        }
      }, sweepSettings);
      await engine.click('#startButton');
      await waitFor(engine, () => !document.getElementById('exportCsvButton').disabled, undefined,
        { timeout: 120_000, what: 'the sweep' });
      assert.equal(await engine.evaluate(() => document.getElementById('measuring').dataset.workers), '2');
      assert.equal(await engine.evaluate(() => document.getElementById('characteristicChart').dataset.points), '2');
      // What the CSV button hands the browser to save, taken before the
      // browser's own download (which each engine handles in its own way).
      await engine.evaluate(() => {
        window.savedFiles = [];
        const createObjectURL = URL.createObjectURL;
        URL.createObjectURL = (blob) => {
          window.savedFiles.push(blob.text());
          return createObjectURL(blob);
        };
        HTMLAnchorElement.prototype.click = function () { window.savedFiles.push(this.download); };
      });
      await engine.click('#exportCsvButton');
      const [csv, fileName] = await engine.evaluate(() => Promise.all(window.savedFiles));
      assert.equal(fileName, 'characteristic.csv');
      assert.equal(csv, expected);
      await assertNoErrors(t);
    });

    test('a worksheet\'s link sets the controls', async (t) => {
      await engine.open(pageUrl('?voltage=60&speed=3&measure=1&running=0&seed=7&lang=en&clock=manual'));
      const shown = await settings(engine);
      assert.deepEqual([shown.voltage, shown.speed, shown.measure, shown.running, shown.voltageValue, shown.speedValue],
        [60, 3, true, false, '60 V', '3']);
      assert.deepEqual([shown.sessionVoltage, shown.sessionSpeed, shown.measuring], [60, 3, true]);
      await advance(engine, 500);
      assert.equal(await engine.evaluate(() => kondrelaTest.framesRun), 0);
      await assertNoErrors(t);
    });

    test('the context menu switches the language', async (t) => {
      await engine.open(pageUrl('?seed=2&lang=en&clock=manual'));
      await engine.click('#field', { button: 'right', at: { x: 200, y: 200 } });
      await waitFor(engine, () => !document.getElementById('windowContextMenu').hidden, undefined, { what: 'the context menu' });
      await engine.click('#language-cs');
      assert.equal(await engine.evaluate(() => document.documentElement.lang), 'cs');
      for (const [id, expected] of [['#voltageCaption', 'napětí:'], ['#runButton', 'Stop'], ['#measureBox', 'Zapnout měření']])
        assert.equal((await engine.text(id)).trim(), expected, id);
      await assertNoErrors(t);
    });

    // A server of its own, stopped after the first visit: the reload can
    // only come from the service worker's cache.
    test('after one visit a reload works with the server gone', async (t) => {
      const server = spawn(process.execPath, ['web/serve.mjs', dirname(siteFolder()), '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
      const stopped = new Promise((resolve) => server.once('exit', resolve));
      try {
        const address = await new Promise((resolve) => server.stdout.once('data', (chunk) => resolve(String(chunk).trim())));
        await engine.open(pageUrl('kondrela/?seed=6', address));
        await engine.evaluate(async () => { await navigator.serviceWorker.ready; });
        await waitFor(engine, () => navigator.serviceWorker.controller !== null, undefined, { what: 'the service worker' });
        server.kill();
        await stopped;
        await engine.reload();
        assert.equal(await engine.evaluate(() => document.documentElement.dataset.ready), 'true');
        assert.equal(await engine.evaluate(() => navigator.serviceWorker.controller !== null), true);
        assert.equal(await engine.text('#voltageValue'), '0 V');
        await assertNoErrors(t);
      } finally {
        server.kill();
      }
    });
  });
}

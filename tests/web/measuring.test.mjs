// The web page's measuring panel in headless Chromium: opening it as on the
// desktop, the live current of the page's own measurement, a characteristic
// on Web Workers whose CSV is kondrela-sweep's byte for byte whatever the
// number of workers, cancelling and closing, a failing worker, bad input,
// and the chart's downloads.
//
// KONDRELA_WEB_URL: the built page's address (tests/web/run.sh serves it);
// KONDRELA_NATIVE_BUILD: the build folder holding tools/sweep/kondrela-sweep.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { watchPolicy } from './policy.mjs';
import { readPng } from './png.mjs';
import { launchBrowser, sweepWorkers } from './browser.mjs';

const baseUrl = process.env.KONDRELA_WEB_URL;
const nativeBuild = process.env.KONDRELA_NATIVE_BUILD;
assert.ok(baseUrl && nativeBuild, 'KONDRELA_WEB_URL and KONDRELA_NATIVE_BUILD must be set');
const sweepTool = join(nativeBuild, 'tools/sweep/kondrela-sweep');

let browser;
let scratch;
before(async () => {
  browser = await launchBrowser();
  scratch = mkdtempSync(join(tmpdir(), 'kondrela-measuring-'));
});
after(async () => {
  await browser?.close();
  if (scratch) rmSync(scratch, { recursive: true, force: true });
});

const kWide = { width: 1700, height: 720 };
const kNarrow = { width: 1014, height: 663 };

async function openPage(query = '', viewport = kWide, deviceScaleFactor = 1) {
  const context = await browser.newContext({ viewport, locale: 'cs-CZ', acceptDownloads: true, deviceScaleFactor });
  const page = await context.newPage();
  const policyViolations = await watchPolicy(context, page);
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  const url = new URL(query, baseUrl);
  url.searchParams.set('test', 'hooks');
  await page.goto(url.href);
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
  // Closing fails on any breach of the server's Content-Security-Policy.
  const close = async () => {
    assert.deepEqual(await policyViolations(), [], 'Content-Security-Policy violations');
    await context.close();
  };
  return { page, errors, close };
}

const visible = (page) => page.locator('#measuring').isVisible();
// The face's content, less its pictures' bitmap sizes, which follow the size
// the face is shown at (they are drawn in the screen's own pixels).
const faceContent = (page) => page.evaluate(() => {
  const face = document.getElementById('window').cloneNode(true);
  for (const canvas of face.querySelectorAll('canvas')) {
    for (const name of ['width', 'height']) {
      canvas.removeAttribute(name);
      canvas.style.removeProperty(name);
    }
  }
  return face.innerHTML;
});
const points = async (page, id) => Number(await page.getAttribute(`#${id}`, 'data-points'));

async function fillSweep(page, settings) {
  await page.keyboard.press('Control+m');
  await page.click('#characteristicTabButton');
  for (const [id, value] of Object.entries(settings)) await page.fill(`#${id}`, String(value));
}

async function runSweep(page) {
  await page.click('#startButton');
  await page.waitForFunction(() => !document.getElementById('exportCsvButton').disabled, null, { timeout: 120_000 });
}

async function downloads(page, button, count) {
  const files = [];
  const all = new Promise((resolve) => {
    page.on('download', async function take(download) {
      const path = join(scratch, `${Date.now()}-${download.suggestedFilename()}`);
      await download.saveAs(path);
      files.push({ name: download.suggestedFilename(), path });
      if (files.length === count) {
        page.off('download', take);
        resolve();
      }
    });
  });
  await page.click(`#${button}`);
  await all;
  return files;
}

// The same sweep by the desktop's tool.
function toolCsv(args) {
  const path = join(scratch, `tool-${Date.now()}.csv`);
  execFileSync(sweepTool, [...args, '--csv', path], { stdio: ['ignore', 'ignore', 'inherit'] });
  return readFileSync(path);
}

describe('opening', () => {
  const ways = [
    ['the right button on the field, then the menu item', async (page) => {
      await page.click('#field', { button: 'right' });
      assert.equal((await page.locator('#openMeasuring').textContent()).replace('Ctrl+M', '').trim(), 'Měření proudu…');
      await page.click('#openMeasuring');
    }],
    ['the context-menu key, then Enter', async (page) => {
      await page.focus('#voltageBar');
      await page.keyboard.press('ContextMenu');
      await page.waitForSelector('#openMeasuring:focus');
      await page.keyboard.press('Enter');
    }],
    ['Ctrl+M', (page) => page.keyboard.press('Control+m')],
  ];
  for (const [name, open] of ways) {
    test(`by ${name}: beside the window, the face unchanged`, async () => {
      const { page, errors, close } = await openPage('?seed=1');
      const faceBefore = await faceContent(page);
      assert.equal(await visible(page), false);
      await open(page);
      assert.equal(await visible(page), true);
      assert.equal(await page.textContent('#measuringTitle'), 'Měření proudu – Kondrela kovů');
      assert.equal(await page.getAttribute('#measuring', 'data-placement'), 'beside');
      // The panel and the face do not overlap, and the face keeps its content.
      const face = await page.locator('#window').boundingBox();
      const panel = await page.locator('#measuring').boundingBox();
      assert.ok(face.x + face.width <= panel.x + 1, `face ends at ${face.x + face.width}, panel starts at ${panel.x}`);
      assert.equal(await faceContent(page), faceBefore);
      assert.deepEqual(errors, []);
      await close();
    });
  }

  test('over a window with no room beside it, closed by Escape; English texts with ?lang=en', async () => {
    const { page, close } = await openPage('?seed=1&lang=en', kNarrow);
    await page.click('#field', { button: 'right' });
    assert.match(await page.textContent('#openMeasuring'), /^Measuring the current…/);
    await page.keyboard.press('Escape');
    assert.equal(await page.locator('#windowContextMenu').isVisible(), false);
    await page.keyboard.press('Control+m');
    assert.equal(await page.getAttribute('#measuring', 'data-placement'), 'over');
    assert.equal(await page.textContent('#measuringTitle'), 'Measuring the current – Kondrela kovů');
    assert.equal(await page.textContent('#characteristicTabButton'), 'Characteristic');
    assert.equal(await page.textContent('label[for="runsSpin"]'), 'Number of runs:');
    assert.equal(await page.getAttribute('#measuringClose', 'aria-label'), 'Close');
    assert.equal(await page.getAttribute('#fullscreen', 'aria-label'), 'Full screen');
    // Nothing the panel shows is left in Czech, on either tab (the program's
    // name stays as it is).
    for (const tab of ['#liveTabButton', '#characteristicTabButton']) {
      await page.click(tab);
      assert.doesNotMatch((await page.innerText('#measuring')).replaceAll('Kondrela kovů', ''), /[áčďéěíňóřšťúůýž]/i, tab);
    }
    await page.keyboard.press('Escape');
    assert.equal(await visible(page), false);
    await close();
  });
});

describe('live current', () => {
  test('follows the page\'s measurement and is cleared by the reset, a new voltage and re-ticking', async () => {
    const { page, close } = await openPage('?seed=3&clock=manual');
    await page.keyboard.press('Control+m');
    assert.equal(await page.textContent('#liveStatus'), 'Zaškrtněte v hlavním okně „Zapnout měření“.');
    await page.focus('#voltageBar');
    await page.keyboard.press('End');
    await page.click('#measureBox');
    // Moves the page's clock on and waits for the chart's next sample.
    const samplesAfter = async (ms) => {
      const before = await page.textContent('#liveStatus');
      await page.evaluate((time) => window.kondrelaTest.advance(time), ms);
      await page.waitForFunction((text) => document.getElementById('liveStatus').textContent !== text, before);
      return points(page, 'liveChart');
    };
    for (const ms of [1000, 2000, 3000]) await samplesAfter(ms);
    assert.ok(await points(page, 'liveChart') >= 3);
    // The readout under the chart is the page's own measurement.
    const { elapsed, passed } = await page.evaluate(() => ({ elapsed: kondrelaTest.elapsed, passed: kondrelaTest.passed }));
    assert.ok(passed > 0);
    const status = await page.textContent('#liveStatus');
    assert.ok(status.includes(`prošlo ${passed} elektronů`), status);
    assert.ok(status.includes(`${(passed / elapsed).toFixed(1).replace('.', ',')} elektronů za sekundu od začátku`), status);
    assert.ok(await page.locator('#liveChart polyline').count() === 2);

    // Past its shortest span the time axis ends on a round tick, as the desktop's does.
    await samplesAfter(7000);
    const timeTicks = await page.$$eval('#liveChart .x-tick', (nodes) => nodes.map((n) => ({ text: n.textContent, x: Number(n.getAttribute('x')) })));
    const frameRight = await page.$eval('#liveChart rect[fill="none"]', (r) => Number(r.getAttribute('x')) + Number(r.getAttribute('width')));
    assert.equal(timeTicks.at(-1).text, '14');
    assert.equal(timeTicks.at(-1).x, frameRight);
    assert.equal(timeTicks[0].text, '0');

    // Each starts the chart anew: its points are the new measurement's only.
    const clearers = [
      ['the reset button', () => page.click('#resetButton')],
      ['a new voltage', async () => { await page.focus('#voltageBar'); await page.keyboard.press('ArrowLeft'); }],
      ['unticking and ticking the box', async () => {
        await page.click('#measureBox');
        // A frame without the box clears the measurement; the clock goes on to 0.1 s.
        await page.evaluate(() => window.kondrelaTest.advance(100));
        await page.waitForFunction(() => document.getElementById('liveStatus').textContent.startsWith('Zaškrtněte'));
        await page.click('#measureBox');
      }],
    ];
    for (const [name, clear] of clearers) {
      await samplesAfter(1000);
      assert.ok(await points(page, 'liveChart') >= 2, name);
      await clear();
      await samplesAfter(500);
      const status = await page.textContent('#liveStatus');
      assert.match(status, /^Čas 0,[56] s/, name);
      assert.ok(await points(page, 'liveChart') <= 2, name);
    }
    await close();
  });

  // On a high-density screen too, where the field's bitmap has more pixels
  // than the session's field.
  for (const ratio of [1, 2]) test(`tells the session's drift figures and a followed electron's, a click on the field following it (device ratio ${ratio})`, async () => {
    const { page, close } = await openPage('?seed=4&clock=manual', kWide, ratio);
    await page.keyboard.press('Control+m');
    await page.focus('#voltageBar');
    await page.keyboard.press('End');
    await page.click('#measureBox');
    await page.evaluate(() => window.kondrelaTest.advance(500));
    // The field may be shown scaled, its bitmap in screen pixels: click
    // where an electron well inside the field (921 logical pixels wide) is.
    const picked = await page.evaluate(() => {
      const box = document.getElementById('field').getBoundingClientRect();
      const scale = box.width / 921;
      let k = 90;
      while (window.kondrelaTest.electron(k).x < 10 || window.kondrelaTest.electron(k).x > 910) ++k;
      const { x, y } = window.kondrelaTest.electron(k);
      return { k, x: box.left + (x + 0.5) * scale, y: box.top + (y + 0.5) * scale };
    });
    await page.mouse.click(picked.x, picked.y);
    assert.equal(await page.evaluate(() => window.kondrelaTest.followedElectron), picked.k);
    const before = await page.textContent('#liveDrift');
    await page.evaluate(() => window.kondrelaTest.advance(2000));
    await page.waitForFunction((text) => document.getElementById('liveDrift').textContent !== text, before);
    const drift = await page.evaluate(() => window.kondrelaTest.driftFigures);
    const text = await page.textContent('#liveDrift');
    const shown = (value, decimals) =>
      new Intl.NumberFormat('cs-CZ', { minimumFractionDigits: decimals, maximumFractionDigits: decimals }).format(value);
    assert.ok(drift.driftSpeed > 0 && drift.pathSpeed > drift.driftSpeed, JSON.stringify(drift));
    for (const part of [`driftu ${shown(drift.driftSpeed, 1)} px/s`, `poměr ${shown(drift.ratio, 3)}`,
      `napočítaný ${shown(drift.countedCurrent, 1)}.`, 'Sledovaný elektron za '])
      assert.ok(text.includes(part), `${part} in ${text}`);
    await page.keyboard.press('Escape');
    await page.keyboard.press('Escape');
    assert.equal(await page.evaluate(() => window.kondrelaTest.followedElectron), 0);
    await close();
  });

  test('reports the page\'s pace in frames a second', async () => {
    const { page, close } = await openPage('?seed=1');
    await page.keyboard.press('Control+m');
    // The report counts from the last start. The page's first second runs
    // slower while the browser compiles the model's code at its best, and
    // the model slows rather than the pictures: stopped and started again
    // after it, the report tells the page's steady pace.
    await page.waitForFunction(() => kondrelaTest.framesRun >= 100, null, { timeout: 10_000 });
    await page.evaluate(() => {
      document.getElementById('runButton').click();
      document.getElementById('runButton').click();
    });
    await page.waitForFunction(() => kondrelaTest.measuring.paceReport?.seconds >= 1, null, { timeout: 10_000 });
    const { framesPerSecond: rate, seconds } = await page.evaluate(() => kondrelaTest.measuring.paceReport);
    // The time base never runs ahead of real time: at most a frame more than
    // 100 a second over the span; a busy machine may fall behind.
    assert.ok(rate > 50 && rate <= 100 + 1 / seconds, `rate ${rate}`);
    assert.match(await page.textContent('#livePace'), /snímků za sekundu|nestíhá/);
    await close();
  });
});

describe('characteristic', () => {
  const settings = { voltagesEdit: '0,50,100', speedsEdit: '1', runsSpin: 1, warmupSpin: 1, secondsSpin: 3, seedSpin: 5 };
  const toolArgs = ['--voltages', '0,50,100', '--speeds', '1', '--runs', '1', '--warmup', '1', '--seconds', '3', '--seed', '5'];
  let expected;
  before(() => { expected = toolCsv(toolArgs); });

  for (const workers of [1, 3]) {
    test(`on ${workers} worker(s): the CSV is kondrela-sweep's byte for byte`, async () => {
      const { page, errors, close } = await openPage(`?seed=1&workers=${workers}`);
      await fillSweep(page, settings);
      await runSweep(page);
      assert.equal(await page.getAttribute('#measuring', 'data-workers'), String(workers));
      assert.match(await page.textContent('#sweepStatus'), /^Hotovo za [\d.,]+ s \(nastavení: 3, běhů na každé: 1\)\.$/);
      assert.equal(await points(page, 'characteristicChart'), 3);
      const [csv] = await downloads(page, 'exportCsvButton', 1);
      assert.equal(csv.name, 'charakteristika.csv');
      assert.equal(readFileSync(csv.path).toString(), expected.toString());
      assert.ok(readFileSync(csv.path).equals(expected));
      assert.deepEqual(errors, []);
      await close();
    });
  }

  test('the chart downloads as SVG and PNG, both showing the points', async () => {
    const { page, close } = await openPage('?seed=1&workers=2');
    await fillSweep(page, { ...settings, voltagesEdit: '0:100:50', runsSpin: 2, secondsSpin: 2 });
    await runSweep(page);
    const files = await downloads(page, 'exportChartButton', 2);
    const svgFile = files.find((f) => f.name === 'charakteristika.svg');
    const pngFile = files.find((f) => f.name === 'charakteristika.png');
    assert.ok(svgFile && pngFile, files.map((f) => f.name).join(', '));

    // The SVG parses (in the browser's own XML parser) and holds the three points.
    const svgText = readFileSync(svgFile.path, 'utf8');
    const svg = await page.evaluate((text) => {
      const doc = new DOMParser().parseFromString(text, 'image/svg+xml');
      if (doc.querySelector('parsererror')) return null;
      const texts = [...doc.querySelectorAll('text')].map((t) => t.textContent);
      const circles = [...doc.querySelectorAll('circle.point')].map((c) => ({ x: Number(c.dataset.x), cx: Number(c.getAttribute('cx')), cy: Number(c.getAttribute('cy')) }));
      const [, , width, height] = doc.documentElement.getAttribute('viewBox').split(' ').map(Number);
      return { texts, circles, width, height, bars: doc.querySelectorAll('path.error-bar').length };
    }, svgText);
    assert.ok(svg, 'the SVG does not parse');
    assert.deepEqual(svg.circles.map((c) => c.x), [0, 50, 100]);
    for (const title of ['Proud v závislosti na napětí', 'napětí (V)', 'elektronů za sekundu (e/s)', 'rychlost 1'])
      assert.ok(svg.texts.includes(title), title);

    // The PNG: the chart at 1000 × 700 with the line's colour at every point.
    const png = readPng(pngFile.path);
    assert.deepEqual([png.width, png.height], [1000, 700]);
    const scale = png.width / svg.width;
    for (const { cx, cy } of svg.circles) {
      const x = Math.round(cx * scale);
      const y = Math.round(cy * scale);
      const at = 4 * (y * png.width + x);
      const [r, g, b] = png.rgba.subarray(at, at + 3);
      assert.ok(Math.abs(r - 31) < 40 && Math.abs(g - 119) < 40 && Math.abs(b - 180) < 40, `pixel at ${x},${y}: ${r},${g},${b}`);
    }
    await close();
  });

  const stoppers = [
    ['the cancel button', async (page) => {
      await page.click('#cancelButton');
      assert.match(await page.textContent('#sweepStatus'), /^Zrušeno; zůstávají body \d+ dokončených nastavení\.$/);
    }],
    ['closing the panel with Escape', (page) => page.keyboard.press('Escape')],
  ];
  for (const [name, stop] of stoppers) {
    test(`${name} mid-sweep leaves no worker running`, async () => {
      const { page, close } = await openPage('?seed=1&workers=2');
      await fillSweep(page, { voltagesEdit: '0:100:10', runsSpin: 2, secondsSpin: 30 });
      await page.click('#startButton');
      await page.waitForFunction(() => document.getElementById('progressBar').value > 0, null, { timeout: 30_000 });
      assert.equal(sweepWorkers(page).length, 2);
      const closed = sweepWorkers(page).map((worker) => new Promise((resolve) => worker.once('close', resolve)));
      await stop(page);
      await Promise.all(closed);
      assert.equal(sweepWorkers(page).length, 0);
      assert.equal(await page.evaluate(() => kondrelaTest.measuring.sweepRunning), false);
      await close();
    });
  }

  test('a failing worker stops the sweep with a message; the finished settings stay and can be saved', async () => {
    const { page, close } = await openPage('?seed=1&workers=1');
    await fillSweep(page, { voltagesEdit: '0:100:10', runsSpin: 1, warmupSpin: 0, secondsSpin: 1 });
    await page.click('#startButton');
    await page.waitForFunction(() => Number(document.getElementById('characteristicChart').dataset.points) >= 2, null, { timeout: 60_000 });
    const closed = sweepWorkers(page).map((worker) => new Promise((resolve) => worker.once('close', resolve)));
    // A message the worker does not know makes it throw, as any failure in it would.
    await page.evaluate(() => kondrelaTest.measuring.sweep.worker(0).postMessage({ type: 'nonsense' }));
    await page.waitForFunction(() => document.getElementById('sweepStatus').classList.contains('failed'), null, { timeout: 30_000 });
    const status = await page.textContent('#sweepStatus');
    assert.match(status, /^Výpočet selhal \(.*nonsense.*\); zůstávají body (\d+) dokončených nastavení\.$/);
    const kept = Number(/body (\d+) dokončených/.exec(status)[1]);
    assert.ok(kept >= 2 && kept < 11, status);
    assert.equal(await points(page, 'characteristicChart'), kept);
    await Promise.all(closed);
    assert.equal(sweepWorkers(page).length, 0);
    const [csv] = await downloads(page, 'exportCsvButton', 1);
    const lines = readFileSync(csv.path, 'utf8').trim().split('\n');
    assert.equal(lines[0], 'voltage,speed,run,seed,warmup,seconds,passed,electrons_per_second');
    assert.deepEqual(lines.slice(1).map((line) => Number(line.split(',')[0])), Array.from({ length: kept }, (_, n) => 10 * n));
    await close();
  });

  test('bad input is refused beside its field with the window\'s messages, and nothing runs', async () => {
    const { page, close } = await openPage('?seed=1');
    await page.keyboard.press('Control+m');
    await page.click('#characteristicTabButton');
    const cases = [
      ['voltagesEdit', '0:200:10', 'Napětí: zadejte celá čísla od 0 do 100, buď od:do:krok (např. 0:100:10), nebo oddělená čárkou (např. 0,50,100).'],
      ['voltagesEdit', '10,10', 'Napětí: zadejte celá čísla od 0 do 100, buď od:do:krok (např. 0:100:10), nebo oddělená čárkou (např. 0,50,100).'],
      ['voltagesEdit', '', 'Napětí: zadejte celá čísla od 0 do 100, buď od:do:krok (např. 0:100:10), nebo oddělená čárkou (např. 0,50,100).'],
      ['speedsEdit', '0:5:1', 'Rychlosti: zadejte celá čísla od 1 do 5, buď od:do:krok (např. 1:5:1), nebo oddělená čárkou (např. 1,3,5).'],
      ['speedsEdit', '1;2', 'Rychlosti: zadejte celá čísla od 1 do 5, buď od:do:krok (např. 1:5:1), nebo oddělená čárkou (např. 1,3,5).'],
      ['runsSpin', '101', 'Počet běhů: zadejte celé číslo od 1 do 100.'],
      ['runsSpin', '2.5', 'Počet běhů: zadejte celé číslo od 1 do 100.'],
      ['warmupSpin', '601', 'Zahřátí (s): zadejte celé číslo od 0 do 600.'],
      ['secondsSpin', '0', 'Doba měření (s): zadejte celé číslo od 1 do 3600.'],
      ['seedSpin', '2147483648', 'Semínko: zadejte celé číslo od 0 do 2147483647.'],
      ['seedSpin', '-1', 'Semínko: zadejte celé číslo od 0 do 2147483647.'],
    ];
    for (const [id, value, message] of cases) {
      const good = await page.inputValue(`#${id}`);
      await page.fill(`#${id}`, value);
      assert.equal(await page.textContent(`#${id}Error`), message, `${id} = "${value}"`);
      assert.equal(await page.getAttribute(`#${id}`, 'aria-invalid'), 'true');
      assert.equal(await page.isDisabled('#startButton'), true, `${id} = "${value}"`);
      await page.evaluate(() => kondrelaTest.measuring.startSweep());
      assert.equal(sweepWorkers(page).length, 0);
      await page.fill(`#${id}`, good);
      assert.equal(await page.textContent(`#${id}Error`), '');
      assert.equal(await page.isDisabled('#startButton'), false);
    }
    await close();
  });
});

// The web edition in headless Chromium: start-up, pace, every control by
// mouse and keyboard, accessible names, scaling, languages, bad input and
// offline use (the results against the desktop's: desktop-results.test.mjs).
//
// KONDRELA_WEB_URL: the built page's address (tests/web/run.sh serves it);
// KONDRELA_NATIVE_BUILD: the build folder holding tests/web's programs.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { join } from 'node:path';
import { describe, test } from 'node:test';
import { advance, browserOfTestFile, canvasPixels, text } from './window.mjs';

const baseUrl = process.env.KONDRELA_WEB_URL;
const nativeBuild = process.env.KONDRELA_NATIVE_BUILD;
assert.ok(baseUrl && nativeBuild, 'KONDRELA_WEB_URL and KONDRELA_NATIVE_BUILD must be set');

// The browser of this file and a fresh page of the window (window.mjs).
const { browser, openWindow } = browserOfTestFile(baseUrl);
const counts = (page) => page.evaluate(() => ({ frames: kondrelaTest.framesRun, ticks: kondrelaTest.clockTicks, ms: kondrelaTest.modelMs }));
const greenPixels = (pixels) => {
  let count = 0;
  for (let k = 0; k < pixels.length; k += 4) if (pixels[k + 1] > 100 && pixels[k] < 80 && pixels[k + 2] < 80) ++count;
  return count;
};

describe('start-up', () => {
  test('the page loads with the window, its controls and texts, and no errors', async () => {
    const { page, errors, close } = await openWindow('?seed=1');
    assert.equal(await page.title(), 'Kondrela kovů');
    for (const [id, expected] of [
      ['voltageCaption', 'napětí:'], ['voltageValue', '0 V'], ['speedValue', '1'], ['runButton', 'Stop'],
      ['regenerateButton', 'Generování'], ['timeValue', '0'], ['passedValue', '0'], ['rateValue', '0'],
      ['measureBox', 'Zapnout měření'], ['resetButton', 'Vynulovat'], ['teamLabel', 'tým Kondrely'],
    ])
      assert.equal((await text(page, id)).trim(), expected, id);
    // The form's geometry, at scale 1 in a viewport of the window's size.
    const box = await page.locator('#field').boundingBox();
    const face = await page.locator('#window').boundingBox();
    assert.deepEqual([box.x - face.x, box.y - face.y, box.width, box.height], [48, 40, 921, 521]);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'voltageBar');
    assert.deepEqual(errors, []);
    await close();
  });

  test('unknown and malformed parameters are ignored with a warning', async () => {
    const { page, errors, warnings, close } = await openWindow('?seed=12x&lang=fr&colour=red&clock=manual');
    assert.equal(warnings.filter((w) => w.startsWith('Kondrela: ignoring')).length, 3, warnings.join('\n'));
    assert.equal((await text(page, 'voltageCaption')).trim(), 'napětí:');
    await advance(page, 100);
    assert.equal((await counts(page)).frames, 10);
    assert.deepEqual(errors, []);
    await close();
  });

  // What only tests use stays out of a visitor's page and its workers: the
  // hook object, its module, the tests' build of the model, the sweep's
  // faults and the model worker's slower processor. The page with ?test=hooks
  // shows that the requests of the workers' imports are seen.
  const kTestOnly = ['test-hooks.js', 'kondrela-core-test.wasm', 'sweep-faults.js', 'model-worker-slowdown.js'];
  const kLoadedWith = [
    ['?seed=1', []],
    ['?seed=1&test=hooks', ['test-hooks.js', 'sweep-faults.js', 'model-worker-slowdown.js']],
  ];
  for (const [query, expected] of kLoadedWith) {
    test(`the page at ${query} loads ${expected.length === 0 ? 'no test hooks' : 'the test hooks but not the tests\' model'}, with its workers`, async () => {
      const context = await browser().newContext({ locale: 'cs-CZ', viewport: { width: 1700, height: 720 } });
      // Steps from the model worker: it has loaded, whatever it loads with it.
      await context.addInitScript(() => {
        window.Worker = class extends window.Worker {
          constructor(...args) {
            super(...args);
            this.addEventListener('message', ({ data }) => { if (data.type === 'steps') window.stepsFromWorker = true; });
          }
        };
      });
      const page = await context.newPage();
      const requested = [];
      page.on('request', (request) => requested.push(new URL(request.url()).pathname));
      await page.goto(new URL(query, baseUrl).href);
      await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
      assert.equal(await page.evaluate(() => typeof window.kondrelaTest), expected.length === 0 ? 'undefined' : 'object');
      await page.waitForFunction(() => window.stepsFromWorker === true, null, { timeout: 10_000 });
      await page.keyboard.press('Control+m');
      await page.click('#characteristicTabButton');
      for (const [id, value] of Object.entries({ voltagesEdit: '0,50', speedsEdit: '2', runsSpin: 1, warmupSpin: 0, secondsSpin: 1 }))
        await page.fill(`#${id}`, String(value));
      await page.click('#startButton');
      await page.waitForFunction(() => document.getElementById('sweepStatus').textContent.startsWith('Hotovo'), null, { timeout: 30_000 });
      assert.ok(requested.some((path) => path.endsWith('/core/kondrela-core.wasm')), requested.join('\n'));
      assert.ok(requested.some((path) => path.endsWith('/page/sweep-worker.js')), requested.join('\n'));
      const loaded = kTestOnly.filter((name) => requested.some((path) => path.endsWith(`/${name}`)));
      assert.deepEqual(loaded, expected, requested.join('\n'));
      await context.close();
    });
  }

  test('a browser without WebAssembly is told so in the page', async () => {
    const context = await browser().newContext({ locale: 'cs-CZ' });
    await context.addInitScript(() => { delete window.WebAssembly; });
    const { page, close } = await openWindow('?lang=en', { context });
    const message = page.locator('#message');
    assert.ok(await message.isVisible());
    assert.match(await message.textContent(), /WebAssembly/);
    assert.ok(await page.locator('#window').isHidden());
    await close();
    await context.close();
  });
});

describe('pace', () => {
  test('a manual time base runs 100 frames and 10 clock ticks a second, a tick after every tenth frame', async () => {
    const { page, close } = await openWindow('?seed=2&clock=manual');
    for (const [ms, frames, ticks] of [[5, 0, 0], [5, 1, 0], [89, 9, 0], [1, 10, 1], [900, 100, 10], [1000, 200, 20]]) {
      await advance(page, ms);
      const now = await counts(page);
      assert.deepEqual([now.frames, now.ticks], [frames, ticks], `after ${now.ms} ms`);
    }
    await close();
  });

  test('in real time the browser\'s displayed frames drive the time base', async () => {
    const { page, close } = await openWindow('?seed=3');
    await page.waitForFunction(() => kondrelaTest.modelMs >= 300);
    const running = await counts(page);
    assert.equal(running.frames, Math.floor(running.ms / 10));
    assert.equal(running.ticks, Math.floor(running.ms / 100));
    await close();
  });

  test('stopped, the clock ticks on and no frame runs; a start waits a whole frame interval', async () => {
    const { page, close } = await openWindow('?seed=3&clock=manual');
    await advance(page, 100);
    await page.click('#runButton');
    const stopped = await counts(page);
    await advance(page, 2003);
    const later = await counts(page);
    assert.equal(later.frames, stopped.frames);
    assert.equal(later.ticks - stopped.ticks, 20);
    await page.click('#runButton');
    await advance(page, 9);
    assert.equal((await counts(page)).frames, stopped.frames, 'not on the old grid at 2110 ms');
    await advance(page, 1);
    assert.equal((await counts(page)).frames, stopped.frames + 1);
    await close();
  });

  test('a hidden page passes no time and goes on where it stood', async () => {
    const { page, close } = await openWindow('?seed=4&clock=manual');
    await advance(page, 500);
    const setHidden = (hidden) => page.evaluate((isHidden) => {
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (isHidden ? 'hidden' : 'visible') });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    await setHidden(true);
    const hidden = await counts(page);
    await advance(page, 1500);
    assert.deepEqual(await counts(page), hidden);
    await setHidden(false);
    await advance(page, 300);
    const shown = await counts(page);
    assert.deepEqual([shown.ms - hidden.ms, shown.frames - hidden.frames, shown.ticks - hidden.ticks], [300, 30, 3]);
    await close();
  });

  test('a stall beyond the catch-up runs 250 ms of model time, the frames beyond it withheld', async () => {
    const { page, close } = await openWindow('?seed=4&clock=manual');
    await page.evaluate(() => kondrelaTest.stall(1000));
    assert.deepEqual(await counts(page), { frames: 25, ticks: 2, ms: 250 });
    await close();
  });

  // A computer too slow for 100 frames a second, its frames' cost simulated:
  // each displayed frame still shows a new model frame, its work stays within
  // half the display's interval (and the one frame that overran it), so the
  // pictures keep their rate while the model slows evenly and says so.
  test('frames slower than the display leaves room for: the model slows, never the pictures', async () => {
    const displayMs = 1000 / 60;
    for (const { cost, mostFrames, clockPerSecond } of [
      { cost: 3, mostFrames: 3, clockPerSecond: 1 },
      { cost: 6, mostFrames: 2, clockPerSecond: 1 },
      { cost: 25, mostFrames: 1, clockPerSecond: 10 / displayMs },
    ]) {
      const { page, close } = await openWindow('?seed=5&clock=manual');
      const run = await page.evaluate(([costMs, stepMs]) => {
        kondrelaTest.advance(1000);
        kondrelaTest.frameCost(costMs);
        const framesPerPicture = [];
        for (let picture = 0; picture < 400; ++picture) {
          const before = kondrelaTest.framesRun;
          kondrelaTest.stall(stepMs);
          framesPerPicture.push(kondrelaTest.framesRun - before);
        }
        return { framesPerPicture, interval: kondrelaTest.displayIntervalMs, pace: kondrelaTest.paceReport };
      }, [cost, displayMs]);
      const what = `a frame of ${cost} ms`;
      assert.ok(Math.abs(run.interval - displayMs) < 1e-9, what);
      const slowest = 1000 / (displayMs + run.interval / 2 + cost);
      const workMs = Math.max(...run.framesPerPicture) * cost;
      assert.ok(1000 / (displayMs + workMs) >= slowest, `${what}: ${workMs} ms of work for one picture`);
      assert.ok(Math.max(...run.framesPerPicture) <= mostFrames, what);
      if (clockPerSecond < 1) assert.ok(run.framesPerPicture.every((frames) => frames === 1), what);
      assert.ok(Math.abs(run.pace.clockSecondsPerSecond - clockPerSecond) < 0.01, `${what}: ${run.pace.clockSecondsPerSecond}`);
      assert.equal(run.pace.fallsBehind, clockPerSecond < 1, what);
      await close();
    }
  });

  // The model worker computes the frames ahead; the page takes those that
  // come next and computes the others itself. The same steps and controls on
  // a page with the worker (waiting for it between steps, so that most
  // frames come from it) and on one without show the same electrons and
  // readouts at every step: changes of the controls make the worker's frames
  // ahead outdated, and none of them may be shown.
  test('frames from the model worker show what frames computed on the page show', async () => {
    const withWorker = await openWindow('?seed=5&clock=manual&model=worker');
    const onPage = await openWindow('?seed=5&clock=manual');
    const both = [withWorker, onPage];
    const shown = (page) => page.evaluate(() => ({
      electrons: Array.from({ length: 180 }, (_, k) => kondrelaTest.electron(k + 1)),
      readouts: ['timeValue', 'passedValue', 'rateValue', 'voltageValue'].map((id) => document.getElementById(id).textContent),
      frames: kondrelaTest.framesRun,
    }));
    const onBoth = (act) => Promise.all(both.map(({ page }) => act(page)));
    // The worker is told of a change at once, and given the time to compute
    // ahead before the clock moves: it keeps at least 200 ms (22 steps) ahead
    // of the frame on screen, and no step below takes more than 150 ms.
    const step = async (ms) => {
      await withWorker.page.evaluate(() => kondrelaTest.syncModelWorker());
      await withWorker.page.waitForFunction(() => !kondrelaTest.settings.running
        || kondrelaTest.worker.queuedSteps + kondrelaTest.worker.stepsAhead >= 20);
      await onBoth((page) => advance(page, ms));
    };
    const actions = [
      ['steps', () => step(100)],
      ['a voltage', () => onBoth(async (page) => { await page.focus('#voltageBar'); await page.keyboard.press('End'); })],
      ['steps after it', () => step(100)],
      ['the measurement', () => onBoth((page) => page.locator('#measureBox').check())],
      ['a long step', () => step(150)],
      ['a stop', () => onBoth((page) => page.click('#runButton'))],
      ['stopped', () => step(300)],
      ['a start', () => onBoth((page) => page.click('#runButton'))],
      ['steps after the start', () => step(70)],
      ['slow motion', () => onBoth((page) => page.keyboard.press('s'))],
      ['slowed steps', () => step(200)],
    ];
    for (let round = 0; round < 3; ++round) {
      for (const [what, act] of actions) {
        await act();
        const [worker, page] = await Promise.all(both.map(({ page: p }) => shown(p)));
        assert.deepEqual(worker, page, `round ${round}, after ${what}`);
      }
    }
    const fromWorker = await withWorker.page.evaluate(() => kondrelaTest.worker);
    assert.ok(fromWorker.running, 'the worker ran throughout');
    const frames = await withWorker.page.evaluate(() => kondrelaTest.framesRun);
    assert.ok(fromWorker.stepsTaken > frames * 0.8, `steps from the worker: ${fromWorker.stepsTaken} for ${frames} frames`);
    assert.equal(await onPage.page.evaluate(() => kondrelaTest.worker), null, 'no worker with the manual clock alone');
    for (const { errors, close } of both) {
      assert.deepEqual(errors, []);
      await close();
    }
  });

  // A model worker that falls silent (here: told it runs on a processor a
  // million times slower, so its steps never leave) is given up after 2 s
  // of waiting, with a warning, and the page computes its frames again.
  test('a silent model worker is given up and the page computes its frames itself', async () => {
    const { page, warnings, errors, close } = await openWindow('?seed=2');
    await page.waitForFunction(() => kondrelaTest.worker?.stepsTaken > 50, null, { timeout: 20_000 });
    await page.evaluate(() => kondrelaTest.slowModelWorker(1e6));
    await page.waitForFunction(() => !kondrelaTest.worker.running, null, { timeout: 20_000 });
    const frames = await page.evaluate(() => kondrelaTest.framesRun);
    await page.waitForFunction((before) => kondrelaTest.framesRun > before + 50, frames, { timeout: 10_000 });
    assert.ok(warnings.some((text) => /model worker failed \(no frames for 2 s\)/.test(text)), warnings.join('\n'));
    assert.deepEqual(errors, []);
    await close();
  });

  // The same steps of the clock, frames withheld by late ones, on the desktop
  // window (web_reference_pace) and on the page: the same pace readout.
  test('the live tab\'s pace readout is the desktop\'s for the same steps', async () => {
    const groups = [[[100, 60]], [[300, 1]], [[1000, 1]], [[300, 20]], [[100, 50]]];
    const native = execFileSync(join(nativeBuild, 'tests/web/web_reference_pace'),
      groups.map((group) => group.map(([ms, count]) => `${ms}x${count}`).join(' ')).join(' / ').split(' '),
      { encoding: 'utf8', env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' } }).trim().split('\n');
    assert.equal(native.length, groups.length);
    assert.ok(native.some((line) => /nestíhá/.test(line)) && native.some((line) => /^Tempo animace/.test(line)), native.join('\n'));
    const { page, errors, close } = await openWindow('?seed=1&clock=manual');
    await page.keyboard.press('Control+m');
    for (const [index, group] of groups.entries()) {
      for (const [ms, count] of group)
        await page.evaluate(([step, times]) => { for (let n = 0; n < times; ++n) kondrelaTest.stall(step); }, [ms, count]);
      // The panel samples a few times a second on the page's own timer.
      await page.waitForFunction((expected) => document.getElementById('livePace').textContent === expected, native[index])
        .catch(async () => assert.equal(await text(page, 'livePace'), native[index], `after group ${index}`));
      assert.equal(await page.locator('#livePace.behind').count(), /nestíhá/.test(native[index]) ? 1 : 0);
    }
    assert.deepEqual(errors, []);
    await close();
  });
});

describe('controls', () => {
  // Each case acts on a fresh window at the manual time base and checks what
  // the desktop window shows after the same action.
  const cases = [
    ['voltage: Right arrow', async (p) => { await p.focus('#voltageBar'); await p.keyboard.press('ArrowRight'); }, { voltageValue: '1 V' }],
    ['voltage: End, then Left arrow', async (p) => { await p.focus('#voltageBar'); await p.keyboard.press('End'); await p.keyboard.press('ArrowLeft'); }, { voltageValue: '99 V' }],
    ['voltage: PageDown, Down raise; PageUp lowers', async (p) => {
      await p.focus('#voltageBar');
      for (const key of ['PageDown', 'PageDown', 'ArrowDown', 'PageUp']) await p.keyboard.press(key);
    }, { voltageValue: '2 V' }],
    ['voltage: End then Home', async (p) => { await p.focus('#voltageBar'); await p.keyboard.press('End'); await p.keyboard.press('Home'); }, { voltageValue: '0 V' }],
    ['voltage: a click on the right arrow', async (p) => { await p.click('#voltageBar .arrow.add'); }, { voltageValue: '1 V' }],
    ['voltage: a click in the groove right of the thumb', async (p) => {
      const bar = await p.locator('#voltageBar').boundingBox();
      await p.mouse.click(bar.x + 100, bar.y + bar.height / 2);
    }, { voltageValue: '1 V' }],
    ['voltage: the thumb dragged to the right end', async (p) => {
      const thumb = await p.locator('#voltageBar .thumb').boundingBox();
      await p.mouse.move(thumb.x + 5, thumb.y + 5);
      await p.mouse.down();
      await p.mouse.move(thumb.x + 200, thumb.y + 5, { steps: 5 });
      await p.mouse.up();
    }, { voltageValue: '100 V' }],
    ['voltage: the wheel turned down', async (p) => {
      const bar = await p.locator('#voltageBar').boundingBox();
      await p.mouse.move(bar.x + 60, bar.y + 10);
      await p.mouse.wheel(0, 100);
      await p.waitForFunction(() => document.getElementById('voltageValue').textContent === '1 V');
    }, { voltageValue: '1 V' }],
    ['speed: End', async (p) => { await p.focus('#speedBar'); await p.keyboard.press('End'); }, { speedValue: '5' }],
    ['speed: a click on the right arrow, then the left', async (p) => {
      await p.click('#speedBar .arrow.add'); await p.click('#speedBar .arrow.add'); await p.click('#speedBar .arrow.sub');
    }, { speedValue: '2' }],
    ['run button: a click stops', async (p) => { await p.click('#runButton'); }, { runButton: 'start', framesRun: false }],
    ['run button: Space stops, Return starts again', async (p) => {
      await p.focus('#runButton'); await p.keyboard.press('Space'); await p.keyboard.press('Enter');
    }, { runButton: 'stop', framesRun: true }],
    ['measure box: a click ticks it and the readouts follow', async (p) => {
      await p.focus('#voltageBar'); await p.keyboard.press('End'); await p.click('#measureBox');
    }, { measureBoxTicked: true, timeValue: '1,9' }],
    ['measure box: Space ticks it, Space again unticks it', async (p) => {
      await p.focus('#measureBox input'); await p.keyboard.press('Space'); await p.keyboard.press('Space');
    }, { measureBoxTicked: false, timeValue: '0' }],
  ];

  for (const [name, act, expected] of cases) {
    test(name, async () => {
      const { page, errors, close } = await openWindow('?seed=6&clock=manual');
      await advance(page, 100);
      await act(page);
      const before = await counts(page);
      await advance(page, 2000);
      const after = await counts(page);
      for (const [key, value] of Object.entries(expected)) {
        if (key === 'framesRun') assert.equal(after.frames > before.frames, value, 'frames run');
        else if (key === 'measureBoxTicked') assert.equal(await page.isChecked('#measureBox input'), value);
        else assert.equal(await text(page, key), value, key);
      }
      assert.equal(after.ticks - before.ticks, 20, 'the clock ticks whether frames run or not');
      assert.deepEqual(errors, []);
      await close();
    });
  }

  test('a voltage puts signs on both electrodes, sized with it; 0 V takes them away', async () => {
    const { page, close } = await openWindow('?seed=6&clock=manual');
    assert.equal(greenPixels(await canvasPixels(page, 'positiveElectrode')), 0);
    await page.focus('#voltageBar');
    await page.keyboard.press('ArrowRight');
    const small = [greenPixels(await canvasPixels(page, 'positiveElectrode')), greenPixels(await canvasPixels(page, 'negativeElectrode'))];
    await page.keyboard.press('End');
    const large = [greenPixels(await canvasPixels(page, 'positiveElectrode')), greenPixels(await canvasPixels(page, 'negativeElectrode'))];
    assert.ok(small[0] > 0 && small[1] > 0, `${small}`);
    assert.ok(large[0] > small[0] && large[1] > small[1], `${small} then ${large}`);
    await page.keyboard.press('Home');
    assert.equal(greenPixels(await canvasPixels(page, 'negativeElectrode')), 0);
    await close();
  });

  test('regeneration shows a new piece of metal at once, also while stopped', async () => {
    const { page, close } = await openWindow('?seed=6&clock=manual');
    await advance(page, 100);
    await page.click('#runButton');
    const before = await canvasPixels(page, 'field');
    await advance(page, 500);
    assert.deepEqual(await canvasPixels(page, 'field'), before, 'stopped: the field stands');
    await page.focus('#regenerateButton');
    await page.keyboard.press('Enter');
    assert.notDeepEqual(await canvasPixels(page, 'field'), before);
    await close();
  });

  test('the reset button starts the measurement again', async () => {
    const { page, close } = await openWindow('?seed=6&clock=manual');
    await page.focus('#voltageBar');
    await page.keyboard.press('End');
    await page.click('#measureBox');
    await advance(page, 3000);
    assert.notEqual(await text(page, 'timeValue'), '0');
    await page.click('#resetButton');
    assert.equal(await text(page, 'timeValue'), '0');
    assert.equal(await text(page, 'passedValue'), '0');
    assert.equal(await text(page, 'rateValue'), '0');
    // A frame shows the clock as it stands; the second's last tick follows
    // its last frame.
    await advance(page, 1000);
    assert.equal(await text(page, 'timeValue'), '0,9');
    await close();
  });

  test('Tab goes through the controls in the desktop window\'s order', async () => {
    const { page, close } = await openWindow('?seed=6&clock=manual');
    const order = [await page.evaluate(() => document.activeElement.id)];
    for (let k = 0; k < 5; ++k) {
      await page.keyboard.press('Tab');
      order.push(await page.evaluate(() => document.activeElement.id || document.activeElement.closest('[id]').id));
    }
    assert.deepEqual(order, ['voltageBar', 'runButton', 'regenerateButton', 'speedBar', 'measureBox', 'resetButton']);
    await close();
  });
});

describe('accessibility', () => {
  for (const [language, names] of [
    ['cs', { voltage: 'Napětí', speed: 'Rychlost elektronů', run: 'Stop', regenerate: 'Generování', reset: 'Vynulovat', box: 'Zapnout měření', field: 'Kus kovu', negative: 'Záporná elektroda', positive: 'Kladná elektroda' }],
    ['en', { voltage: 'Voltage', speed: 'Electron speed', run: 'Stop', regenerate: 'Generate', reset: 'Reset', box: 'Measure current', field: 'Piece of metal', negative: 'Negative electrode', positive: 'Positive electrode' }],
  ]) {
    test(`roles, names and values (${language})`, async () => {
      const { page, close } = await openWindow(`?seed=6&clock=manual&lang=${language}`);
      const voltage = page.getByRole('slider', { name: names.voltage, exact: true });
      assert.equal(await voltage.getAttribute('aria-valuenow'), '0');
      assert.equal(await voltage.getAttribute('aria-valuetext'), '0 V');
      assert.deepEqual([await voltage.getAttribute('aria-valuemin'), await voltage.getAttribute('aria-valuemax')], ['0', '100']);
      const speed = page.getByRole('slider', { name: names.speed, exact: true });
      assert.deepEqual([await speed.getAttribute('aria-valuemin'), await speed.getAttribute('aria-valuemax'), await speed.getAttribute('aria-valuetext')], ['1', '5', '1']);
      for (const name of [names.run, names.regenerate, names.reset])
        assert.equal(await page.getByRole('button', { name, exact: true }).count(), 1, name);
      assert.equal(await page.getByRole('checkbox', { name: names.box, exact: true }).count(), 1);
      for (const name of [names.field, names.negative, names.positive])
        assert.equal(await page.getByRole('img', { name, exact: true }).count(), 1, name);
      await voltage.focus();
      await page.keyboard.press('ArrowRight');
      assert.equal(await voltage.getAttribute('aria-valuetext'), '1 V');
      // The pictures end with the voltage; the field goes on with the scene in words.
      const describedBy = (name) => page.getByRole('img', { name, exact: true }).getAttribute('aria-description');
      assert.match(await describedBy(names.positive), language === 'cs' ? /Napětí 1 V\.$/ : /Voltage 1 V\.$/);
      assert.match(await describedBy(names.field), language === 'cs' ? /Napětí 1 V\. V kovu kmitá 180 atomů/
        : /Voltage 1 V\. The metal has 180 vibrating atoms/);
      await close();
    });
  }

  test('English texts come from the translations', async () => {
    const { page, close } = await openWindow('?seed=6&clock=manual&lang=en', { locale: 'en-GB' });
    for (const [id, expected] of [['voltageCaption', 'voltage:'], ['speedCaptionTop', 'Electron'], ['speedCaptionBottom', 'speed:'],
      ['measureBox', 'Measure current'], ['resetButton', 'Reset'], ['regenerateButton', 'Generate'], ['passedCaption', 'electrons passed:']])
      assert.equal((await text(page, id)).trim(), expected, id);
    await page.click('#runButton');
    assert.equal(await text(page, 'runButton'), 'start');
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
    await close();
  });
});

describe('scaling', () => {
  for (const viewport of [{ width: 1600, height: 900 }, { width: 640, height: 800 }]) {
    test(`the window fits a ${viewport.width} × ${viewport.height} viewport in proportion, centred`, async () => {
      const { page, close } = await openWindow('?seed=6&clock=manual', { viewport });
      const face = await page.locator('#window').boundingBox();
      const stage = await page.locator('#stage').boundingBox();
      const scale = Math.min(stage.width / 1014, stage.height / 631);
      assert.ok(Math.abs(face.width - 1014 * scale) < 0.5 && Math.abs(face.height - 631 * scale) < 0.5, JSON.stringify(face));
      assert.ok(Math.abs(face.x - stage.x - (stage.width - face.width) / 2) < 0.5);
      assert.ok(Math.abs(face.y - stage.y - (stage.height - face.height) / 2) < 0.5);
      const full = await page.getByRole('button', { name: 'Celá obrazovka' }).boundingBox();
      assert.ok(full.y + full.height <= face.y || full.x >= face.x + face.width, 'the full-screen button lies outside the face');
      assert.equal(await page.$eval('#field', (canvas) => getComputedStyle(canvas).imageRendering), 'pixelated');
      // Clicks land on the control under the pointer at any scale.
      const arrow = await page.locator('#voltageBar .arrow.add').boundingBox();
      await page.mouse.click(arrow.x + arrow.width / 2, arrow.y + arrow.height / 2);
      assert.equal(await text(page, 'voltageValue'), '1 V');
      await close();
    });
  }
});

describe('offline', () => {
  test('after one visit a reload works with the network cut', async () => {
    const context = await browser().newContext({ locale: 'cs-CZ' });
    const first = await openWindow('?seed=6', { context });
    await first.page.evaluate(() => navigator.serviceWorker.ready);
    // The worker takes the page over at once; the reload below must come from it.
    await first.page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 15000 });
    await context.setOffline(true);
    await first.page.reload();
    await first.page.waitForFunction(() => document.documentElement.dataset.ready === 'true', null, { timeout: 15000 });
    assert.ok(await first.page.locator('#field').isVisible());
    assert.equal(await first.page.evaluate(() => navigator.serviceWorker.controller !== null), true);
    await context.close();
  });
});

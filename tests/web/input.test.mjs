// Pointer, keyboard and touch on the page against the desktop window: after
// each action, which control has the focus and what the window shows. The
// `desktop` column says what the desktop program does for the same action
// (tried on it: the arrow keys on the buttons, Return and Space on the box, a
// click on the field, an arrow held down); where it has no such thing, it
// says so.
//
// Time: ?clock=manual moves the model only on advance(); the controls' own
// timers (an arrow held down, a long touch) run on Playwright's fake clock,
// paused, and move only on hold().
//
// KONDRELA_WEB_URL: the built page's address (tests/web/run.sh serves it).

import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { launchBrowser } from './browser.mjs';
import { readPng } from './png.mjs';
import { watchPolicy } from './policy.mjs';

const baseUrl = process.env.KONDRELA_WEB_URL;
assert.ok(baseUrl, 'KONDRELA_WEB_URL must be set');

const kWindowSize = { width: 1014, height: 663 };
const kSmall = { width: 800, height: 520 };
const kWide = { width: 1800, height: 760 };

let browser;
before(async () => {
  browser = await launchBrowser();
});
after(async () => browser?.close());

async function openWindow({ viewport = kWindowSize, touch = false, locale = 'cs-CZ' } = {}) {
  const context = await browser.newContext({ viewport, locale, hasTouch: touch });
  const page = await context.newPage();
  const policyViolations = await watchPolicy(context, page);
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('console', (message) => { if (message.type() === 'error') errors.push(message.text()); });
  await page.clock.install();
  await page.goto(new URL('?seed=6&clock=manual', baseUrl).href);
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
  await page.clock.pauseAt(Date.now() + 1000);
  const cdp = touch ? await context.newCDPSession(page) : null;
  // Closing fails on any breach of the server's Content-Security-Policy.
  const close = async () => {
    assert.deepEqual(await policyViolations(), [], 'Content-Security-Policy violations');
    await context.close();
  };
  return { page, cdp, errors, close };
}

// The control that has the focus, by its id in the window ('body' if none).
const focused = (page) => page.evaluate(() => {
  const active = document.activeElement;
  if (!active || active === document.body) return 'body';
  return active.id || active.closest('[id]')?.id || active.tagName;
});
const advance = (page, ms) => page.evaluate((time) => window.kondrelaTest.advance(time), ms);
const hold = (page, ms) => page.clock.runFor(ms);
const centre = async (page, selector, dx = 0, dy = 0) => {
  const box = await page.locator(selector).boundingBox();
  return { x: box.x + box.width / 2 + dx, y: box.y + box.height / 2 + dy };
};

// Keys pressed one after another.
const keys = (...names) => async ({ page }) => { for (const name of names) await page.keyboard.press(name); };
const click = (selector, options) => async ({ page }) => page.click(selector, options);
const mouseHold = (selector, ms) => async ({ page }) => {
  const at = await centre(page, selector);
  await page.mouse.move(at.x, at.y);
  await page.mouse.down();
  await hold(page, ms);
  await page.mouse.up();
};

// A finger put down at `from` (a selector and an offset), held for ms of
// the controls' clock, moved to `to` if given, lifted there.
const touchHold = (from, ms, to = null) => async ({ page, cdp }) => {
  const start = await centre(page, ...from);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: start.x, y: start.y }] });
  await hold(page, ms);
  if (to) {
    const end = await centre(page, ...to);
    for (let k = 1; k <= 5; ++k)
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [{ x: start.x + ((end.x - start.x) * k) / 5, y: start.y + ((end.y - start.y) * k) / 5 }] });
  }
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await hold(page, 50);
};
const tap = (...from) => touchHold(from, 0);

const kField = ['#field', -200, -100];

async function windowState(page) {
  return page.evaluate(() => ({
    voltageValue: document.getElementById('voltageValue').textContent,
    speedValue: document.getElementById('speedValue').textContent,
    runButton: document.getElementById('runButton').textContent,
    measureBoxTicked: document.querySelector('#measureBox input').checked,
    menuShown: !document.getElementById('windowContextMenu').hidden,
    panelShown: !document.getElementById('measuring').hidden,
  }));
}

// [name, { touch, viewport }, action, focus after, state after (what is
// given), what the desktop does]
const cases = [
  // The focus through pointer actions on the field and the background.
  ['a click on the field, then Right', {}, async (t) => { await click('#field')(t); await keys('ArrowRight')(t); },
    'voltageBar', { voltageValue: '1 V' }, 'the same: the bar keeps the focus and Right raises the voltage'],
  ['a click on a caption and on the background, then Right', {},
    async (t) => { await click('#voltageCaption')(t); await t.page.mouse.click(700, 600); await keys('ArrowRight')(t); },
    'voltageBar', { voltageValue: '1 V' }, 'the same'],
  ['a click on Stop, then on the field', {}, async (t) => { await click('#runButton')(t); await click('#field')(t); },
    'runButton', { runButton: 'start' }, 'the same: a click gives a button the focus, the field takes none'],
  ['a click on the speed bar\'s right arrow, then the field, then Right', {},
    async (t) => { await click('#speedBar .arrow.add')(t); await click('#field')(t); await keys('ArrowRight')(t); },
    'speedBar', { speedValue: '3' }, 'the same'],

  // The context menu and the measuring panel give the focus back.
  ['the right button on the field, then Escape', {}, async (t) => { await click('#field', { button: 'right' })(t); await keys('Escape')(t); },
    'voltageBar', { menuShown: false }, 'the same'],
  ['the right button on the field, then a click on the field', {},
    async (t) => { await click('#field', { button: 'right' })(t); await click('#field')(t); },
    'voltageBar', { menuShown: false }, 'the same'],
  ['the right button on Stop opens the menu; Escape', {}, async (t) => { await click('#runButton', { button: 'right' })(t); await keys('Escape')(t); },
    'runButton', { menuShown: false, runButton: 'Stop' },
    'the same: any mouse button gives a control the focus, and the buttons and bars pass the request on to the window\'s menu'],
  ['the right button on the speed bar opens the menu; Escape', {}, async (t) => { await click('#speedBar', { button: 'right' })(t); await keys('Escape')(t); },
    'speedBar', { menuShown: false, speedValue: '1' }, 'the same'],
  ['the context-menu key on Generate, the menu item, then × of the panel', {},
    async (t) => { await t.page.focus('#regenerateButton'); await keys('ContextMenu', 'Enter')(t); await click('#measuringClose')(t); },
    'regenerateButton', { panelShown: false }, 'the measuring window closes and the form\'s focus is where it was'],
  ['Ctrl+M on Reset, then Escape in the panel', {},
    async (t) => { await t.page.focus('#resetButton'); await keys('Control+m', 'Escape')(t); },
    'resetButton', { panelShown: false }, 'the same'],
  ['the panel beside the window: a click on its background, then Escape', { viewport: kWide },
    async (t) => { await keys('Control+m')(t); await t.page.mouse.click(1700, 700); await keys('Escape')(t); },
    'voltageBar', { panelShown: false }, 'the measuring window is a window of its own'],
  ['the panel beside the window leaves the window usable', { viewport: kWide },
    async (t) => { await keys('Control+m')(t); await click('#runButton')(t); },
    'runButton', { panelShown: true, runButton: 'start' }, 'the same: both windows take clicks'],

  // The full-screen button gives the focus back at once.
  ['a click on Stop, on the full-screen button, then Space', {},
    async (t) => { await click('#runButton')(t); await click('#fullscreen')(t); await keys('Space')(t); },
    'runButton', { runButton: 'stop' }, 'no such button'],
  ['Tab from Reset reaches the full-screen button; Return gives the focus back', {},
    async (t) => { await t.page.focus('#resetButton'); await keys('Tab')(t); t.seen = await focused(t.page); await keys('Enter')(t); },
    'resetButton', {}, 'Tab from Reset wraps to the voltage bar; no such button'],
  ['Shift+Tab from the voltage bar does not reach the full-screen button', {},
    async (t) => { await keys('Shift+Tab')(t); },
    'body', {}, 'Shift+Tab wraps to Reset; here the focus leaves for the browser'],

  // The keys of each control.
  ['Return on the measure box', {}, async (t) => { await t.page.focus('#measureBox input'); await keys('Enter')(t); },
    'measureBox', { measureBoxTicked: false }, 'the same: Return does not tick it'],
  ['Space on the measure box', {}, async (t) => { await t.page.focus('#measureBox input'); await keys('Space')(t); },
    'measureBox', { measureBoxTicked: true }, 'the same'],
  ['Return on Stop', {}, async (t) => { await t.page.focus('#runButton'); await keys('Enter')(t); },
    'runButton', { runButton: 'start' }, 'the same'],
  ['Right on Stop, Right on Generate, Right on the speed bar', {}, async (t) => { await t.page.focus('#runButton'); await keys('ArrowRight', 'ArrowRight', 'ArrowRight')(t); },
    'speedBar', { speedValue: '2' }, 'the same: Right moves to the next control in the tab order'],
  ['Left on the measure box, then Right on the speed bar', {}, async (t) => { await t.page.focus('#measureBox input'); await keys('ArrowLeft', 'ArrowRight')(t); },
    'speedBar', { speedValue: '2', measureBoxTicked: false }, 'the same: Left moves to the previous control'],
  ['Up on Generate, Up on Stop, Right on the voltage bar', {}, async (t) => { await t.page.focus('#regenerateButton'); await keys('ArrowUp', 'ArrowUp', 'ArrowRight')(t); },
    'voltageBar', { voltageValue: '1 V' }, 'the same: Up moves to the previous control'],
  ['Down on the measure box, Down on Reset (wraps), Right', {}, async (t) => { await t.page.focus('#measureBox input'); await keys('ArrowDown', 'ArrowDown', 'ArrowRight')(t); },
    'voltageBar', { voltageValue: '1 V' }, 'the same: Down moves to the next control, from the last to the first'],
  ['Left on the voltage bar lowers it, it moves no focus', {}, keys('End', 'ArrowLeft'),
    'voltageBar', { voltageValue: '99 V' }, 'the same'],

  // A bar's arrow held down with the mouse.
  ['the voltage bar\'s right arrow held 450 ms', {}, mouseHold('#voltageBar .arrow.add', 450),
    'voltageBar', { voltageValue: '1 V' }, 'the same: the first repeat comes after 500 ms'],
  ['the voltage bar\'s right arrow held 1000 ms', {}, mouseHold('#voltageBar .arrow.add', 1000),
    'voltageBar', { voltageValue: '12 V' }, 'the same: one step, then one every 50 ms from 500 ms on (12 in a second)'],
  ['the voltage bar\'s right arrow held, the mouse moved off it', {}, async ({ page }) => {
    const at = await centre(page, '#voltageBar .arrow.add');
    await page.mouse.move(at.x, at.y);
    await page.mouse.down();
    await page.mouse.move(at.x, at.y + 60);
    await hold(page, 1000);
    await page.mouse.up();
  }, 'voltageBar', { voltageValue: '1 V' }, 'the same: the arrow repeats only while the pointer is on it'],

  // Touch: a long touch on each control acts as the mouse held down; only
  // the field and the background open the menu.
  ['a tap on Stop', { touch: true }, tap('#runButton'), 'runButton', { runButton: 'start', menuShown: false }, 'the same'],
  ['a long touch on Stop', { touch: true }, touchHold(['#runButton'], 1000), 'runButton', { runButton: 'start', menuShown: false },
    'the same: lifting the finger clicks'],
  ['a long touch on Generate', { touch: true }, touchHold(['#regenerateButton'], 1000), 'regenerateButton', { menuShown: false }, 'the same'],
  ['a long touch on Reset', { touch: true }, touchHold(['#resetButton'], 1000), 'resetButton', { menuShown: false }, 'the same'],
  ['a long touch on the measure box', { touch: true }, touchHold(['#measureBox'], 1000), 'measureBox', { measureBoxTicked: true, menuShown: false },
    'the same'],
  ['a long touch on the voltage bar\'s right arrow', { touch: true }, touchHold(['#voltageBar .arrow.add'], 1000), 'voltageBar',
    { voltageValue: '12 V', menuShown: false }, 'as the mouse held down: 12 steps in a second'],
  ['a long touch on the speed bar\'s left arrow', { touch: true }, touchHold(['#speedBar .arrow.sub'], 1000), 'speedBar',
    { speedValue: '1', menuShown: false }, 'the same'],
  ['a long touch on the voltage bar\'s thumb', { touch: true }, touchHold(['#voltageBar .thumb'], 1000), 'voltageBar',
    { voltageValue: '0 V', menuShown: false }, 'the same: the thumb is held, nothing changes'],
  ['a touch on Stop slid onto the field and lifted there', { touch: true }, touchHold(['#runButton'], 1000, kField), 'runButton',
    { runButton: 'Stop', menuShown: false }, 'the same: the press belongs to the button, released off it it does not click'],
  ['a touch on the voltage bar\'s thumb slid to the right', { touch: true }, touchHold(['#voltageBar .thumb'], 700, ['#voltageBar', 100, 0]), 'voltageBar',
    { voltageValue: '100 V', menuShown: false }, 'the same: the thumb follows the finger'],
  ['a tap on the field', { touch: true }, tap(...kField), 'voltageBar', { menuShown: false }, 'the same'],
  ['a long touch on the field', { touch: true }, touchHold(kField, 1000), 'openMeasuring', { menuShown: true },
    'no menu on a long touch'],
  ['a long touch on a caption', { touch: true }, touchHold(['#voltageCaption'], 1000), 'openMeasuring', { menuShown: true },
    'no menu on a long touch'],
  ['a long touch on the field, then Escape', { touch: true }, async (t) => { await touchHold(kField, 1000)(t); await keys('Escape')(t); },
    'voltageBar', { menuShown: false }, 'no menu on a long touch'],
];

describe('input cases', () => {
  for (const [name, options, act, focus, state, desktop] of cases) {
    test(`${name} (desktop: ${desktop})`, async () => {
      const { page, cdp, errors, close } = await openWindow(options);
      await advance(page, 100);
      assert.equal(await focused(page), 'voltageBar', 'the focus starts on the voltage bar');
      const context = { page, cdp };
      await act(context);
      assert.equal(await focused(page), focus, 'focus');
      const shown = await windowState(page);
      for (const [key, value] of Object.entries(state)) assert.equal(shown[key], value, key);
      if (context.seen) assert.equal(context.seen, 'fullscreen');
      assert.deepEqual(errors, []);
      await close();
    });
  }
});

describe('the measuring panel over the window', () => {
  test('keeps the focus until it closes; the hidden controls take no key and no press', async () => {
    const { page, errors, close } = await openWindow({ viewport: kSmall });
    await page.keyboard.press('Control+m');
    assert.equal(await page.getAttribute('#measuring', 'data-placement'), 'over');
    const inWindow = () => page.evaluate(() => {
      const active = document.activeElement;
      return document.getElementById('window').contains(active) || document.getElementById('toolbar').contains(active);
    });
    for (const key of ['Tab', 'Shift+Tab']) {
      for (let k = 0; k < 25; ++k) {
        await page.keyboard.press(key);
        assert.equal(await inWindow(), false, `${key} × ${k + 1} reached ${await focused(page)}`);
      }
    }
    // Space from the panel's own background, and a press on the window's
    // margin beside the panel, on the box and the run button, reach nothing.
    const panel = await page.locator('#measuring').boundingBox();
    await page.mouse.click(panel.x + 3, panel.y + panel.height - 3);
    assert.equal(await focused(page), 'measuring');
    await page.keyboard.press('Space');
    const box = await centre(page, '#measureBox input');
    await page.mouse.click(box.x, box.y);
    await page.mouse.click(...Object.values(await centre(page, '#runButton')));
    const state = await windowState(page);
    assert.equal(state.measureBoxTicked, false, 'the hidden box');
    assert.equal(state.runButton, 'Stop', 'the hidden button');
    assert.equal(state.panelShown, true);

    await page.keyboard.press('Escape');
    assert.equal(await focused(page), 'voltageBar');
    await page.keyboard.press('Tab');
    assert.equal(await focused(page), 'runButton', 'the window takes the keys again');
    assert.deepEqual(errors, []);
    await close();
  });
});

describe('the decimal separator', () => {
  test('is read again when the browser\'s language changes; the next readout shows it', async () => {
    const { page, close } = await openWindow();
    await page.focus('#voltageBar');
    await page.keyboard.press('End');
    await page.click('#measureBox');
    await advance(page, 2000);
    assert.equal(await page.textContent('#timeValue'), '1,9');
    await page.evaluate(() => {
      Object.defineProperty(Navigator.prototype, 'language', { get: () => 'en-GB', configurable: true });
      window.dispatchEvent(new Event('languagechange'));
    });
    assert.equal(await page.textContent('#timeValue'), '1,9', 'as on the desktop, the readout changes with the next frame');
    await advance(page, 1000);
    assert.equal(await page.textContent('#timeValue'), '2.9');
    await close();
  });
});

// A PNG's text fields: tEXt as Latin-1, iTXt (uncompressed) as UTF-8.
function pngTexts(file) {
  const texts = {};
  for (let offset = 8; offset < file.length;) {
    const length = file.readUInt32BE(offset);
    const type = file.toString('latin1', offset + 4, offset + 8);
    const body = file.subarray(offset + 8, offset + 8 + length);
    const keyEnd = body.indexOf(0);
    if (type === 'tEXt') texts[body.toString('latin1', 0, keyEnd)] = body.toString('latin1', keyEnd + 1);
    if (type === 'iTXt') texts[body.toString('latin1', 0, keyEnd)] = body.subarray(keyEnd + 5).toString('utf8');
    offset += 12 + length;
  }
  return texts;
}

describe('the picture of the window', () => {
  test('Ctrl+S and the menu\'s entry download the window at the screen\'s pixels with its settings', async () => {
    const context = await browser.newContext({ viewport: kWindowSize, locale: 'cs-CZ', deviceScaleFactor: 2, acceptDownloads: true });
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await page.goto(new URL('?seed=6&clock=manual&voltage=60&measure=1&follow=12', baseUrl).href);
    await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
    await advance(page, 1500);
    const scratch = mkdtempSync(join(tmpdir(), 'kondrela-picture-'));
    const downloaded = async (action) => {
      const [download] = await Promise.all([page.waitForEvent('download'), action()]);
      const path = join(scratch, download.suggestedFilename());
      await download.saveAs(path);
      return { name: download.suggestedFilename(), path };
    };
    const shown = await page.evaluate(() => {
      const box = document.getElementById('window').getBoundingClientRect();
      const day = new Date();
      const pad = (n) => String(n).padStart(2, '0');
      return {
        width: Math.round(box.width * devicePixelRatio), height: Math.round(box.height * devicePixelRatio),
        pictures: [...document.querySelectorAll('#window canvas')].map((canvas) => {
          const at = canvas.getBoundingClientRect();
          return { name: canvas.id, x: Math.round((at.left - box.left) * devicePixelRatio), y: Math.round((at.top - box.top) * devicePixelRatio),
            width: canvas.width, height: canvas.height };
        }),
        date: `${day.getFullYear()}-${pad(day.getMonth() + 1)}-${pad(day.getDate())}`,
        time: document.getElementById('timeValue').textContent,
        passed: document.getElementById('passedValue').textContent,
      };
    });
    assert.ok(shown.width > 1000, `${shown.width}: at the screen's pixels, twice the face's`);

    const byKey = await downloaded(() => page.keyboard.press('Control+s'));
    assert.equal(byKey.name, `kondrela-60V-e12-${shown.date}.png`);
    const picture = readPng(byKey.path);
    assert.deepEqual([picture.width, picture.height], [shown.width, shown.height]);
    // Against the browser's own picture of the window: the field and the
    // electrode panels exactly, the rest (controls and texts drawn again)
    // nearly everywhere.
    const screenshotPath = join(scratch, 'screen.png');
    await page.locator('#window').screenshot({ path: screenshotPath });
    const screen = readPng(screenshotPath);
    assert.deepEqual([screen.width, screen.height], [picture.width, picture.height]);
    const same = (x, y) => [0, 1, 2].every((c) => picture.rgba[(y * picture.width + x) * 4 + c] === screen.rgba[(y * screen.width + x) * 4 + c]);
    for (const { name, x: left, y: top, width, height } of shown.pictures) {
      let differing = 0;
      for (let y = top; y < top + height; ++y)
        for (let x = left; x < left + width; ++x) if (!same(x, y)) ++differing;
      assert.equal(differing, 0, `${name} as shown, pixel for pixel`);
    }
    let equal = 0;
    for (let y = 0; y < picture.height; ++y)
      for (let x = 0; x < picture.width; ++x) if (same(x, y)) ++equal;
    assert.ok(equal / (picture.width * picture.height) > 0.97, `${equal / (picture.width * picture.height)} of the pixels as shown`);
    const texts = pngTexts(readFileSync(byKey.path));
    assert.equal(texts.Voltage, '60 V');
    assert.equal(texts.Speed, '1');
    assert.equal(texts.Measuring, 'on');
    assert.equal(texts['Followed electron'], '12');
    assert.equal(texts['Creation Time'], shown.date);
    assert.equal(texts.Time, shown.time);
    assert.equal(texts['Electrons passed'], shown.passed);
    assert.match(texts.Software, /^Kondrela/);

    await page.click('#field', { button: 'right' });
    const byEntry = await downloaded(() => page.click('#saveWindowPicture'));
    assert.equal(byEntry.name, byKey.name);
    assert.equal(await page.isHidden('#windowContextMenu'), true);
    assert.deepEqual(errors, []);
    rmSync(scratch, { recursive: true, force: true });
    await context.close();
  });
});

// The page's keys are those of the one list (session/key_list.h, KeyList of
// the module's constants): every key the page acts on (and so keeps from the
// browser) is listed, and every listed key acts.
describe('the list of keys', () => {
  const keyList = (page) => page.evaluate(async () => (await import(new URL('core/kondrela-core.js', location.href))).KeyList);

  test('F1 opens it in the page\'s language, the browser\'s help stays shut; so does the menu\'s entry', async () => {
    const { page, errors, close } = await openWindow({ locale: 'de-DE' });
    await page.evaluate(() => {
      window.f1Prevented = [];
      window.addEventListener('keydown', (event) => { if (event.code === 'F1') window.f1Prevented.push(event.defaultPrevented); });
    });
    await page.keyboard.press('F1');
    assert.deepEqual(await page.evaluate(() => window.f1Prevented), [true], 'F1 kept from the browser');
    const shown = () => page.evaluate(() => {
      const dialog = document.getElementById('keyListDialog');
      return {
        open: dialog.open,
        title: document.getElementById('keyListTitle').textContent,
        labelled: dialog.getAttribute('aria-labelledby'),
        rows: [...dialog.querySelectorAll('tr')].map((row) => [row.querySelector('th').textContent, row.querySelector('td').textContent]),
      };
    });
    const list = await shown();
    assert.equal(list.open, true);
    assert.equal(list.title, 'Tasten, Maus und Berührung');
    assert.equal(list.labelled, 'keyListTitle');
    const entries = await keyList(page);
    assert.equal(list.rows.length, entries.length);
    const row = (key) => list.rows.find(([k]) => k === key)?.[1];
    assert.equal(row('F'), 'Nächstes Elektron verfolgen');
    assert.equal(row('Ctrl+M'), 'Messung der Stromstärke');
    assert.equal(row('Q'), 'Link als QR-Code zeigen');
    assert.equal(row('Langes Berühren mit dem Finger'), 'Kontextmenü öffnen');
    for (const [key, action] of list.rows) assert.ok(key && action, `${key}: ${action}`);
    // The window's keys wait while it is open; Escape closes it.
    await page.keyboard.press('KeyF');
    assert.equal(await page.evaluate(() => window.kondrelaTest.followedElectron), 0, 'F under the list');
    await page.keyboard.press('Escape');
    assert.equal((await shown()).open, false);

    await page.click('#field', { button: 'right' });
    assert.equal(await page.getAttribute('#showKeys', 'aria-keyshortcuts'), 'F1');
    await page.click('#showKeys');
    assert.equal((await shown()).open, true);
    assert.deepEqual(errors, []);
    await close();
  });

  test('every key the page acts on is listed, and every listed one acts', async () => {
    const { page, errors, close } = await openWindow();
    // L copies the link, without a dialog that would take the next keys.
    await page.context().grantPermissions(['clipboard-read', 'clipboard-write']);
    const entries = await keyList(page);
    const listed = entries.filter((entry) => entry.code).map(({ code, control }) => `${control ? 'Control+' : ''}${code}`);
    const codes = [];
    for (let c = 'A'.charCodeAt(0); c <= 'Z'.charCodeAt(0); ++c) codes.push(`Key${String.fromCharCode(c)}`);
    for (let d = 0; d <= 9; ++d) codes.push(`Digit${d}`);
    for (let f = 1; f <= 12; ++f) codes.push(`F${f}`);
    codes.push('Escape', 'Period', 'Comma', 'Minus', 'Equal', 'Slash', 'Backspace', 'Delete', 'Insert');
    await page.evaluate(() => {
      window.prevented = [];
      window.addEventListener('keydown', (event) => {
        if (event.defaultPrevented) window.prevented.push(`${event.ctrlKey ? 'Control+' : ''}${event.shiftKey ? 'Shift+' : ''}${event.code}`);
      });
    });
    // Nothing keeps the keys but the window: no control has the focus, and
    // whatever a key opened is closed before the next.
    const settle = () => page.evaluate(() => {
      for (const dialog of document.querySelectorAll('dialog[open]')) dialog.close();
      if (!document.getElementById('measuring').hidden) document.getElementById('measuringClose').click();
      document.activeElement?.blur();
    });
    for (const code of codes)
      for (const pressed of [code, `Control+${code}`, `Shift+${code}`]) {
        await settle();
        await page.keyboard.press(pressed);
      }
    const acted = await page.evaluate(() => window.prevented);
    assert.deepEqual([...new Set(acted)].sort(), [...listed].sort());
    assert.deepEqual(errors, []);
    await close();
  });
});

// A worksheet's link in headless Chromium: the start settings of the URL as
// the page shows them, bad values ignored with a warning and the default
// kept, the link copied from the context menu, and its QR code decoded back
// to the link (jsQR, here only).
//
// KONDRELA_WEB_URL: the built page's address (tests/web/run.sh serves it).

import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import jsQR from 'jsqr';
import { chromium } from 'playwright-core';
import { launchBrowser } from './browser.mjs';
import { openWindow as openPageWindow } from './window.mjs';

const baseUrl = process.env.KONDRELA_WEB_URL;
assert.ok(baseUrl, 'KONDRELA_WEB_URL must be set');

let browser;
before(async () => {
  browser = await launchBrowser();
});
after(async () => browser?.close());

// The page in a context of its own that may use the clipboard.
async function openWindow(query, { viewport = { width: 1014, height: 663 } } = {}) {
  const context = await browser.newContext({ viewport, locale: 'cs-CZ' });
  await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: new URL(baseUrl).origin });
  const opened = await openPageWindow(browser, new URL(query, baseUrl).href, { context });
  return {
    ...opened,
    close: async () => {
      await opened.close();
      await context.close();
    },
  };
}

// The page as a pupil's browser sees a teacher's machine on a school network:
// a name for this computer (not a secure context, no clipboard there).
test('a link from a classroom address has no note that it leads nowhere', async () => {
  const classroom = await chromium.launch({
    executablePath: process.env.KONDRELA_CHROMIUM ?? '/usr/lib/chromium/chromium',
    args: ['--host-resolver-rules=MAP classroom.test 127.0.0.1'],
  });
  try {
    const address = new URL(baseUrl);
    address.hostname = 'classroom.test';
    const { page, errors, close } = await openPageWindow(classroom, new URL('?voltage=40&clock=manual', address).href);
    await page.keyboard.press('q');
    await page.waitForFunction(() => document.getElementById('linkDialog').open);
    assert.match(await page.textContent('#linkText'), /^http:\/\/classroom\.test:\d+\/kondrela\/\?voltage=40&/);
    assert.equal(await page.isVisible('#linkNote'), false);
    assert.deepEqual(errors, []);
    await close();
  } finally {
    await classroom.close();
  }
});

const settingsOf = (page) => page.evaluate(() => window.kondrelaTest.settings);
const kDefaults = { voltage: 0, speed: 1, measure: false, running: true, pace: 1, follow: 0 };

describe('start settings of the link', () => {
  const cases = [
    ['', {}],
    ['voltage=60&speed=3&measure=1&running=0&pace=5&follow=12&seed=7', { voltage: 60, speed: 3, measure: true, running: false, pace: 5, follow: 12 }],
    ['voltage=100&lang=en', { voltage: 100 }],
    ['speed=5&pace=10', { speed: 5, pace: 10 }],
    ['measure=on&running=1', { measure: true }],
    ['follow=180&pace=2', { follow: 180, pace: 2 }],
  ];
  for (const [query, given] of cases) {
    test(`?${query}`, async () => {
      const { page, errors, warnings, close } = await openWindow(`?${query}&clock=manual`);
      const expected = { ...kDefaults, ...given };
      const shown = await settingsOf(page);
      for (const name of Object.keys(kDefaults)) assert.equal(shown[name], expected[name], name);
      // The labels and the session agree with the bars.
      assert.equal(shown.sessionVoltage, expected.voltage);
      assert.equal(shown.sessionSpeed, expected.speed);
      assert.equal(shown.speedValue, String(expected.speed));
      assert.match(shown.voltageValue, new RegExp(`^${expected.voltage} V$`));
      // A voltage from the link closes the circuit, as the bar's move does.
      assert.equal(shown.measuring, expected.measure && expected.voltage > 0);
      await page.evaluate(() => window.kondrelaTest.advance(500));
      assert.equal(await page.evaluate(() => window.kondrelaTest.framesRun), expected.running ? 50 / expected.pace : 0);
      assert.deepEqual(warnings, []);
      assert.deepEqual(errors, []);
      await close();
    });
  }

  test('the seed opens the same electrons as the desktop would from it', async () => {
    const first = await openWindow('?seed=7&clock=manual');
    const second = await openWindow('?seed=7&voltage=0&clock=manual');
    const positions = (page) => page.evaluate(() => Array.from({ length: 180 }, (_, k) => window.kondrelaTest.electron(k + 1)));
    assert.deepEqual(await positions(first.page), await positions(second.page));
    await first.close();
    await second.close();
  });

  // Each bad value: one warning naming the parameter and what was expected,
  // and the setting's default.
  const bad = [
    ['voltage', '101', 'a whole number of volts from 0 to 100'],
    ['voltage', '-5', 'a whole number of volts from 0 to 100'],
    ['voltage', '60V', 'a whole number of volts from 0 to 100'],
    ['voltage', '', 'a whole number of volts from 0 to 100'],
    ['speed', '0', 'a whole number from 1 to 5'],
    ['speed', '2.5', 'a whole number from 1 to 5'],
    ['measure', 'ja', '1 or 0 (on or off)'],
    ['running', '2', '1 or 0 (running or stopped)'],
    ['pace', '3', '1, 2, 5 or 10 (the model at 1, 1/2, 1/5 or 1/10 of its pace)'],
    ['pace', '1/5', '1, 2, 5 or 10 (the model at 1, 1/2, 1/5 or 1/10 of its pace)'],
    ['follow', '0', "an electron's number from 1 to 180"],
    ['follow', '181', "an electron's number from 1 to 180"],
    ['seed', '4294967296', 'a whole number from 0 to 4294967295'],
    ['seed', '12x', 'a whole number from 0 to 4294967295'],
    ['seed', '9'.repeat(400), 'a whole number from 0 to 4294967295'],
  ];
  test('bad values are ignored with a warning and the default kept', async () => {
    for (const [name, value, expected] of bad) {
      const { page, errors, warnings, close } = await openWindow(`?${name}=${encodeURIComponent(value)}&clock=manual`);
      assert.deepEqual(warnings, [`Kondrela: ignoring ${name} "${value}": expected ${expected}.`], `${name}=${value}`);
      const shown = await settingsOf(page);
      for (const setting of Object.keys(kDefaults)) assert.equal(shown[setting], kDefaults[setting], `${name}=${value}: ${setting}`);
      assert.deepEqual(errors, []);
      await close();
    }
  });

  test('good settings beside a bad one are taken, and unknown names warned of', async () => {
    const { page, warnings, close } = await openWindow('?voltage=40&speed=9&colour=red&clock=manual');
    assert.deepEqual(warnings, ['Kondrela: ignoring speed "9": expected a whole number from 1 to 5.',
      'Kondrela: ignoring unknown parameter "colour".']);
    const shown = await settingsOf(page);
    assert.equal(shown.voltage, 40);
    assert.equal(shown.speed, 1);
    await close();
  });
});

describe('the link from the context menu', () => {
  const query = 'voltage=60&speed=3&measure=1&running=0&pace=5&follow=12&seed=7';

  test('copies the link to the page at the settings it stands at', async () => {
    const { page, errors, close } = await openWindow(`?${query}&clock=manual`);
    await page.locator('#field').click({ button: 'right', position: { x: 5, y: 5 } });
    await page.locator('#copyStartLink').click();
    // The language shown goes with it: without it the pupil's browser would choose.
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), new URL(`?${query}&lang=cs`, baseUrl).href);
    // The voltage bar moved and the animation started: the link follows.
    await page.focus('#voltageBar');
    await page.keyboard.press('ArrowRight');
    await page.locator('#runButton').click();
    await page.keyboard.press('l');
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()),
      new URL('?voltage=61&speed=3&measure=1&pace=5&follow=12&seed=7&lang=cs', baseUrl).href);
    assert.deepEqual(errors, []);
    await close();
  });

  // The code read back from the dialog's pixels, as a phone's camera would.
  for (const [viewport, language] of [[{ width: 1014, height: 663 }, 'cs'], [{ width: 1920, height: 1080 }, 'en']]) {
    test(`its QR code decodes back to the link (${viewport.width}×${viewport.height}, ${language})`, async () => {
      const { page, errors, close } = await openWindow(`?${query}&lang=${language}&clock=manual`, { viewport });
      await page.keyboard.press('q');
      await page.waitForFunction(() => document.getElementById('linkDialog').open
        && document.getElementById('linkCode').dataset.link === document.getElementById('linkText').textContent);
      const picture = await page.evaluate(() => {
        const canvas = document.getElementById('linkCode');
        const box = canvas.getBoundingClientRect();
        const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
        return { width: canvas.width, height: canvas.height, data: Array.from(data), shown: box.width, text: document.getElementById('linkText').textContent };
      });
      const link = new URL(`?${query}&lang=${language}`, baseUrl).href;
      assert.equal(picture.text, link);
      const code = jsQR(Uint8ClampedArray.from(picture.data), picture.width, picture.height);
      assert.ok(code, 'no QR code found');
      assert.equal(code.data, link);
      // Large modules and most of the screen: the code's side over its
      // modules and quiet zone.
      const span = code.version * 4 + 17 + 8;
      assert.ok(picture.shown / span >= 8, `${(picture.shown / span).toFixed(1)} px per module`);
      assert.ok(picture.shown >= 0.7 * Math.min(viewport.width, viewport.height), `the code is ${picture.shown} px`);
      // Served by this computer itself: the dialog says the link works on no pupil's device.
      assert.match(await page.textContent('#linkNote'), language === 'cs' ? /tento počítač \(127\.0\.0\.1\)/ : /this computer \(127\.0\.0\.1\)/);
      assert.ok(await page.isVisible('#linkNote'));
      // Escape closes the dialog and leaves the followed electron.
      await page.keyboard.press('Escape');
      assert.equal(await page.evaluate(() => document.getElementById('linkDialog').open), false);
      assert.equal((await settingsOf(page)).follow, 12);
      assert.deepEqual(errors, []);
      await close();
    });
  }
});

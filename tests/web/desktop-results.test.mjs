// The page's results against the desktop's own code, on the manual clock:
// the readouts (web_reference_readouts) and the scene in words
// (web_reference_scene); the field's pixels: desktop-field.test.mjs.
//
// KONDRELA_WEB_URL: the built page's address (tests/web/run.sh serves it);
// KONDRELA_NATIVE_BUILD: the build folder holding tests/web's programs.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { join } from 'node:path';
import { describe, test } from 'node:test';
import { advance, browserOfTestFile, text } from './window.mjs';

const baseUrl = process.env.KONDRELA_WEB_URL;
const nativeBuild = process.env.KONDRELA_NATIVE_BUILD;
assert.ok(baseUrl && nativeBuild, 'KONDRELA_WEB_URL and KONDRELA_NATIVE_BUILD must be set');

// The browser of this file and a fresh page of the window (window.mjs).
const { browser, openWindow } = browserOfTestFile(baseUrl);

// Sets a bar from its start by keys: End or Home, then arrows.
async function setBarByKeys(page, id, value, minimum, maximum) {
  await page.focus(`#${id}`);
  await page.keyboard.press('Home');
  for (let k = minimum; k < value; ++k) await page.keyboard.press('ArrowRight');
  assert.equal(Number(await page.getAttribute(`#${id}`, 'aria-valuenow')), value);
  assert.ok(value <= maximum);
}

describe('the desktop\'s results', () => {
  // The readouts after some clock seconds with a seed, a voltage, a speed and
  // the measurement ticked, as web_reference_readouts prints them.
  for (const [seed, voltage, speed, seconds] of [[3, 40, 1, 4], [8, 100, 3, 3]]) {
    test(`readouts: seed ${seed}, ${voltage} V, speed ${speed}, ${seconds} s`, async () => {
      const { page, close } = await openWindow(`?seed=${seed}&clock=manual`);
      await setBarByKeys(page, 'voltageBar', voltage, 0, 100);
      await setBarByKeys(page, 'speedBar', speed, 1, 5);
      await page.click('#measureBox');
      for (let second = 0; second < seconds; ++second) await advance(page, 1000);
      const shown = [await text(page, 'timeValue'), await text(page, 'passedValue'), await text(page, 'rateValue')];
      const native = execFileSync(join(nativeBuild, 'tests/web/web_reference_readouts'),
        [seed, voltage, speed, seconds, ','].map(String), { encoding: 'utf8' }).trim().split('\n');
      assert.deepEqual(shown, native);
      assert.notEqual(native[1], '0', 'electrons have passed');
      await close();
    });
  }

  // The scene in words, as the desktop tells it (web_reference_scene): told
  // unasked once the settings have settled, and again at once by the D key.
  for (const [seed, voltage, speed, measure, followed, seconds] of [[3, 0, 1, 0, 0, 3], [8, 100, 3, 1, 2, 3],
    [5, 20, 1, 1, 1, 4], [6, 60, 2, 0, 4, 2]]) {
    test(`scene: seed ${seed}, ${voltage} V, speed ${speed}, measuring ${measure}, ${followed} followed, ${seconds} s`, async () => {
      const { page, close } = await openWindow(`?seed=${seed}&clock=manual`);
      const told = () => page.textContent('#sceneTold');
      await setBarByKeys(page, 'voltageBar', voltage, 0, 100);
      await setBarByKeys(page, 'speedBar', speed, 1, 5);
      if (measure) await page.click('#measureBox');
      for (let press = 0; press < followed; ++press) await page.keyboard.press('f');
      await advance(page, 1000);
      assert.equal(await told(), '', 'not before the settings have settled');
      for (let second = 1; second < seconds; ++second) await advance(page, 1000);
      if (voltage !== 0 || speed !== 1 || followed !== 0) assert.notEqual(await told(), '', 'told unasked');
      await page.keyboard.press('d');
      const native = execFileSync(join(nativeBuild, 'tests/web/web_reference_scene'),
        [seed, voltage, speed, measure, followed, seconds].map(String), { encoding: 'utf8' }).trim();
      assert.equal(await told(), native);
      const field = await page.getAttribute('#field', 'aria-description');
      assert.ok(field.endsWith(native), field);
      await close();
    });
  }
});

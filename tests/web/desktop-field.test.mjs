// The page's field against the desktop's own drawing (web_reference_field),
// pixel for pixel, on the manual clock.
//
// KONDRELA_WEB_URL: the built page's address (tests/web/run.sh serves it);
// KONDRELA_NATIVE_BUILD: the build folder holding tests/web's programs.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { describe, test } from 'node:test';
import { readPng } from './png.mjs';
import { advance, browserOfTestFile, canvasPixels, text } from './window.mjs';

const baseUrl = process.env.KONDRELA_WEB_URL;
const nativeBuild = process.env.KONDRELA_NATIVE_BUILD;
assert.ok(baseUrl && nativeBuild, 'KONDRELA_WEB_URL and KONDRELA_NATIVE_BUILD must be set');

// The browser of this file and a fresh page of the window (window.mjs).
const { browser, openWindow } = browserOfTestFile(baseUrl);

describe('the desktop\'s field', () => {
  // The field after some frames equals the desktop window's, pixel for pixel,
  // at scale 1 and, drawn for a screen of that device pixel ratio, at the
  // desktop's drawing at that ratio; at 1.375 discs 27.5 and 16.5 pixels across round to
  // two sizes by where they lie. With an electron followed (the key F pressed
  // `followed` times), its trail and mark too.
  for (const [seed, voltage, frames, ratio, followed] of [[5, 0, 0, 1, 0], [5, 40, 60, 1, 0], [9, 100, 250, 1, 0],
    [5, 40, 60, 2, 0], [9, 100, 250, 1.5, 0], [7, 60, 120, 1.375, 0],
    [9, 100, 250, 1, 3], [5, 20, 120, 1, 1], [5, 40, 60, 2, 2], [7, 60, 120, 1.375, 5]]) {
    test(`field pixels: seed ${seed}, ${voltage} V, ${frames} frames, device ratio ${ratio}, electron ${followed} followed`, async () => {
      const folder = mkdtempSync(join(tmpdir(), 'kondrela-field-'));
      try {
        const png = join(folder, 'field.png');
        execFileSync(join(nativeBuild, 'tests/web/web_reference_field'),
          [seed, voltage, frames, png, ratio, ...(followed ? [followed] : [])].map(String),
          { stdio: ['ignore', 'ignore', 'inherit'] });
        const desktop = readPng(png);
        const context = await browser().newContext({ viewport: { width: 1014, height: 663 }, locale: 'cs-CZ', deviceScaleFactor: ratio });
        const { page, close } = await openWindow(`?seed=${seed}&clock=manual`, { context });
        for (let press = 0; press < followed; ++press) await page.keyboard.press('f');
        assert.equal(await page.evaluate(() => window.kondrelaTest.followedElectron), followed);
        await page.focus('#voltageBar');
        if (voltage > 0) await page.keyboard.press('End');
        for (let v = 100; v > voltage && voltage > 0; --v) await page.keyboard.press('ArrowLeft');
        assert.equal(await text(page, 'voltageValue'), `${voltage} V`);
        await advance(page, frames * 10);
        const size = await page.evaluate(() => [document.getElementById('field').width, document.getElementById('field').height]);
        const web = await canvasPixels(page, 'field');
        await close();
        await context.close();
        assert.deepEqual(size, [desktop.width, desktop.height]);
        assert.deepEqual(size, [Math.ceil(921 * ratio), Math.ceil(521 * ratio)]);
        assert.equal(web.length, desktop.rgba.length);
        let differing = 0;
        let first = -1;
        for (let k = 0; k < web.length; ++k) if (web[k] !== desktop.rgba[k]) { ++differing; if (first < 0) first = k; }
        assert.equal(differing, 0, `first difference at pixel (${(first / 4) % size[0]}, ${Math.floor(first / 4 / size[0])})`);
      } finally {
        rmSync(folder, { recursive: true, force: true });
      }
    });
  }
});

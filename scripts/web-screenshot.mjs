#!/usr/bin/env node
// Remakes the web edition's pictures in headless Chromium, on the page's
// manual time base from seed 1 at 40 V with the measurement on, so each
// picture is the same every time:
//   window     docs/web-screenshot.png, the window after 6.6 s;
//   measuring  docs/web-measuring.png, the measuring panel beside it after a
//              small characteristic (0 to 100 V in steps of 20, speeds 1
//              and 3, two runs of 5 s each).
//
//   scripts/build-web.sh build/web-site && node scripts/web-screenshot.mjs window|measuring [SITE] [OUT.png]

import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const root = fileURLToPath(new URL('..', import.meta.url));
const pictures = {
  window: { output: 'docs/web-screenshot.png', viewport: { width: 1014, height: 663 } },
  measuring: { output: 'docs/web-measuring.png', viewport: { width: 1660, height: 680 } },
};
const [kind = 'window', site = `${root}build/web-site`, outputGiven] = process.argv.slice(2);
const picture = pictures[kind];
if (!picture) {
  console.error(`usage: web-screenshot.mjs ${Object.keys(pictures).join('|')} [SITE] [OUT.png]`);
  process.exit(2);
}
const output = outputGiven ?? `${root}${picture.output}`;

const server = spawn(process.execPath, [`${root}web/serve.mjs`, site, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
const [address] = await once(server.stdout, 'data');
const browser = await chromium.launch({
  executablePath: process.env.KONDRELA_CHROMIUM ?? '/usr/lib/chromium/chromium',
  args: ['--disable-background-networking', '--disable-component-update', '--no-first-run', '--disable-sync'],
});
try {
  const page = await browser.newPage({ viewport: picture.viewport, locale: 'cs-CZ' });
  await page.goto(`${String(address).trim()}?seed=1&clock=manual`);
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
  await page.focus('#voltageBar');
  await page.keyboard.press('End');
  for (let v = 100; v > 40; --v) await page.keyboard.press('ArrowLeft');
  await page.click('#measureBox');
  await page.evaluate(() => window.kondrelaTest.advance(6600));
  if (kind === 'window') {
    await page.focus('#voltageBar');
    await page.locator('#window').screenshot({ path: output });
  } else {
    await page.keyboard.press('Control+m');
    await page.click('#characteristicTabButton');
    for (const [id, value] of [['voltagesEdit', '0:100:20'], ['speedsEdit', '1,3'], ['runsSpin', '2'], ['secondsSpin', '5']])
      await page.fill(`#${id}`, value);
    await page.click('#startButton');
    await page.waitForFunction(() => !document.getElementById('exportCsvButton').disabled, null, { timeout: 600_000 });
    await page.focus('#startButton');
    await page.screenshot({ path: output });
  }
  console.log(output);
} finally {
  await browser.close();
  server.kill();
}

#!/usr/bin/env node
// Remakes docs/web-screenshot.png: the web edition in headless Chromium at
// 40 V with the measurement on, after 6.6 s of a seeded run on the page's
// manual time base, so the picture is the same every time.
//
//   scripts/build-web.sh build/web-site && node scripts/web-screenshot.mjs [SITE] [OUT.png]

import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const root = fileURLToPath(new URL('..', import.meta.url));
const [site = `${root}build/web-site`, output = `${root}docs/web-screenshot.png`] = process.argv.slice(2);

const server = spawn(process.execPath, [`${root}web/serve.mjs`, site, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
const [address] = await once(server.stdout, 'data');
const browser = await chromium.launch({
  executablePath: process.env.KONDRELA_CHROMIUM ?? '/usr/lib/chromium/chromium',
  args: ['--disable-background-networking', '--disable-component-update', '--no-first-run', '--disable-sync'],
});
try {
  const page = await browser.newPage({ viewport: { width: 1014, height: 663 }, locale: 'cs-CZ' });
  await page.goto(`${String(address).trim()}?seed=1&clock=manual`);
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
  await page.focus('#voltageBar');
  await page.keyboard.press('End');
  for (let v = 100; v > 40; --v) await page.keyboard.press('ArrowLeft');
  await page.click('#measureBox');
  await page.evaluate(() => window.kondrelaTest.advance(6600));
  await page.focus('#voltageBar');
  await page.locator('#window').screenshot({ path: output });
  console.log(output);
} finally {
  await browser.close();
  server.kill();
}

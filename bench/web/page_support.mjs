// What the benchmarks of the running page share: the site served on
// 127.0.0.1, Debian's headless Chromium, and the page brought to 100 V with
// the measurement ticked as a user would.

import { existsSync } from 'node:fs';
import { join } from 'node:path';
import { spawn } from 'node:child_process';
import { chromium } from 'playwright-core';

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// A site folder from scripts/build-web.sh holds index.html; the folder the
// build's target kondrela_web_site writes into (build/test/web-site) holds it
// in kondrela/, which is then served under that sub-path as the tests do.
// The address returned is the page's.
export function serve(site) {
  let subPath = '';
  if (!existsSync(join(site, 'index.html')) && existsSync(join(site, 'kondrela', 'index.html'))) subPath = 'kondrela/';
  else if (!existsSync(join(site, 'index.html'))) {
    throw new Error(`${site} holds no site (no index.html): build one with scripts/build-web.sh ${site}`);
  }
  return new Promise((resolve, reject) => {
    const server = spawn(process.execPath, ['web/serve.mjs', site, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
    server.stdout.once('data', (data) => resolve({ server, address: data.toString().split('\n')[0] + subPath }));
    server.once('error', reject);
  });
}

export function launchChromium() {
  return chromium.launch({
    executablePath: process.env.KONDRELA_CHROMIUM ?? '/usr/lib/chromium/chromium',
    args: ['--disable-background-networking', '--disable-component-update', '--no-first-run', '--disable-sync'],
  });
}

// The page in a context of its own at the window's size, once its first
// model frame has been drawn. setUp(context) runs before it loads (init scripts).
export async function openPage(browser, address, setUp = async () => {}) {
  const context = await browser.newContext({ viewport: { width: 1014, height: 663 } });
  await setUp(context);
  const page = await context.newPage();
  const url = new URL(address);
  url.searchParams.set('test', 'hooks');  // window.kondrelaTest, and the model worker's slower processor
  await page.goto(url.href);
  await page.waitForFunction(() => window.kondrelaTest?.framesRun > 0, null, { polling: 'raf' });
  return page;
}

// The voltage bar to its end (100 V) and the measurement ticked, from the
// keyboard and a click.
export async function measureAt100V(page) {
  await page.locator('#voltageBar').focus();
  await page.keyboard.press('End');
  await page.locator('#measureBox').check();
}

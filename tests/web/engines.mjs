// The few things the engines test does with a page, the same in each browser
// engine: Chromium through playwright-core (browser.mjs), Firefox over
// WebDriver BiDi through puppeteer-core, WebKitGTK's MiniBrowser through its
// W3C WebDriver (WebKitWebDriver, on the X display of $DISPLAY).
//
// launch(name) gives an engine with open(url), evaluate(fn, arg), focus(css),
// press(key), click(css, { button, at }), text(css), reload(), problems() and
// quit(). Keys are named as playwright-core names them ('End', 'Control+m').
// problems() gives the page's errors and breaches of the server's
// Content-Security-Policy; fromStart tells whether they are watched from the
// page's first script on or only from when it is ready.

import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';
import { launchBrowser } from './browser.mjs';

export const kEngines = ['chromium', 'firefox', 'webkit'];
const kViewport = { width: 1014, height: 663 };

// Calls fn(arg) in the page until it returns something true; that value.
export async function waitFor(engine, fn, arg, { timeout = 20_000, what = String(fn) } = {}) {
  const end = Date.now() + timeout;
  for (;;) {
    const value = await engine.evaluate(fn, arg);
    if (value) return value;
    if (Date.now() > end) throw new Error(`${engine.name}: timed out waiting for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

const ready = () => document.documentElement.dataset.ready === 'true' || !document.getElementById('message').hidden;

// Run in the page: its uncaught errors and policy breaches, kept in it.
function watchPage() {
  if (window.kondrelaSeen) return;
  window.kondrelaSeen = { errors: [], violations: [] };
  window.addEventListener('error', (event) => window.kondrelaSeen.errors.push(event.message));
  window.addEventListener('unhandledrejection', (event) => window.kondrelaSeen.errors.push(String(event.reason)));
  document.addEventListener('securitypolicyviolation',
    (event) => window.kondrelaSeen.violations.push(`${event.violatedDirective}: ${event.blockedURI}`));
}
const seen = (engine) => engine.evaluate(() => window.kondrelaSeen ?? { errors: ['the page was not watched'], violations: [] });

// The page's errors as they reach the console (workers' too), for the
// engines that say.
function watchErrors(page, errors) {
  page.on('pageerror', (error) => errors.push(error.message ?? String(error)));
  page.on('console', (message) => { if (message.type() === 'error') errors.push(message.text()); });
}

async function chromium() {
  const browser = await launchBrowser();
  let context = null;
  let page = null;
  let errors = [];
  return {
    name: 'chromium',
    async open(url) {
      await context?.close();
      context = await browser.newContext({ viewport: kViewport, locale: 'cs-CZ' });
      await context.addInitScript(watchPage);
      page = await context.newPage();
      errors = [];
      watchErrors(page, errors);
      await page.goto(url);
      await page.waitForFunction(ready);
    },
    evaluate: (fn, arg) => page.evaluate(fn, arg),
    focus: (css) => page.focus(css),
    press: (key) => page.keyboard.press(key),
    async click(css, { button = 'left', at } = {}) {
      if (!at) return page.click(css, { button });
      const box = await page.locator(css).boundingBox();
      return page.mouse.click(box.x + at.x, box.y + at.y, { button });
    },
    text: (css) => page.locator(css).textContent(),
    async reload() { await page.reload(); await page.waitForFunction(ready); },
    fromStart: true,
    async problems() {
      const { errors: inPage, violations } = await seen(this);
      return { errors: [...errors, ...inPage.filter((error) => !errors.some((text) => text.includes(error)))], violations };
    },
    async quit() { await browser.close(); },
  };
}

async function firefox() {
  const home = mkdtempSync(join(tmpdir(), 'kondrela-firefox-'));
  const browser = await puppeteer.launch({
    browser: 'firefox', executablePath: process.env.KONDRELA_FIREFOX ?? '/usr/bin/firefox-esr', headless: true,
    defaultViewport: kViewport, env: { ...process.env, HOME: home },
    extraPrefsFirefox: { 'intl.accept_languages': 'cs-CZ, cs' },
  });
  let page = null;
  let errors = [];
  return {
    name: 'firefox',
    async open(url) {
      await page?.close();
      page = await browser.newPage();
      errors = [];
      watchErrors(page, errors);
      await page.evaluateOnNewDocument(watchPage);
      await page.goto(url);
      await page.waitForFunction(ready);
    },
    evaluate: (fn, arg) => page.evaluate(fn, arg),
    focus: (css) => page.focus(css),
    async press(key) {
      const keys = key.split('+');
      for (const k of keys.slice(0, -1)) await page.keyboard.down(k);
      await page.keyboard.press(keys.at(-1));
      for (const k of keys.slice(0, -1).reverse()) await page.keyboard.up(k);
    },
    async click(css, { button = 'left', at } = {}) {
      if (!at) return page.click(css, { button });
      const box = await (await page.$(css)).boundingBox();
      return page.mouse.click(box.x + at.x, box.y + at.y, { button });
    },
    text: (css) => page.$eval(css, (element) => element.textContent),
    async reload() { await page.reload(); await page.waitForFunction(ready); },
    fromStart: true,
    async problems() {
      const { errors: inPage, violations } = await seen(this);
      return { errors: [...errors, ...inPage.filter((error) => !errors.some((text) => text.includes(error)))], violations };
    },
    async quit() {
      await browser.close();
      rmSync(home, { recursive: true, force: true });
    },
  };
}

// WebDriver's codes of the keys the scenario presses.
const kWebDriverKeys = { End: '\uE010', Home: '\uE011', Escape: '\uE00C', Enter: '\uE007', Control: '\uE009', Space: ' ' };

const freePort = () => new Promise((resolve, reject) => {
  const server = createServer();
  server.once('error', reject);
  server.listen(0, '127.0.0.1', () => {
    const { port } = server.address();
    server.close(() => resolve(port));
  });
});

async function webkit() {
  // The client's loggers read their level as they are made, on import.
  process.env.WDIO_LOG_LEVEL ??= 'error';
  const { default: WebDriver } = await import('webdriver');
  const port = await freePort();
  // In the C locale, as on a machine set up with none: the browser's
  // language is then "C", which no language tag is.
  const driver = spawn(process.env.KONDRELA_WEBKIT_DRIVER ?? 'WebKitWebDriver', [`--port=${port}`, '--host=127.0.0.1'],
    { stdio: ['ignore', 'ignore', 'inherit'], env: { ...process.env, LANG: 'C.UTF-8', LC_ALL: 'C.UTF-8', LANGUAGE: '' } });
  const exited = new Promise((resolve) => driver.once('exit', resolve));
  let client;
  try {
    client = await WebDriver.newSession({
      hostname: '127.0.0.1', port, logLevel: 'silent', connectionRetryCount: 20, connectionRetryTimeout: 30_000,
      capabilities: {
        // The classic protocol, which WebKitWebDriver speaks (no BiDi socket).
        'wdio:enforceWebDriverClassic': true,
        'webkitgtk:browserOptions': {
          binary: process.env.KONDRELA_MINIBROWSER ?? '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser',
          args: ['--automation'],
        },
      },
    });
    await client.setWindowRect(0, 0, kViewport.width, kViewport.height + 100);
  } catch (error) {
    driver.kill();
    await exited;
    throw error;
  }
  const act = (actions) => client.performActions(actions).then(() => client.releaseActions());
  const engine = {
    name: 'webkit',
    async open(url) {
      await client.navigateTo(url);
      await waitFor(engine, ready, undefined, { what: 'the page' });
      await engine.evaluate(watchPage);
    },
    evaluate: (fn, arg) => client.executeScript(`return (${fn})(arguments[0]);`, [arg]),
    focus: (css) => engine.evaluate((selector) => { document.querySelector(selector).focus(); }, css),
    press(key) {
      const keys = key.split('+').map((k) => kWebDriverKeys[k] ?? k);
      return act([{ type: 'key', id: 'keyboard', actions: [
        ...keys.map((value) => ({ type: 'keyDown', value })),
        ...keys.reverse().map((value) => ({ type: 'keyUp', value })),
      ] }]);
    },
    async click(css, { button = 'left', at } = {}) {
      const { x, y, width, height } = await engine.evaluate((selector) => {
        const box = document.querySelector(selector).getBoundingClientRect();
        return { x: box.x, y: box.y, width: box.width, height: box.height };
      }, css);
      const point = at ?? { x: width / 2, y: height / 2 };
      const code = { left: 0, right: 2 }[button];
      return act([{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions: [
        { type: 'pointerMove', duration: 0, origin: 'viewport', x: Math.round(x + point.x), y: Math.round(y + point.y) },
        { type: 'pointerDown', button: code }, { type: 'pointerUp', button: code },
      ] }]);
    },
    text: (css) => engine.evaluate((selector) => document.querySelector(selector).textContent, css),
    async reload() {
      await client.refresh();
      await waitFor(engine, ready, undefined, { what: 'the reloaded page' });
      await engine.evaluate(watchPage);
    },
    // WebDriver's classic protocol has no console of the page and no script
    // run before the page's own.
    fromStart: false,
    problems: () => seen(engine),
    async quit() {
      await client.deleteSession().catch(() => {});
      driver.kill();
      await exited;
    },
  };
  return engine;
}

export function launch(name) {
  return { chromium, firefox, webkit }[name]();
}

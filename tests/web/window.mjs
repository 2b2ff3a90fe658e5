// A fresh page of the window for the browser tests: its errors and warnings
// collected, the browser's preferred languages set where a test gives them,
// and closing that fails on any breach of the server's Content-Security-Policy.

import assert from 'node:assert/strict';
import { after, before } from 'node:test';
import { launchBrowser } from './browser.mjs';
import { watchPolicy } from './policy.mjs';

// context: a browser context to open the page in (closing then closes only
// the page); languages: navigator.languages, the first also the locale;
// language: navigator.language when it is to differ from the locale (as
// WebKit's "C" in the C locale, which no browser takes as its locale).
export async function openWindow(browser, url, { viewport = { width: 1014, height: 663 }, languages, locale = languages?.[0] ?? 'cs-CZ', language, context } = {}) {
  const ownContext = context ?? (await browser.newContext({ viewport, locale }));
  if (languages) {
    await ownContext.addInitScript((list) => {
      Object.defineProperty(Navigator.prototype, 'languages', { get: () => list });
    }, languages);
  }
  if (language !== undefined) {
    await ownContext.addInitScript((tag) => {
      Object.defineProperty(Navigator.prototype, 'language', { get: () => tag });
    }, language);
  }
  const page = await ownContext.newPage();
  const policyViolations = await watchPolicy(ownContext, page);
  const errors = [];
  const warnings = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
    if (message.type() === 'warning') warnings.push(message.text());
  });
  // The page's test hooks (window.kondrelaTest) come only when asked for.
  const withHooks = new URL(url);
  withHooks.searchParams.set('test', 'hooks');
  await page.goto(withHooks.href);
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true' || !document.getElementById('message').hidden);
  const close = async () => {
    assert.deepEqual(await policyViolations(), [], 'Content-Security-Policy violations');
    await (context ? page.close() : ownContext.close());
  };
  return { page, errors, warnings, close };
}

// A canvas's pixels as RGBA bytes (a Buffer). They cross from the page as
// base64: as an array of numbers a 1842 × 1042 canvas took tens of seconds.
export const canvasPixels = async (page, id) => Buffer.from(await page.evaluate((canvasId) => {
  const canvas = document.getElementById(canvasId);
  const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
  let binary = '';
  for (let at = 0; at < data.length; at += 0x8000) binary += String.fromCharCode.apply(null, data.subarray(at, at + 0x8000));
  return btoa(binary);
}, id), 'base64');

// The browser of a test file, launched before its tests and closed after
// them: browser() is it, openWindow(query, options) a fresh page of the
// window at that query of the built page (baseUrl).
export function browserOfTestFile(baseUrl) {
  let browser;
  before(async () => {
    browser = await launchBrowser();
  });
  after(async () => browser?.close());
  return {
    browser: () => browser,
    openWindow: (query = '', options = {}) => openWindow(browser, new URL(query, baseUrl).href, options),
  };
}

export const text = (page, id) => page.locator(`#${id}`).textContent();
// Moves the page's manual clock on (the test hooks).
export const advance = (page, ms) => page.evaluate((time) => window.kondrelaTest.advance(time), ms);

// The browser tests' headless Chromium: Debian's, or $KONDRELA_CHROMIUM, quiet
// about the network services a test has no use for.

import { chromium } from 'playwright-core';

export function launchBrowser() {
  return chromium.launch({
    executablePath: process.env.KONDRELA_CHROMIUM ?? '/usr/lib/chromium/chromium',
    args: ['--disable-background-networking', '--disable-component-update', '--no-first-run', '--disable-sync'],
  });
}

// The measuring panel's sweep workers running in a page (its model worker,
// which computes the animation's frames, is not one of them).
export const sweepWorkers = (page) => page.workers().filter((worker) => worker.url().includes('sweep-worker'));

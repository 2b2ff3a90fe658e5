import { launchChromium, sleep } from './page_support.mjs';
const browser = await launchChromium();
try {
  const context = await browser.newContext({ viewport: { width: 1014, height: 663 } });
  const page = await context.newPage();
  page.on('console', (m) => console.log('console:', m.type(), m.text()));
  const t0 = Date.now();
  await page.goto(process.argv[2] + '?seed=1' + (process.argv[3] ?? ''));
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
  console.log('ready after', Date.now() - t0);
  await page.keyboard.press('Control+m');
  for (let i = 0; i < 8; ++i) {
    await sleep(500);
    console.log(await page.evaluate(() => JSON.stringify({ p: kondrelaTest.paceReport, w: kondrelaTest.worker, f: kondrelaTest.framesRun, m: kondrelaTest.modelMs, t: performance.now() })));
  }
} finally { await browser.close(); }

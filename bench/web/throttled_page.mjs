// The running page on a slower processor: Debian's headless Chromium slowed
// through the DevTools protocol (Emulation.setCPUThrottlingRate) 1, 4, 6 and
// 10 times, the page at 100 V with the measurement ticked. For each slowdown,
// after a few seconds to settle, it measures for SECONDS (default 20):
//   - model frames per real second (the page's kondrelaTest.framesRun),
//   - displayed frames per second (the browser's animation frames in which
//     the page drew, counted by a script added before the page loads),
//   - a model frame's time in the running page (the wall-clock time the page
//     spent in the session's advance, advanceMs, over the frames it ran: the
//     slowdown's pauses and the neighbours' preemptions count in it); with
//     the page's model worker, the worker's time computing over the frames
//     shown, and the page thread's time in advance (taking the steps) apart,
//   - the same in the same page and slowdown with a second instance of the
//     module stepping frames back to back, and the ratio of the two,
//   - the pace report (the model's clock seconds per real second over the
//     last 5 s; "behind" where the page says it falls behind).
// The browser's throttling slows the page's thread but cannot slow a worker
// ("only supported for pages"): the page's model worker is told the same rate
// (kondrelaTest.slowModelWorker; the page opened with ?test=hooks, with which
// the worker loads its slower processor) and after each run of steps waits as
// long again as the run took, times the rate less one, before it sends the steps.
// Not a test: it prints one table per site.
//
//   scripts/build-web.sh build/bench-site
//   node bench/web/throttled_page.mjs build/bench-site [SECONDS]
//   node bench/web/throttled_page.mjs OLD_SITE NEW_SITE [SECONDS]
//
// A SITE is a folder from scripts/build-web.sh, or build/test/web-site as the
// target kondrela_web_site leaves it. Two sites are measured side by side,
// each in a browser of its own at the same time and at the same slowdown, so
// that both see the same load from the rest of the machine: their figures
// swing with it, and the two tables compare where one run alone does not.
// The load average is printed after each slowdown: on this shared two-core
// machine a throttled page's figures move by half and more between runs.

import { existsSync } from 'node:fs';
import { loadavg } from 'node:os';
import { launchChromium, measureAt100V, openPage, serve, sleep } from './page_support.mjs';

const kRates = [1, 4, 6, 10];
const kSettleMs = 4000;
const kBackToBackMs = 3000;  // of stepping at each slowdown, after 1,000 frames to warm up

function readArguments(args) {
  const usage = 'usage: node bench/web/throttled_page.mjs SITE [SECONDS] | OLD_SITE NEW_SITE [SECONDS]';
  let seconds = 20;
  if (args.length > 1 && /^[\d.]+$/.test(args.at(-1)) && !existsSync(args.at(-1))) {
    seconds = Number(args.at(-1));
    if (!(seconds > 0 && seconds <= 600)) throw new Error(`SECONDS must be more than 0 and at most 600, not "${args.at(-1)}"\n${usage}`);
    args = args.slice(0, -1);
  }
  if (args.length < 1 || args.length > 2) throw new Error(usage);
  for (const site of args) if (!existsSync(site)) throw new Error(`no site folder ${site} (scripts/build-web.sh ${site} builds one)`);
  return { sites: args, seconds };
}

// Counts the animation frames in which the page's callbacks ran: one a
// displayed frame, however many callbacks it holds.
function countDisplayedFrames() {
  const request = window.requestAnimationFrame.bind(window);
  let lastFrame = null;
  window.benchDisplayedFrames = 0;
  window.requestAnimationFrame = (callback) => request((now) => {
    if (now !== lastFrame) {
      lastFrame = now;
      ++window.benchDisplayedFrames;
    }
    callback(now);
  });
}

// The page's counters read at one moment, on its own clock.
const counters = (page) => page.evaluate(() => {
  const hook = window.kondrelaTest;
  return {
    at: performance.now(), frames: hook.framesRun, advanceMs: hook.advanceMs, modelMs: hook.modelMs,
    displayed: window.benchDisplayedFrames, pace: hook.paceReport ?? null, worker: hook.worker ?? null,
  };
});

// A second instance of the module in the page at 100 V measuring, its table
// of pair pushes filled: window.benchCore.
const loadBackToBackCore = (page) => page.evaluate(async () => {
  const { loadCore } = await import(new URL('core/kondrela-core.js', document.baseURI).href);
  const core = await loadCore(new URL('core/kondrela-core.wasm', document.baseURI));
  core.startUp(100, 1, 1);
  core.setMeasureBox(true);
  core.setVoltage(100);
  for (let frame = 0; frame < 1000; ++frame) core.advance(10);
  window.benchCore = core;
});

// ms a frame stepped back to back, each advance timed as the page times its own.
const backToBackMs = (page) => page.evaluate((forMs) => {
  const core = window.benchCore;
  let frames = 0;
  let spent = 0;
  const until = performance.now() + forMs;
  while (performance.now() < until) {
    const start = performance.now();
    core.advance(10);  // a frame, and every tenth time the clock's tick
    spent += performance.now() - start;
    ++frames;
  }
  return spent / frames;
}, kBackToBackMs);

// The site's server and browser are in `bench` as soon as they start, for
// the end to stop them whatever fails.
async function openSite(bench) {
  ({ server: bench.server, address: bench.address } = await serve(bench.site));
  bench.browser = await launchChromium();
  bench.page = await openPage(bench.browser, bench.address, (context) => context.addInitScript(countDisplayedFrames));
  bench.devtools = await bench.page.context().newCDPSession(bench.page);
  await measureAt100V(bench.page);
  await loadBackToBackCore(bench.page);
}

async function measureRate(bench, rate, seconds) {
  const start = await counters(bench.page);
  await sleep(seconds * 1000);
  const end = await counters(bench.page);
  const realSeconds = (end.at - start.at) / 1000;
  const frames = end.frames - start.frames;
  // With a model worker the model's frames are computed there: its time
  // computing steps (frames and ticks) over the frames shown. The page's
  // thread then only takes them: its time in the time base, a column apart.
  const pageThread = (end.advanceMs - start.advanceMs) / frames;
  const running = end.worker ? (end.worker.computeMs - start.worker.computeMs) / frames : pageThread;
  const backToBack = await backToBackMs(bench.page);
  bench.rows.push({
    rate, running, backToBack, pageThread, worker: end.worker !== null,
    modelFrames: frames / realSeconds,
    displayed: (end.displayed - start.displayed) / realSeconds,
    // A site without the paceReport hook: the model's clock over real time
    // across the whole stretch instead, marked with *.
    pace: end.pace ?? { clockSecondsPerSecond: (end.modelMs - start.modelMs) / (end.at - start.at), fallsBehind: false, standIn: true },
  });
}

function printTable(bench, seconds) {
  const columns = ['rate', 'model frames/s', 'displayed frames/s', 'ms per model frame (running)', 'back to back', 'ratio',
    'page thread ms/frame', 'pace report'];
  const cells = bench.rows.map((row) => [
    `${row.rate}×`, row.modelFrames.toFixed(1), row.displayed.toFixed(1), `${row.running.toFixed(3)}${row.worker ? ' (worker)' : ''}`,
    row.backToBack.toFixed(3), (row.running / row.backToBack).toFixed(2), row.pageThread.toFixed(3),
    `${row.pace.clockSecondsPerSecond.toFixed(2)}${row.pace.standIn ? '*' : ''}${row.pace.fallsBehind ? ' behind' : ''}`,
  ]);
  const widths = columns.map((column, n) => Math.max(column.length, ...cells.map((row) => row[n].length)));
  const line = (values) => `| ${values.map((value, n) => value.padStart(widths[n])).join(' | ')} |`;
  console.log(`\n${bench.site}: 100 V, measuring, ${seconds} s a slowdown`);
  console.log(line(columns));
  console.log(`|${widths.map((width) => '-'.repeat(width + 2)).join('|')}|`);
  for (const row of cells) console.log(line(row));
  if (bench.rows.some((row) => row.pace.standIn)) {
    console.log('* no kondrelaTest.paceReport in this site: the model clock\'s seconds per real second over the whole stretch');
  }
}

const { sites, seconds } = (() => {
  try {
    return readArguments(process.argv.slice(2));
  } catch (error) {
    console.error(error.message);
    process.exit(2);
  }
})();

const benches = sites.map((site) => ({ site, rows: [] }));
const load = () => loadavg().map((value) => value.toFixed(2)).join(' ');
try {
  for (const bench of benches) await openSite(bench);
  console.log(`load average at the start: ${load()}`);
  for (const rate of kRates) {
    // The browser cannot slow a worker: the page's model worker slows itself.
    await Promise.all(benches.map(async (bench) => {
      await bench.devtools.send('Emulation.setCPUThrottlingRate', { rate });
      await bench.page.evaluate((workerRate) => window.kondrelaTest.slowModelWorker?.(workerRate), rate);
    }));
    await sleep(kSettleMs);
    await Promise.all(benches.map((bench) => measureRate(bench, rate, seconds)));
    console.log(`${rate}× done, load average ${load()}`);
  }
  for (const bench of benches) printTable(bench, seconds);
} catch (error) {
  console.error(`throttled_page.mjs: ${error.message}`);
  process.exitCode = 1;
} finally {
  for (const bench of benches) {
    await bench.browser?.close();
    bench.server?.kill();
  }
}

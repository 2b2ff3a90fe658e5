// The web page as a teacher's browser runs it: how soon the first frame is
// on screen after navigating from 127.0.0.1, whether 100 model frames a
// second are held at 100 V with the measurement ticked, the processor share
// of the browser's renderer and GPU processes meanwhile, and the size of the
// whole site compressed. Not a test: it prints the figures.
//
//   scripts/build-web.sh build/bench-site
//   node bench/web/page_bench.mjs build/bench-site [SECONDS]
//
// The share is the processes' user and system time (/proc/PID/stat) over the
// wall-clock time, in per cent of one core, in three-second parts as well.
// For scale, the same browser then shows for as long a bare page that only
// puts a changing picture of the field's size on a canvas once per displayed
// frame: what any page animating such a canvas costs here before it computes
// or lays out anything.

import { readFileSync, readdirSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync, brotliCompressSync, constants } from 'node:zlib';
import { launchChromium, measureAt100V, openPage, serve, sleep } from './page_support.mjs';

const site = process.argv[2] ?? 'build/bench-site';
const seconds = Number(process.argv[3] ?? 30);
const kClockTicksPerSecond = 100;  // the kernel's USER_HZ on Linux

function filesUnder(folder) {
  return readdirSync(folder).flatMap((name) => {
    const path = join(folder, name);
    return statSync(path).isDirectory() ? filesUnder(path) : [path];
  });
}

function siteSizes() {
  let plain = 0, gzip = 0, brotli = 0;
  for (const file of filesUnder(site)) {
    const bytes = readFileSync(file);
    plain += bytes.length;
    gzip += gzipSync(bytes, { level: 9 }).length;
    brotli += brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
  }
  return { plain, gzip, brotli };
}

// The fields of /proc/PID/stat after the command name (which may hold
// spaces): state is [0], the parent [1], utime [11], stime [12].
const statFields = (pid) => readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ');

// The browser's renderer and GPU processes below a process.
function processesOf(rootPid) {
  const children = new Map();
  for (const name of readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const parent = Number(statFields(name)[1]);
      if (!children.has(parent)) children.set(parent, []);
      children.get(parent).push(Number(name));
    } catch { /* gone meanwhile */ }
  }
  const found = [];
  const visit = (pid) => {
    for (const child of children.get(pid) ?? []) {
      const commandLine = readFileSync(`/proc/${child}/cmdline`, 'utf8');
      for (const type of ['renderer', 'gpu-process'])
        if (commandLine.includes(`--type=${type}`)) found.push({ pid: child, type });
      visit(child);
    }
  };
  visit(rootPid);
  return found;
}

function cpuTicks(processes, type) {
  let ticks = 0;
  for (const { pid } of processes.filter((process) => !type || process.type === type)) {
    try {
      const fields = statFields(pid);
      ticks += Number(fields[11]) + Number(fields[12]);
    } catch { /* gone */ }
  }
  return ticks;
}

// The share of the browser's processes over SECONDS, in three-second parts,
// with how far the page's counters (an object of numbers, from counters())
// moved meanwhile.
async function measureShare(counters) {
  // Playwright starts the browser as a child of this process.
  const processes = processesOf(process.pid);
  const sample = async () => ({
    ticks: cpuTicks(processes), renderer: cpuTicks(processes, 'renderer'), counted: await counters(), at: performance.now(),
  });
  const start = await sample();
  const shares = [];
  let last = start;
  while (performance.now() - start.at < seconds * 1000) {
    await sleep(3000);
    const now = await sample();
    shares.push((100 * (now.ticks - last.ticks)) / kClockTicksPerSecond / ((now.at - last.at) / 1000));
    last = now;
  }
  shares.sort((a, b) => a - b);
  const wall = (last.at - start.at) / 1000;
  const percent = (ticks) => (100 * ticks) / kClockTicksPerSecond / wall;
  return {
    wall,
    counted: Object.fromEntries(Object.keys(start.counted).map((name) => [name, last.counted[name] - start.counted[name]])),
    share: percent(last.ticks - start.ticks), renderer: percent(last.renderer - start.renderer),
    parts: `3-s parts: least ${shares[0].toFixed(1)}, median ${shares[Math.floor(shares.length / 2)].toFixed(1)}, most ${shares.at(-1).toFixed(1)} %`,
  };
}

// A canvas of the field's size, white with 360 moving squares put on it once
// per displayed frame, and nothing else.
const kBareCanvasPage = `<!doctype html><canvas width="921" height="521"></canvas><script>
const context = document.querySelector('canvas').getContext('2d', { alpha: false });
const image = context.createImageData(921, 521);
const words = new Uint32Array(image.data.buffer);
window.shown = 0;
function show() {
  const n = ++window.shown;
  words.fill(0xffffffff);
  for (let k = 0; k < 360; ++k) {
    const x = (k * 37 + n) % 900, y = (k * 53 + n) % 500;
    for (let row = 0; row < 12; ++row) words.fill(0xff0000ff, (y + row) * 921 + x, (y + row) * 921 + x + 12);
  }
  context.putImageData(image, 0, 0);
  requestAnimationFrame(show);
}
requestAnimationFrame(show);
</script>`;

const sizes = siteSizes();
console.log(`site: ${(sizes.plain / 1024).toFixed(0)} KiB, gzip ${(sizes.gzip / 1024).toFixed(0)} KiB, brotli ${(sizes.brotli / 1024).toFixed(0)} KiB`);

const { server, address } = await serve(site);
const browser = await launchChromium();
try {
  const page = await openPage(browser, address);
  const firstFrameMs = await page.evaluate(() => performance.now());
  console.log(`first frame on screen: ${firstFrameMs.toFixed(0)} ms after navigation`);

  await measureAt100V(page);
  await sleep(2000);  // the table of pair pushes is filled and the code warm

  const measured = await measureShare(() => page.evaluate(() => ({
    frames: window.kondrelaTest.framesRun, workMs: window.kondrelaTest.advanceMs,
  })));
  const { frames, workMs } = measured.counted;
  console.log(`100 V, measuring, ${measured.wall.toFixed(0)} s: ${(frames / measured.wall).toFixed(1)} model frames/s, ` +
      `renderer and GPU processes ${measured.share.toFixed(1)} % of a core (${measured.parts}; renderer alone ` +
      `${measured.renderer.toFixed(1)} %); a model frame took ${(workMs / frames).toFixed(2)} ms in the page`);
  console.log(`passed ${await page.locator('#passedValue').textContent()} electrons in ${await page.locator('#timeValue').textContent()} s`);

  const bare = await (await browser.newContext({ viewport: { width: 1014, height: 663 } })).newPage();
  await bare.setContent(kBareCanvasPage);
  await page.close();
  await sleep(2000);
  const floor = await measureShare(async () => ({ pictures: await bare.evaluate(() => window.shown) }));
  console.log(`bare canvas page, ${floor.wall.toFixed(0)} s: ${(floor.counted.pictures / floor.wall).toFixed(1)} pictures/s, ` +
      `renderer and GPU processes ${floor.share.toFixed(1)} % of a core (${floor.parts}); ` +
      `the page / the bare canvas: ${(measured.share / floor.share).toFixed(2)}`);
} finally {
  await browser.close();
  server.kill();
}

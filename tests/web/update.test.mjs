// A new build deployed under an open page: two builds of the site that differ
// in their version, served from one folder whose content is replaced while
// the page is open. The open page and its sweep's workers go on with the
// first build and the page says a new one is ready; a reload brings the
// second, and so does a reload offline, where a sweep still works.
//
// KONDRELA_NATIVE_BUILD: the build folder holding the site's native helpers.

import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import { cpSync, mkdirSync, mkdtempSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { watchPolicy } from './policy.mjs';
import { launchBrowser } from './browser.mjs';

const nativeBuild = process.env.KONDRELA_NATIVE_BUILD;
assert.ok(nativeBuild, 'KONDRELA_NATIVE_BUILD must be set');

let browser;
let scratch;
let server;
let baseUrl;
const served = () => join(scratch, 'served');

function buildSite(name, suffix) {
  const folder = join(scratch, name);
  execFileSync('scripts/build-web.sh', [folder], {
    env: { ...process.env, KONDRELA_WEB_TOOLS_BUILD: nativeBuild, KONDRELA_VERSION_SUFFIX: suffix },
    stdio: ['ignore', 'ignore', 'inherit'],
  });
  return folder;
}

// The folder's content replaced by another build's, as a deployment does.
function deploy(folder) {
  mkdirSync(served(), { recursive: true });
  for (const entry of readdirSync(served())) rmSync(join(served(), entry), { recursive: true, force: true });
  cpSync(folder, served(), { recursive: true });
}

before(async () => {
  scratch = mkdtempSync(join(tmpdir(), 'kondrela-update-'));
  buildSite('first', '-first');
  buildSite('second', '-second');
  deploy(join(scratch, 'first'));
  server = spawn(process.execPath, ['web/serve.mjs', scratch, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
  baseUrl = await new Promise((resolve) => server.stdout.once('data', (chunk) => resolve(`${String(chunk).trim()}served/`)));
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
  server?.kill();
  if (scratch) rmSync(scratch, { recursive: true, force: true });
});

const about = (page) => page.textContent('#about');
const noteShown = (page) => page.locator('#updateNote').isVisible();
const buildCaches = (page) => page.evaluate(async () => (await caches.keys()).filter((name) => name.startsWith('kondrela-')));

async function loaded(page) {
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true' && document.getElementById('about').textContent !== '');
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
}

// Runs a short sweep to its end; returns the versions its workers report.
async function sweepVersions(page) {
  if (!(await page.locator('#measuring').isVisible())) {
    await page.keyboard.press('Control+m');
    await page.click('#characteristicTabButton');
  }
  for (const [id, value] of Object.entries({ voltagesEdit: '0:100:20', speedsEdit: '1', runsSpin: 1, warmupSpin: 0, secondsSpin: 1, seedSpin: 1 }))
    await page.fill(`#${id}`, String(value));
  // Each worker is read as it starts, before the sweep ends it.
  const versions = [];
  const reading = new Promise((resolve) => {
    page.on('worker', async function read(worker) {
      // The model worker, which may start meanwhile, tells no release.
      if (!new URL(worker.url()).pathname.endsWith('/sweep-worker.js')) return;
      const version = await worker.evaluate(() => new Promise((done) => {
        const poll = () => (self.kondrelaRelease !== undefined ? done(self.kondrelaRelease?.version ?? null) : setTimeout(poll, 10));
        poll();
      }));
      versions.push(version);
      if (versions.length === 2) {
        page.off('worker', read);
        resolve();
      }
    });
  });
  await page.click('#startButton');
  await reading;
  await page.waitForFunction(() => !document.getElementById('exportCsvButton').disabled, null, { timeout: 60_000 });
  assert.match(await page.textContent('#sweepStatus'), /^Hotovo za [\d.,]+ s \(nastavení: 6, běhů na každé: 1\)\.$/);
  return versions;
}

test('an open page keeps its build across a deployment; a reload, online or offline, brings the new one', async () => {
  const context = await browser.newContext({ locale: 'cs-CZ', viewport: { width: 1700, height: 720 } });
  const page = await context.newPage();
  const policyViolations = await watchPolicy(context, page);
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  const seen = [];
  const note = async (step) => seen.push(`${step}: page ${await about(page)}${(await noteShown(page)) ? `, note "${await page.textContent('#updateNote')}"` : ''}`);

  await page.goto(`${baseUrl}?seed=1&workers=2&test=hooks`);
  await loaded(page);
  assert.match(await about(page), /^Kondrela kovů 1\.0-first \(sestavení [0-9a-f]+\)$/);
  assert.equal(await noteShown(page), false);
  await note('first visit');

  deploy(join(scratch, 'second'));
  await page.evaluate(() => kondrelaTest.checkForUpdate());
  await page.waitForSelector('#updateNote', { state: 'visible', timeout: 30_000 });
  assert.match(await page.textContent('#updateNote'), /Je připravena nová verze 1\.0-second\.\s*Načíst znovu/);
  assert.match(await about(page), /1\.0-first/);
  assert.equal((await buildCaches(page)).length, 2);
  const openVersions = await sweepVersions(page);
  assert.deepEqual(openVersions, ['1.0-first', '1.0-first']);
  await note('second deployed');
  seen.push(`  its sweep's workers: ${openVersions.join(', ')}`);

  // The note's button reloads.
  await Promise.all([page.waitForNavigation(), page.click('#updateNote button')]);
  await loaded(page);
  assert.match(await about(page), /^Kondrela kovů 1\.0-second /);
  assert.equal(await noteShown(page), false);
  const reloadedVersions = await sweepVersions(page);
  assert.deepEqual(reloadedVersions, ['1.0-second', '1.0-second']);
  await note('reloaded');
  seen.push(`  its sweep's workers: ${reloadedVersions.join(', ')}`);

  await context.setOffline(true);
  await page.reload();
  await loaded(page);
  assert.match(await about(page), /^Kondrela kovů 1\.0-second /);
  assert.equal(await noteShown(page), false);
  const offlineVersions = await sweepVersions(page);
  assert.deepEqual(offlineVersions, ['1.0-second', '1.0-second']);
  await note('reloaded offline');
  seen.push(`  its sweep's workers: ${offlineVersions.join(', ')}`);
  // No page uses the first build any more: its copy is gone.
  await page.waitForFunction(async () => (await caches.keys()).filter((name) => name.startsWith('kondrela-')).length === 1);

  assert.deepEqual(await policyViolations(), []);
  assert.deepEqual(errors, []);
  console.log(seen.join('\n'));
  await context.close();
});

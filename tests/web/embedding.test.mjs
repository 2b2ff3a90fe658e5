// The page in a frame of a page of another origin (a learning platform's):
// it fits an 800 × 500 frame without scroll bars, says it is ready, and is
// driven by a table of good and bad messages (docs/embedding.md): the good
// ones act as the window's controls would, the bad ones are answered by an
// error and change nothing, foreign ones are ignored, answers go to the
// sender.
//
// KONDRELA_WEB_URL: the built page's address (tests/web/run.sh serves it).

import assert from 'node:assert/strict';
import { createServer } from 'node:http';
import { after, before, test } from 'node:test';
import { launchBrowser } from './browser.mjs';
import { watchPolicy } from './policy.mjs';

const baseUrl = process.env.KONDRELA_WEB_URL;
assert.ok(baseUrl, 'KONDRELA_WEB_URL must be set');

// The page around the frame, on another origin (localhost, not 127.0.0.1):
// it keeps every message from the frame in `received`.
function parentPage(src) {
  return `<!doctype html><meta charset="utf-8"><title>A worksheet</title>
<iframe id="kondrela" src="${src}" title="Kondrela" width="800" height="500" style="border: 0"></iframe>
<script>
  window.received = [];
  addEventListener('message', (event) => received.push({ origin: event.origin, data: event.data }));
  window.send = (message) => document.getElementById('kondrela').contentWindow.postMessage(message, '*');
</script>`;
}

let browser;
let server;
let parentOrigin;
before(async () => {
  browser = await launchBrowser();
  server = createServer((request, response) => {
    const src = new URL(request.url, 'http://localhost').searchParams.get('src');
    response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' });
    response.end(parentPage(src));
  });
  await new Promise((resolve) => server.listen(0, 'localhost', resolve));
  parentOrigin = `http://localhost:${server.address().port}`;
});
after(async () => {
  await browser?.close();
  server?.close();
});

async function openEmbedded(query) {
  const context = await browser.newContext({ locale: 'cs-CZ', viewport: { width: 1000, height: 700 } });
  const page = await context.newPage();
  const pageUrl = new URL(query, baseUrl).href;
  const policyViolations = await watchPolicy(context, page);
  await page.goto(`${parentOrigin}/?src=${encodeURIComponent(pageUrl)}`);
  const ready = await page.waitForFunction(() => received.find((m) => m.data?.type === 'ready'), null, { timeout: 30_000 });
  const frame = page.frames().find((f) => f.url().startsWith(new URL(baseUrl).origin));
  const received = () => page.evaluate(() => received.map((m) => m.data));
  // Sends a message and a get after it, and returns what the page answered
  // to both, the get's state last.
  const exchange = async (message) => {
    const before_ = (await received()).length;
    await page.evaluate((m) => send(m), message);
    await page.evaluate((m) => send(m), { kondrela: 1, type: 'get' });
    await page.waitForFunction((n) => received.length > n && received.at(-1).data?.type === 'state', before_);
    return (await received()).slice(before_);
  };
  return { page, frame, ready: await ready.jsonValue(), received, exchange, policyViolations, close: () => context.close() };
}

test('an 800 × 500 frame holds the whole window without scroll bars, and the page says it is ready', async () => {
  const { frame, ready, policyViolations, close } = await openEmbedded('?seed=1&clock=manual');
  assert.equal(ready.origin, new URL(baseUrl).origin);
  assert.equal(ready.data.kondrela, 1);
  assert.ok('version' in ready.data);
  const fits = await frame.evaluate(() => {
    const root = document.documentElement;
    const face = document.getElementById('window').getBoundingClientRect();
    return { scrollsX: root.scrollWidth > root.clientWidth, scrollsY: root.scrollHeight > root.clientHeight,
      inside: face.left >= 0 && face.top >= 0 && face.right <= innerWidth && face.bottom <= innerHeight };
  });
  assert.deepEqual(fits, { scrollsX: false, scrollsY: false, inside: true });
  assert.deepEqual(await policyViolations(), []);
  await close();
});

// [what, message, the error's text (null: no error), what the state then has]
const kMessages = [
  ['a setting of each kind', { type: 'set', settings: { voltage: 60, speed: 3, measure: true, pace: 2, follow: 12 } }, null,
    { voltage: 60, speed: 3, measure: true, running: true, pace: 2, follow: 12 }],
  ['stopping', { type: 'set', settings: { running: false } }, null, { running: false }],
  ['a voltage out of range', { type: 'set', settings: { voltage: 101 } }, /^voltage 101: expected/, { voltage: 60 }],
  ['one bad setting among good ones sets none', { type: 'set', settings: { voltage: 50, speed: 9 } }, /^speed 9: expected/,
    { voltage: 60, speed: 3 }],
  ['a text where a number belongs', { type: 'set', settings: { voltage: '40' } }, /^voltage: expected a number/, { voltage: 60 }],
  ['a fraction', { type: 'set', settings: { voltage: 40.5 } }, /^voltage 40.5: expected/, { voltage: 60 }],
  ['a pace that is no divisor', { type: 'set', settings: { pace: 3 } }, /^pace 3: expected/, { pace: 2 }],
  ['an unknown setting', { type: 'set', settings: { colour: 'red' } }, /^unknown setting "colour"/, { voltage: 60 }],
  ['the seed is no setting', { type: 'set', settings: { seed: 4 } }, /^unknown setting "seed"/, { voltage: 60 }],
  ['settings that are no object', { type: 'set', settings: [60] }, /^settings: expected an object/, { voltage: 60 }],
  ['an unknown type', { type: 'explode' }, /^unknown type "explode"/, { voltage: 60 }],
  ['a bad seed', { type: 'regenerate', seed: -1 }, /^seed -1: expected/, { follow: 12 }],
  ['a new piece of metal lets the electron go', { type: 'regenerate', seed: 5 }, null, { follow: 0 }],
];

test('messages: good ones act, bad ones are refused whole and change nothing', async () => {
  const { frame, received, exchange, policyViolations, close } = await openEmbedded('?seed=1&clock=manual');
  for (const [what, message, error, expected] of kMessages) {
    const answers = await exchange({ kondrela: 1, ...message });
    const errors = answers.filter((answer) => answer.type === 'error');
    if (error === null) assert.deepEqual(errors, [], what);
    else {
      assert.equal(errors.length, 1, what);
      assert.match(errors[0].message, error, what);
    }
    const { settings } = answers.at(-1);
    for (const [name, value] of Object.entries(expected)) assert.equal(settings[name], value, `${what}: ${name}`);
    // The window shows what the session stands at.
    assert.equal(await frame.textContent('#voltageValue'), `${settings.voltage} V`, what);
  }

  // The readouts as numbers; the reset button's zeros.
  await exchange({ kondrela: 1, type: 'set', settings: { running: true, measure: true, pace: 1 } });
  await frame.evaluate(() => kondrelaTest.advance(3000));
  let [state] = (await exchange({ kondrela: 1, type: 'get' })).slice(-1);
  assert.ok(Math.abs(state.readouts.time - 3) < 1e-9, JSON.stringify(state));
  assert.ok(state.readouts.passed > 0 && Number.isInteger(state.readouts.passed), JSON.stringify(state));
  assert.equal(typeof state.readouts.rate, 'number');
  [state] = (await exchange({ kondrela: 1, type: 'reset' })).slice(-1);
  assert.deepEqual([state.readouts.time, state.readouts.passed], [0, 0]);

  // Foreign messages and other versions are ignored: no answer at all.
  const count = (await received()).length;
  for (const foreign of [{ type: 'get' }, { kondrela: 2, type: 'get' }, 'get', null, [1]])
    await frame.page().evaluate((m) => send(m), foreign);
  await exchange({ kondrela: 1, type: 'get' });
  assert.equal((await received()).length, count + 2, 'only the answers to the two gets');
  assert.deepEqual(await policyViolations(), []);
  await close();
});

test('watching: a state every clock second until unwatched', async () => {
  const { page, frame, received, exchange, close } = await openEmbedded('?seed=1&clock=manual');
  await exchange({ kondrela: 1, type: 'watch' });
  const states = async () => (await received()).filter((m) => m.type === 'state').length;
  const before = await states();
  for (let step = 0; step < 30; ++step) await frame.evaluate(() => kondrelaTest.advance(100));
  await page.waitForFunction((n) => received.filter((m) => m.data?.type === 'state').length >= n + 3, before);
  const during = await states();
  assert.ok(during - before <= 4, `${during - before} states over 3 clock seconds`);
  await exchange({ kondrela: 1, type: 'unwatch' });
  const after_ = await states();
  for (let step = 0; step < 30; ++step) await frame.evaluate(() => kondrelaTest.advance(100));
  await exchange({ kondrela: 1, type: 'get' });
  assert.equal(await states(), after_ + 2, 'only the answers to the two gets');
  await close();
});

// web/serve.mjs answered over a plain socket, so that nothing normalises the
// request's target on the way: each request of the table gets its status and
// the security headers, and the server still serves after all of them.

import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import { connect } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

let scratch;
let server;
let port;
before(async () => {
  scratch = mkdtempSync(join(tmpdir(), 'kondrela-serve-'));
  const site = join(scratch, 'site');
  mkdirSync(join(site, 'page'), { recursive: true });
  mkdirSync(join(site, 'empty'));
  writeFileSync(join(site, 'index.html'), '<!doctype html><title>site</title>\n');
  writeFileSync(join(site, 'page', 'main.js'), 'export {};\n');
  writeFileSync(join(site, 'a b.txt'), 'spaced\n');
  writeFileSync(join(scratch, 'secret.txt'), 'outside\n');
  symlinkSync(join(scratch, 'secret.txt'), join(site, 'escape.txt'));
  symlinkSync(scratch, join(site, 'escape-folder'));
  symlinkSync(join(site, 'a b.txt'), join(site, 'inner.txt'));
  server = spawn(process.execPath, ['web/serve.mjs', site, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
  const address = await new Promise((resolve, reject) => {
    server.stdout.once('data', (chunk) => resolve(String(chunk)));
    server.once('exit', (code) => reject(new Error(`serve.mjs ended with ${code}`)));
  });
  port = Number(new URL(address.trim()).port);
});
after(() => {
  server?.kill();
  if (scratch) rmSync(scratch, { recursive: true, force: true });
});

// Sends the bytes as they are and reads the whole answer.
function raw(text) {
  return new Promise((resolve, reject) => {
    const socket = connect(port, '127.0.0.1');
    const chunks = [];
    socket.on('data', (chunk) => chunks.push(chunk));
    socket.on('end', () => {
      const answer = Buffer.concat(chunks).toString('latin1');
      const [head, ...body] = answer.split('\r\n\r\n');
      const [statusLine, ...lines] = head.split('\r\n');
      const headers = Object.fromEntries(lines.map((line) => {
        const colon = line.indexOf(':');
        return [line.slice(0, colon).toLowerCase(), line.slice(colon + 1).trim()];
      }));
      resolve({ status: Number(statusLine.split(' ')[1]), headers, body: body.join('\r\n') });
    });
    socket.on('error', reject);
    socket.setTimeout(5000, () => reject(new Error(`no answer to ${JSON.stringify(text)}`)));
    socket.write(text);
  });
}
const request = (method, target) => raw(`${method} ${target} HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n`);

const kRequests = [
  ['GET', '/', 200],
  ['GET', '/index.html?seed=1', 200],
  ['HEAD', '/page/main.js', 200],
  ['GET', '/a%20b.txt', 200],
  ['GET', '/inner.txt', 200],
  ['GET', '/%E0%A4%A', 400],
  ['GET', '/%', 400],
  ['GET', '/a%00b', 400],
  ['GET', 'http://127.0.0.1/index.html', 400],
  ['GET', '*', 400],
  ['GET', '/../secret.txt', 403],
  ['GET', '/page/../../secret.txt', 403],
  ['GET', '/%2e%2e/secret.txt', 403],
  ['GET', '/page/%2E%2E%2F%2E%2E%2Fsecret.txt', 403],
  ['GET', '/page/..%5c..%5csecret.txt', 403],
  ['GET', '/page/../index.html', 403],
  ['GET', '/escape.txt', 403],
  ['GET', '/escape-folder/secret.txt', 403],
  ['GET', '/missing.js', 404],
  ['GET', '/page/missing/deeper', 404],
  ['GET', '/index.html/x', 404],
  ['GET', '/empty/', 404],
  ['GET', '/empty', 404],
  ['POST', '/', 405],
  ['PUT', '/index.html', 405],
  ['DELETE', '/index.html', 405],
  ['OPTIONS', '*', 405],
  ['PATCH', '/index.html', 405],
  ['TRACE', '/', 405],
];

test('every request gets its status and the security headers, and the server goes on serving', async () => {
  const seen = [];
  for (const [method, target, status] of kRequests) {
    const answer = await request(method, target);
    seen.push(`${method} ${target}: ${answer.status}`);
    assert.equal(answer.status, status, `${method} ${target}`);
    assert.equal(answer.headers['x-content-type-options'], 'nosniff', `${method} ${target}`);
    assert.match(answer.headers['content-security-policy'] ?? '', /default-src 'self'.*'wasm-unsafe-eval'/, `${method} ${target}`);
    if (status === 405) assert.equal(answer.headers.allow, 'GET, HEAD');
    if (status !== 200) assert.ok(!answer.body.includes('outside'), `${method} ${target} leaks the outside file`);
  }
  // Not HTTP at all: the parser's own refusal, with the same headers.
  const garbage = await raw('\x16\x03\x01 nonsense\r\n\r\n');
  assert.equal(garbage.status, 400);
  assert.equal(garbage.headers['x-content-type-options'], 'nosniff');

  const page = await request('GET', '/');
  assert.equal(page.status, 200);
  assert.equal(page.headers['content-type'], 'text/html; charset=utf-8');
  assert.match(page.body, /<title>site<\/title>/);
  const head = await request('HEAD', '/page/main.js');
  assert.equal(head.headers['content-length'], '11');
  assert.equal(head.body, '');
  assert.equal(server.exitCode, null);
  console.log(seen.join('\n'));
});

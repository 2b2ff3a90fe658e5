// Serves a built web folder (scripts/build-web.sh) on 127.0.0.1 with the
// MIME types the page needs, and prints its address:
//
//   node web/serve.mjs DIR [PORT]     (PORT 0 or none: any free port)
//
// Every request gets an answer and the server goes on: 400 for a target that
// does not read (malformed percent-encoding, not a path), 403 for a path out
// of the folder (a ".." segment, plain or encoded, or a symbolic link that
// leads outside), 404 for what is not there (a folder without index.html
// too), 405 for methods other than GET and HEAD. Every answer carries the
// headers in kSecurityHeaders, which docs/hosting.md gives for other hosts.

import { createReadStream } from 'node:fs';
import { realpath, stat } from 'node:fs/promises';
import { createServer } from 'node:http';
import { extname, join, resolve, sep } from 'node:path';

const [folder, portText = '0'] = process.argv.slice(2);
if (!folder) {
  console.error('usage: serve.mjs DIR [PORT]');
  process.exit(2);
}
const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.ttf': 'font/ttf',
  '.txt': 'text/plain; charset=utf-8',
};

// Nothing but the site's own files; the module needs 'wasm-unsafe-eval', the
// chart's PNG is drawn from a blob: image and the downloads are blob: links.
// Any site may show the page in a frame: it holds nothing private.
const kContentSecurityPolicy = [
  "default-src 'self'", "script-src 'self' 'wasm-unsafe-eval'", "style-src 'self'",
  "img-src 'self' blob: data:", "object-src 'none'", "base-uri 'none'", "form-action 'none'",
].join('; ');
const kSecurityHeaders = {
  'Content-Security-Policy': kContentSecurityPolicy,
  'X-Content-Type-Options': 'nosniff',
};

class Refusal extends Error {
  constructor(status) {
    super(String(status));
    this.status = status;
  }
}

// The file a request's target names, inside the real folder.
async function fileOf(target, root) {
  if (!target.startsWith('/')) throw new Refusal(400);
  let path;
  try {
    path = decodeURIComponent(target.replace(/[?#].*$/s, ''));
  } catch {
    throw new Refusal(400);
  }
  if (path.includes('\0')) throw new Refusal(400);
  if (path.split(/[/\\]/).includes('..')) throw new Refusal(403);
  let file = join(root, path);
  try {
    if ((await stat(file)).isDirectory()) file = join(file, 'index.html');
    file = await realpath(file);
  } catch (error) {
    throw new Refusal(error.code === 'EACCES' ? 403 : 404);
  }
  if (!file.startsWith(root + sep)) throw new Refusal(403);
  const info = await stat(file);
  if (!info.isFile()) throw new Refusal(404);
  return { file, size: info.size };
}

async function answer(request, response, root) {
  if (request.method !== 'GET' && request.method !== 'HEAD') {
    response.writeHead(405, { ...kSecurityHeaders, Allow: 'GET, HEAD', 'Content-Type': 'text/plain' }).end('method not allowed\n');
    return;
  }
  let found;
  try {
    found = await fileOf(request.url, root);
  } catch (error) {
    const status = error instanceof Refusal ? error.status : 500;
    response.writeHead(status, { ...kSecurityHeaders, 'Content-Type': 'text/plain' }).end(`${status}\n`);
    return;
  }
  response.writeHead(200, {
    ...kSecurityHeaders,
    'Content-Type': types[extname(found.file)] ?? 'application/octet-stream',
    'Content-Length': found.size,
    'Cache-Control': 'no-cache',
  });
  if (request.method === 'HEAD') {
    response.end();
    return;
  }
  // A file that goes while it is read ends the answer short.
  createReadStream(found.file).on('error', () => response.destroy()).pipe(response);
}

const root = await realpath(resolve(folder)).catch(() => {
  console.error(`serve.mjs: no folder ${folder}`);
  process.exit(2);
});
const server = createServer((request, response) => {
  answer(request, response, root).catch(() => response.destroy());
});
server.on('clientError', (error, socket) => {
  const headers = Object.entries(kSecurityHeaders).map(([name, value]) => `${name}: ${value}\r\n`).join('');
  if (socket.writable) socket.end(`HTTP/1.1 400 Bad Request\r\n${headers}Content-Length: 0\r\nConnection: close\r\n\r\n`);
  else socket.destroy();
});
server.listen(Number(portText), '127.0.0.1', () => {
  console.log(`http://127.0.0.1:${server.address().port}/`);
});
for (const signal of ['SIGINT', 'SIGTERM']) process.on(signal, () => server.close(() => process.exit(0)));

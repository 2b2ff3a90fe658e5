// Writes the QR code encoder of the npm package qrcode (its lib/core, with
// the one package it needs, dijkstrajs) as one ES module for the page, which
// loads it when it first shows a link as a QR code. The package ships
// CommonJS only; each of its files runs here in a function of its own with
// the module, exports and require it expects, as node would run it.
//
//   node web/tools/qrcode-module.mjs OUT.js
//
// The module exports create(text, options): qrcode's QRCode.create.

import { readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join } from 'node:path';

const [out] = process.argv.slice(2);
if (!out) {
  console.error('usage: qrcode-module.mjs OUT.js');
  process.exit(2);
}

const require = createRequire(import.meta.url);
const qrcodeRoot = dirname(require.resolve('qrcode/package.json'));
const dijkstraRoot = dirname(require.resolve('dijkstrajs/package.json'));
const core = join(qrcodeRoot, 'lib', 'core');

const sources = new Map();
for (const file of readdirSync(core).filter((name) => name.endsWith('.js')).sort())
  sources.set(`./${file.slice(0, -3)}`, readFileSync(join(core, file), 'utf8'));
sources.set('dijkstrajs', readFileSync(join(dijkstraRoot, 'dijkstra.js'), 'utf8'));

const licence = (root, names) => {
  const name = names.find((candidate) => { try { readFileSync(join(root, candidate)); return true; } catch { return false; } });
  return readFileSync(join(root, name), 'utf8');
};
const version = (root) => JSON.parse(readFileSync(join(root, 'package.json'), 'utf8')).version;
const comment = (text) => text.trim().split('\n').map((line) => ` * ${line}`.trimEnd()).join('\n');

const factories = [...sources].map(([name, source]) =>
  `  ${JSON.stringify(name)}: function (module, exports, require) {\n${source}\n  },`).join('\n');

writeFileSync(out, `/*
 * qrcode ${version(qrcodeRoot)} (lib/core) and dijkstrajs ${version(dijkstraRoot)}, from npm,
 * written as one ES module by web/tools/qrcode-module.mjs.
 *
${comment(licence(qrcodeRoot, ['license', 'LICENSE']))}
 *
${comment(licence(dijkstraRoot, ['LICENSE.md', 'LICENSE']))}
 */
const factories = {
${factories}
};
const loaded = new Map();
function load(name) {
  if (!loaded.has(name)) {
    const module = { exports: {} };
    loaded.set(name, module);
    factories[name](module, module.exports, load);
  }
  return loaded.get(name).exports;
}
export const create = load('./qrcode').create;
`);

// Writes the site's service worker from web/sw.js: the files it caches for
// offline use (the given ones, relative to the site's folder, and the folder
// itself) and a cache name that changes with their contents.
//
//   node web/tools/service-worker.mjs SW_TEMPLATE.js SITE_DIR FILE...   (writes SITE_DIR/sw.js)

import { createHash } from 'node:crypto';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const [template, site, ...files] = process.argv.slice(2);
if (!site || files.length === 0) {
  console.error('usage: service-worker.mjs SW_TEMPLATE.js SITE_DIR FILE...');
  process.exit(2);
}
const sorted = [...files].sort((a, b) => (a < b ? -1 : a > b ? 1 : 0));
const version = createHash('sha256');
for (const file of sorted)
  version.update(`${createHash('sha256').update(readFileSync(join(site, file))).digest('hex')}  ${file}\n`);
const list = JSON.stringify(['./', ...sorted], null, 2);
const text = readFileSync(template, 'utf8')
  .replace('@VERSION@', () => version.digest('hex').slice(0, 16))
  .replace('@FILES@', () => list);
writeFileSync(join(site, 'sw.js'), text);

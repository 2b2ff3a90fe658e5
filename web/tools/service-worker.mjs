// Writes the site's service worker from web/sw.js and the site's
// version.json: the files it caches for offline use (the given ones,
// relative to the site's folder, and the folder itself), the version the page
// shows with the commit it was built from, and the build's name, which
// changes with the files' contents and the version, so that each build lives
// in a cache of its own.
//
//   node web/tools/service-worker.mjs SW_TEMPLATE.js SITE_DIR VERSION [FILE...]
//
// Without FILEs, every file in SITE_DIR but sw.js and version.json (a site
// copied elsewhere and given another version).

import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { dirname, join, relative } from 'node:path';
import { fileURLToPath } from 'node:url';

const [template, site, version, ...given] = process.argv.slice(2);
if (!template || !site || !version) {
  console.error('usage: service-worker.mjs SW_TEMPLATE.js SITE_DIR VERSION [FILE...]');
  process.exit(2);
}

function siteFiles(folder) {
  return readdirSync(folder, { recursive: true, withFileTypes: true })
    .filter((entry) => entry.isFile())
    .map((entry) => relative(folder, join(entry.parentPath ?? entry.path, entry.name)))
    .filter((file) => file !== 'sw.js' && file !== 'version.json');
}

function commit() {
  try {
    const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
    return execFileSync('git', ['-C', root, 'rev-parse', '--short=12', 'HEAD'], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] }).trim();
  } catch {
    return 'unknown';
  }
}

const files = (given.length > 0 ? given : siteFiles(site)).sort((a, b) => (a < b ? -1 : a > b ? 1 : 0));
const release = { version, commit: commit() };
const hash = createHash('sha256');
hash.update(`${JSON.stringify(release)}\n`);
for (const file of files)
  hash.update(`${createHash('sha256').update(readFileSync(join(site, file))).digest('hex')}  ${file}\n`);
const build = hash.digest('hex').slice(0, 16);
writeFileSync(join(site, 'version.json'), `${JSON.stringify({ ...release, build })}\n`);
const list = JSON.stringify(['./', 'version.json', ...files], null, 2);
const text = readFileSync(template, 'utf8')
  .replace('@BUILD@', () => build)
  .replace('@RELEASE@', () => JSON.stringify(release))
  .replace('@FILES@', () => list);
writeFileSync(join(site, 'sw.js'), text);

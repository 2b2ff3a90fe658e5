// The page's build (web/tools/window-json.mjs) against the real forms and
// translations, and against copies each spoiled in one way: every text the
// page shows must have a finished translation, else the build stops and
// names the text.

import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, describe, test } from 'node:test';

const root = new URL('../../', import.meta.url).pathname;
const source = (path) => join(root, path);
const work = mkdtempSync(join(tmpdir(), 'kondrela-page-build-'));
after(() => rmSync(work, { recursive: true, force: true }));

const realTs = readFileSync(source('translations/kondrela_en.ts'), 'utf8');
const realTexts = readFileSync(source('translations/page_texts.js'), 'utf8');
const realIndex = readFileSync(source('web/index.html'), 'utf8');

const realGerman = readFileSync(source('translations/kondrela_de.ts'), 'utf8');

// Runs the tool on the given .ts text, page texts and index template, and
// on further .ts texts by file name (others).
function build({ ts = realTs, texts = realTexts, index = realIndex, others = {} } = {}) {
  writeFileSync(join(work, 'kondrela_en.ts'), ts);
  for (const [name, text] of Object.entries(others)) writeFileSync(join(work, name), text);
  writeFileSync(join(work, 'page_texts.js'), texts);
  writeFileSync(join(work, 'index.html'), index);
  rmSync(join(work, 'window.json'), { force: true });
  const run = spawnSync(process.execPath, [
    source('web/tools/window-json.mjs'),
    '--form', source('ui/main_window.ui'), '--measuring', source('ui/measuring_window.ui'),
    '--texts', join(work, 'page_texts.js'), '--out', join(work, 'window.json'),
    '--index', join(work, 'index.html'), '--index', join(work, 'index.out.html'),
    join(work, 'kondrela_en.ts'), ...Object.keys(others).map((name) => join(work, name)),
  ], { encoding: 'utf8' });
  return { status: run.status, stderr: run.stderr };
}

// The .ts text with one message's translation replaced (a function of the
// whole <translation> element), found by its source.
function withTranslation(source_, replace) {
  const at = realTs.indexOf(`<source>${source_}</source>`);
  assert.ok(at >= 0, `no message "${source_}" in kondrela_en.ts`);
  const start = realTs.indexOf('<translation', at);
  const end = realTs.indexOf('</translation>', start) + '</translation>'.length;
  return realTs.slice(0, start) + replace(realTs.slice(start, end)) + realTs.slice(end);
}

function withoutMessage(source_, ts = realTs) {
  const at = ts.indexOf(`<source>${source_}</source>`);
  assert.ok(at >= 0, `no message "${source_}" in the .ts file`);
  const start = ts.lastIndexOf('<message>', at);
  const end = ts.indexOf('</message>', at) + '</message>'.length;
  return ts.slice(0, start) + ts.slice(end);
}

describe('the page build', () => {
  test('writes every page text in Czech and English, and the index page from its template', () => {
    const { status, stderr } = build();
    assert.equal(status, 0, stderr);
    const json = JSON.parse(readFileSync(join(work, 'window.json'), 'utf8'));
    assert.deepEqual(Object.keys(json.texts).sort(), ['cs', 'en']);
    assert.deepEqual(Object.keys(json.texts.en), Object.keys(json.texts.cs));
    assert.equal(json.texts.cs.fullScreen, 'Celá obrazovka');
    assert.equal(json.texts.en.fullScreen, 'Full screen');
    // A text shared with the window is the window's message.
    assert.equal(json.texts.en.liveTitle, 'Current in the main window');
    assert.equal(json.forms.en.MainWindow['Vynulovat'], 'Reset');
    const index = readFileSync(join(work, 'index.out.html'), 'utf8');
    assert.doesNotMatch(index, /@\w+\*?@/);
    assert.match(index, /<title>Kondrela kovů<\/title>/);
    assert.match(index, /aria-label="Celá obrazovka"/);
    assert.match(index, /Kondrela kovů potřebuje JavaScript\. · Kondrela kovů needs JavaScript\./);
  });

  test('ships the languages of the .ts files given, in their order, each named in itself', () => {
    const { status, stderr } = build({ others: { 'kondrela_de.ts': realGerman } });
    assert.equal(status, 0, stderr);
    const json = JSON.parse(readFileSync(join(work, 'window.json'), 'utf8'));
    assert.deepEqual(json.languages, [
      { code: 'cs', name: 'Čeština' }, { code: 'en', name: 'English' }, { code: 'de', name: 'Deutsch' }]);
    assert.deepEqual(Object.keys(json.texts), ['cs', 'en', 'de']);
    assert.equal(json.texts.de.fullScreen, 'Vollbild');
    assert.equal(json.forms.de.MainWindow['napětí:'], 'Spannung:');
    assert.equal(json.widgets.find((w) => w.name === 'voltageCaption').rightLimit, 102);
  });

  const cases = [
    ['a window text the page does not show, unfinished',
      { ts: withTranslation('Neznámá chyba.', () => '<translation type="unfinished"></translation>') },
      /"Neznámá chyba\." \(GuardedApplication\) is not translated \(unfinished\)/],
    ['a message one shipped language lacks and another has',
      { others: { 'kondrela_de.ts': withoutMessage('Neznámá chyba.', realGerman) } },
      /kondrela_de\.ts: .*"Neznámá chyba\." \(GuardedApplication\) has no entry/],
    ['a language given twice', { others: { 'kondrela_en2.ts': realTs } }, /en is given twice/],
    ['a page text without its message', { ts: withoutMessage('Celá obrazovka') },
      /fullScreen: "Celá obrazovka" \(KondrelaPage\) has no entry/],
    ['a page text whose translation is unfinished',
      { ts: withTranslation('Zavřít', () => '<translation type="unfinished">Close</translation>') },
      /closePanel: "Zavřít" \(KondrelaPage\) is not translated \(unfinished\)/],
    ['a page text whose translation is empty', { ts: withTranslation('Zavřít', () => '<translation></translation>') },
      /closePanel: "Zavřít" \(KondrelaPage\) is not translated/],
    ['a window text the page shows that the window changed',
      { texts: realTexts.replace("desktopText('MainWindow', 'stop')", "desktopText('MainWindow', 'zastavit')") },
      /stop: "zastavit" \(MainWindow\) has no entry/],
    ['a window text the page shows whose translation vanished',
      { ts: withTranslation('Proud v hlavním okně', (t) => t.replace('<translation>', '<translation type="vanished">')) },
      /liveTitle: "Proud v hlavním okně" \(LiveCurrentChart\) is not translated \(vanished\)/],
    ['a form text without translation', { ts: withoutMessage('Vynulovat') },
      /resetButton\.text: "Vynulovat" \(MainWindow\) has no entry/],
    ['a page text outside the page context',
      { texts: realTexts.replace("QT_TRANSLATE_NOOP('KondrelaPage', 'Celá obrazovka')", "QT_TRANSLATE_NOOP('MainWindow', 'Celá obrazovka')") },
      /"Celá obrazovka": the page's own texts are in the context KondrelaPage/],
    ['a translation file that is not XML', { ts: realTs.replace('</TS>', '') }, /kondrela_en\.ts: /],
    ['a page text list that does not run', { texts: realTexts.replace('var kondrelaPageTexts = {', 'var kondrelaPageTexts = {{') },
      /page_texts\.js: /],
    ['an index page asking for a text there is not', { index: realIndex.replace('@fullScreen@', '@fullscreen@') },
      /@fullscreen@: no such text/],
  ];
  for (const [name, spoiled, message] of cases)
    test(`stops on ${name}`, () => {
      const { status, stderr } = build(spoiled);
      assert.equal(status, 1, stderr);
      assert.match(stderr, /^window-json: /);
      assert.match(stderr, message);
    });
});

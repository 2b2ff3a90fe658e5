// The page's URL parameters and its choice of language, read as the page
// reads them (web/page/params.js) with the model's rules, without a browser.
//
// KONDRELA_CORE_DIR: the built site's core/ (tests/web/run.sh gives it).

import assert from 'node:assert/strict';
import { before, describe, test } from 'node:test';
import { chooseLanguage, readParameters } from '../../web/page/params.js';
import { loadCore } from './trace.mjs';

const kDefaults = { language: null, manualClock: false, testHooks: false, workers: null, modelWorker: true, settings: [] };

// The start settings (voltage, seed …) pass on to the model's rule book as
// given, to be taken or refused there (tests/web/worksheet.test.mjs); the
// page's own are read here.
describe('the URL parameters', () => {
  const cases = [
    // [query, what differs from the defaults, the words each warning must have]
    ['', {}, []],
    ['?seed=0', { settings: [['seed', '0']] }, []],
    ['?seed=4294967296&voltage=x', { settings: [['seed', '4294967296'], ['voltage', 'x']] }, []],
    ['?seed=7&seed=8', { settings: [['seed', '7']] }, ['"seed" given more than once']],
    ['?seed=%ZZ', { settings: [['seed', '%ZZ']] }, []],
    ['?colour=red', { settings: [['colour', 'red']] }, []],
    ['?lang=uk', { language: 'uk' }, []],
    ['?lang=uk&lang=de', { language: 'uk' }, ['"lang" given more than once']],
    ['?clock=manual', { manualClock: true, testHooks: true, modelWorker: false }, []],
    ['?clock=manual&model=worker', { manualClock: true, testHooks: true, modelWorker: true }, []],
    ['?test=hooks', { testHooks: true }, []],
    ['?test=all', {}, ['test "all"']],
    ['?model=page', { modelWorker: false }, []],
    ['?model=thread', {}, ['model "thread"']],
    ['?model=page&model=worker', { modelWorker: false }, ['"model" given more than once']],
    ['?clock=fast', {}, ['clock "fast"']],
    ['?workers=1', { workers: 1 }, []],
    ['?workers=64', { workers: 64 }, []],
    ['?workers=0', {}, ['workers "0"']],
    ['?workers=65', {}, ['workers "65"']],
    ['?workers=two', {}, ['workers "two"']],
    ['?seed=3&workers=2&clock=manual&lang=en', { settings: [['seed', '3']], workers: 2, manualClock: true, testHooks: true, modelWorker: false, language: 'en' }, []],
  ];
  for (const [query, differs, warned] of cases) {
    test(query || '(none)', () => {
      const warnings = [];
      assert.deepEqual(readParameters(query, (text) => warnings.push(text)), { ...kDefaults, ...differs });
      assert.equal(warnings.length, warned.length, warnings.join('\n'));
      warned.forEach((words, n) => assert.match(warnings[n], new RegExp(words.replace(/[.*+?^${}()|[\]\\]/g, '\\$&'))));
    });
  }
});

describe('the language chosen', () => {
  let core;
  before(async () => {
    core = await loadCore();
  });
  const offered = ['cs', 'en', 'sk', 'uk', 'de', 'pl'];
  const cases = [
    // [?lang=, the browser's preferred languages, chosen, warned]
    [null, ['de-AT', 'en'], 'de', false],
    [null, ['uk-UA'], 'uk', false],
    [null, ['sk'], 'sk', false],
    [null, ['DE-at'], 'de', false],
    [null, ['UK_ua'], 'uk', false],
    [null, ['fr-FR', 'pl'], 'pl', false],
    [null, ['fr-FR', 'it'], 'cs', false],
    [null, [], 'cs', false],
    [null, undefined, 'cs', false],
    // Tags that are no language's (WebKit under LANG=C.UTF-8 says "C") are
    // passed over like any other not on offer.
    [null, ['C'], 'cs', false],
    [null, ['C', 'en-GB'], 'en', false],
    [null, ['POSIX', 'pl'], 'pl', false],
    [null, ['', 'sk'], 'sk', false],
    [null, ['x-!!', 'uk'], 'uk', false],
    [null, ['C.UTF-8'], 'cs', false],
    [null, ['d', 'deu', 'de'], 'de', false],
    [null, ['en'.repeat(200), 'pl'], 'pl', false],
    ['en', ['de'], 'en', false],
    ['fr', ['de'], 'de', true],
    ['EN', ['uk'], 'uk', true],
    ['C', ['C'], 'cs', true],
  ];
  for (const [requested, preferred, chosen, warned] of cases) {
    test(`?lang=${requested} with ${preferred?.map((tag) => `"${tag}"`).join(', ') || 'no languages'}: ${chosen}`, () => {
      const warnings = [];
      assert.equal(chooseLanguage(requested, preferred, offered, core, (text) => warnings.push(text)), chosen);
      assert.equal(warnings.length, warned ? 1 : 0, warnings.join('\n'));
    });
  }

  test('without the model: ?lang= when offered, else Czech', () => {
    assert.equal(chooseLanguage('pl', ['de'], offered, null, () => {}), 'pl');
    assert.equal(chooseLanguage(null, ['de'], offered, null, () => {}), 'cs');
  });
});

// The numbers of the window and its measuring panel: whose they are, as a
// tag that Intl takes whatever the browser gives as its language.
describe('the numbers\' tag', () => {
  let core;
  before(async () => {
    core = await loadCore();
  });
  const cases = [
    // [window's language, navigator.language, tag, 1.5 written]
    ['de', 'en-US', 'de', '1,5'],
    ['en', 'de-DE', 'en', '1.5'],
    ['de', 'de-CH', 'de-CH', '1.5'],
    ['cs', 'en-US', 'en-US', '1.5'],
    ['cs', 'cs-CZ', 'cs-CZ', '1,5'],
    ['pl', 'PL-pl', 'pl-PL', '1,5'],
    ['cs', 'C', 'en', '1.5'],
    ['cs', 'POSIX', 'en', '1.5'],
    ['cs', 'C.UTF-8', 'en', '1.5'],
    ['de', 'C', 'de', '1,5'],
    ['cs', '', 'cs', '1,5'],
    ['cs', 'x-!!', 'cs', '1,5'],
    ['cs', undefined, 'cs', '1,5'],
    ['uk', 'en-US-u-nu-arab', 'uk', '1,5'],
  ];
  for (const [language, regional, tag, written] of cases) {
    test(`the ${language} window under "${regional}": ${tag}`, () => {
      assert.equal(core.numberFormatTag(language, regional), tag);
      assert.equal(new Intl.NumberFormat(tag).format(1.5), written);
    });
  }
});

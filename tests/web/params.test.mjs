// The page's URL parameters and its choice of language, read as the page
// reads them (web/page/params.js), without a browser.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { chooseLanguage, readParameters } from '../../web/page/params.js';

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
  const offered = ['cs', 'en', 'sk', 'uk', 'de', 'pl'];
  const cases = [
    // [?lang=, the browser's preferred languages, chosen, warned]
    [null, ['de-AT', 'en'], 'de', false],
    [null, ['uk-UA'], 'uk', false],
    [null, ['sk'], 'sk', false],
    [null, ['fr-FR', 'pl'], 'pl', false],
    [null, ['fr-FR', 'it'], 'cs', false],
    [null, [], 'cs', false],
    ['en', ['de'], 'en', false],
    ['fr', ['de'], 'de', true],
    ['EN', ['uk'], 'uk', true],
  ];
  for (const [requested, preferred, chosen, warned] of cases) {
    test(`?lang=${requested} with ${preferred.join(', ') || 'no languages'}: ${chosen}`, () => {
      const warnings = [];
      assert.equal(chooseLanguage(requested, preferred, offered, (text) => warnings.push(text)), chosen);
      assert.equal(warnings.length, warned ? 1 : 0, warnings.join('\n'));
    });
  }
});

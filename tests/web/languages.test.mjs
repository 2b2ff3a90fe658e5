// The page's languages in headless Chromium: chosen from the browser's
// preferred languages or ?lang=, and every text of the window in every
// language at its place: none clipped, none over a neighbour, none leaving
// the window.
//
// KONDRELA_WEB_URL: the built page's address (tests/web/run.sh serves it).

import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { launchBrowser } from './browser.mjs';
import { openWindow as openPageWindow } from './window.mjs';

const baseUrl = process.env.KONDRELA_WEB_URL;
assert.ok(baseUrl, 'KONDRELA_WEB_URL must be set');

let browser;
before(async () => {
  browser = await launchBrowser();
});
after(async () => browser?.close());

// A page with the browser's preferred languages set as navigator.languages,
// and navigator.language where given apart.
const openWindow = (query, languages = ['cs-CZ'], viewport, language) =>
  openPageWindow(browser, new URL(query, baseUrl).href, { languages, viewport, language,
    locale: language === undefined ? undefined : 'en-US' });

const caption = (page) => page.locator('#voltageCaption').textContent();

describe('the language of the page', () => {
  const cases = [
    // [browser's languages, query, language, voltage caption, warnings]
    [['cs-CZ'], '', 'cs', 'napětí:', 0],
    [['en-US', 'en'], '', 'en', 'voltage:', 0],
    [['uk-UA', 'uk', 'ru'], '', 'uk', 'напруга:', 0],
    [['de-AT'], '', 'de', 'Spannung:', 0],
    [['sk'], '', 'sk', 'napätie:', 0],
    [['pl-PL'], '', 'pl', 'napięcie:', 0],
    [['fr-FR', 'it', 'de-CH', 'en'], '', 'de', 'Spannung:', 0],
    [['fr-FR', 'ja'], '', 'cs', 'napětí:', 0],
    [[], '', 'cs', 'napětí:', 0],
    [['de-DE'], '?lang=pl', 'pl', 'napięcie:', 0],
    [['en-GB'], '?lang=cs', 'cs', 'napětí:', 0],
    [['uk-UA'], '?lang=fr', 'uk', 'напруга:', 1],
    [['sk-SK'], '?lang=DE', 'sk', 'napätie:', 1],
    [['cs-CZ'], '?lang=', 'cs', 'napětí:', 1],
    [['DE-at'], '', 'de', 'Spannung:', 0],
  ];
  for (const [languages, query, language, voltage, warned] of cases) {
    test(`[${languages.join(', ')}] ${query || 'without ?lang'}: ${language}`, async () => {
      const { page, errors, warnings, close } = await openWindow(query, languages);
      assert.equal(await page.evaluate(() => document.documentElement.lang), language);
      assert.equal(await caption(page), voltage);
      const ignored = warnings.filter((w) => w.startsWith('Kondrela: ignoring lang'));
      assert.equal(ignored.length, warned, warnings.join('\n'));
      if (warned) assert.match(ignored[0], /expected cs, en, sk, uk, de or pl\.$/);
      assert.deepEqual(errors, []);
      await close();
    });
  }

  // A browser language that is no language's tag (WebKit says "C" under
  // LANG=C.UTF-8) goes through the usual choice: the page starts, its
  // measuring panel opens, nothing is reported.
  for (const tag of ['C', 'POSIX', '', 'x-!!', 'C.UTF-8']) {
    test(`the browser's language "${tag}": the usual choice, no error`, async () => {
      const { page, errors, close } = await openWindow('?clock=manual&seed=3', [tag, 'uk'], undefined, tag);
      assert.equal(await page.evaluate(() => document.documentElement.lang), 'uk');
      assert.equal(await page.locator('#message').isHidden(), true);
      await page.keyboard.press('Control+m');
      await page.locator('#measuring').waitFor({ state: 'visible' });
      assert.equal(await page.evaluate(() => window.kondrelaTest.measuring.number.format(1.5)), '1,5');
      assert.deepEqual(errors, []);
      await close();
    });
  }

  // The panel writes its numbers as the window does, and again after a
  // switch of language; the browser's own language counts only as the
  // window's rule lets it.
  test('the measuring panel\'s numbers as the window\'s, in each language', async () => {
    const { page, errors, close } = await openWindow('?lang=de&clock=manual&seed=3', ['en-US']);
    const numbers = () => page.evaluate(() => {
      const panel = window.kondrelaTest.measuring;
      return [panel.number.format(1.5), panel.fixed(1.25, 1)];
    });
    await page.locator('#measureBox').click();
    await page.evaluate(() => window.kondrelaTest.advance(1500));
    assert.match(await page.locator('#timeValue').textContent(), /^1,[0-9]$/);
    assert.deepEqual(await numbers(), ['1,5', '1,3']);
    await page.evaluate(() => window.kondrelaTest.measuring.onLanguage('en'));
    assert.deepEqual(await numbers(), ['1.5', '1.3']);
    await page.evaluate(() => window.kondrelaTest.measuring.onLanguage('cs'));
    assert.deepEqual(await numbers(), ['1.5', '1.3'], 'the Czech window takes the regional settings\' separator');
    assert.deepEqual(errors, []);
    await close();
  });

  test('the time readout in the separator of the language', async () => {
    for (const [languages, query, point] of [[['de-DE'], '', ','], [['en-US'], '?lang=pl', ','], [['de-CH'], '', '.'],
      [['en-US'], '', '.'], [['cs-CZ'], '', ','], [['en-US'], '?lang=cs', '.']]) {
      const { page, close } = await openWindow(`${query}${query ? '&' : '?'}clock=manual&seed=3`, languages);
      await page.locator('#measureBox').click();
      await page.evaluate(() => window.kondrelaTest.advance(1500));
      assert.match(await page.locator('#timeValue').textContent(), new RegExp(`^1\\${point}[0-9]$`), `${languages} ${query}`);
      await close();
    }
  });
});

// Each text-showing control of the window in its widest state (100 V,
// speed 5, the run button on both its later captions).
async function fitProblems(page) {
  return page.evaluate(() => {
    const face = document.getElementById('window');
    const area = face.getBoundingClientRect();
    const controls = [...face.children].filter((element) => element.id);
    const problems = [];
    for (const element of controls) {
      const text = element.textContent.trim();
      if (!text) continue;
      const box = element.getBoundingClientRect();
      const name = `${element.id} "${text}"`;
      const inner = element.classList.contains('checkbox') ? element.querySelector('span') : element;
      if (inner.scrollWidth > inner.clientWidth + 0.5 || inner.scrollHeight > inner.clientHeight + 0.5)
        problems.push(`${name} clipped: ${inner.scrollWidth}x${inner.scrollHeight} in ${inner.clientWidth}x${inner.clientHeight}`);
      if (box.left < area.left - 0.5 || box.right > area.right + 0.5 || box.top < area.top - 0.5 || box.bottom > area.bottom + 0.5)
        problems.push(`${name} leaves the window`);
      for (const other of controls) {
        if (other === element) continue;
        const o = other.getBoundingClientRect();
        if (box.left < o.right - 0.5 && o.left < box.right - 0.5 && box.top < o.bottom - 0.5 && o.top < box.bottom - 0.5)
          problems.push(`${name} runs into ${other.id}`);
      }
    }
    return problems;
  });
}

describe('every text fits', () => {
  for (const language of ['cs', 'en', 'sk', 'uk', 'de', 'pl']) {
    test(language, async () => {
      const { page, errors, close } = await openWindow(`?lang=${language}&clock=manual`);
      await page.locator('#voltageBar').focus();
      await page.keyboard.press('End');
      await page.locator('#speedBar').focus();
      await page.keyboard.press('End');
      const problems = [];
      for (let press = 0; press < 3; ++press) {
        problems.push(...await fitProblems(page));
        await page.locator('#runButton').click();
      }
      assert.deepEqual([...new Set(problems)], []);
      assert.deepEqual(errors, []);
      await close();
    });
  }
});

// Everything the user set or the measurement counted, as the page shows it.
const pageState = (page) => page.evaluate(() => {
  const value = (id) => document.getElementById(id).getAttribute('aria-valuenow');
  const text = (id) => document.getElementById(id).textContent;
  return {
    passed: window.kondrelaTest.passed,
    elapsed: window.kondrelaTest.elapsed,
    frames: window.kondrelaTest.framesRun,
    voltage: value('voltageBar'),
    speed: value('speedBar'),
    measuring: document.getElementById('measureBoxInput')?.checked ?? document.querySelector('#measureBox input').checked,
    readouts: ['speedValue', 'passedValue', 'rateValue'].map(text).concat(text('timeValue').replace(',', '.')),
    panelOpen: !document.getElementById('measuring').hidden,
    livePoints: document.getElementById('liveChart').dataset.points,
    voltagesField: document.getElementById('voltagesEdit').value,
    storage: localStorage.length + sessionStorage.length,
  };
});

describe('switching the language', () => {
  test('from the context menu while measuring: the texts change at once, the state stays, the URL keeps the choice', async () => {
    // Wide enough for the measuring panel beside the window.
    const { page, errors, close } = await openWindow('?seed=5&clock=manual', ['cs-CZ'], { width: 1700, height: 700 });
    await page.locator('#voltageBar').focus();
    for (let n = 0; n < 30; ++n) await page.keyboard.press('ArrowRight');
    await page.locator('#speedBar').focus();
    await page.keyboard.press('ArrowRight');
    await page.locator('#measureBox').click();
    await page.keyboard.press('Control+m');
    await page.evaluate(() => window.kondrelaTest.advance(3500));
    await page.locator('#runButton').click();  // stopped: its caption is the "start" text from now on
    const before = await pageState(page);
    assert.ok(before.passed !== 0 && before.elapsed > 3, JSON.stringify(before));

    const cases = [
      ['de', 'Spannung:', 'Start', 'Messung der Stromstärke – Kondrela kovů', ',', 'Nächstes Elektron verfolgen'],
      ['cs', 'napětí:', 'start', 'Měření proudu – Kondrela kovů', ',', 'Sledovat další elektron'],
      ['uk', 'напруга:', 'старт', 'Вимірювання сили струму – Kondrela kovů', ',', 'Стежити за наступним електроном'],
      ['en', 'voltage:', 'start', 'Measuring the current – Kondrela kovů', '.', 'Follow the next electron'],
      ['pl', 'napięcie:', 'start', 'Pomiar natężenia prądu – Kondrela kovů', ',', 'Śledź następny elektron'],
      ['sk', 'napätie:', 'štart', 'Meranie prúdu – Kondrela kovů', ',', 'Sledovať ďalší elektrón'],
    ];
    for (const [language, voltage, run, title, point, follow] of cases) {
      await page.locator('#field').click({ button: 'right' });
      const item = page.locator(`#language-${language}`);
      assert.ok(await item.isVisible(), language);
      await item.click();
      assert.equal(await page.evaluate(() => document.documentElement.lang), language);
      assert.equal(await caption(page), voltage);
      assert.equal(await page.locator('#runButton').textContent(), run);
      assert.equal(await page.locator('#measuringTitle').textContent(), title);
      assert.equal(new URL(page.url()).searchParams.get('lang'), language);
      assert.match(await page.locator('#timeValue').textContent(), new RegExp(`^\\d+\\${point}\\d$`));
      assert.equal(await page.locator(`#language-${language}`).getAttribute('aria-checked'), 'true');
      assert.equal(await page.locator('#followNext span').first().textContent(), follow);
      assert.deepEqual(await pageState(page), before, language);
    }
    // The address alone brings the choice back.
    await page.reload();
    await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'sk');
    assert.deepEqual(errors, []);
    await close();
  });
});

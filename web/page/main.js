// The page's start: the model, the texts, the fonts and the disc masks
// loaded side by side, the page's language chosen, then the window
// (kondrela-window.js), the measuring panel and the window's context menu
// with its teaching entries (teaching-entries.js); whatever fails is said in the page's message
// line.

import { compileCore, loadCore } from '../core/kondrela-core.js';
import { Embedding } from './embedding.js';
import { KondrelaWindow } from './kondrela-window.js';
import { MeasuringPanel } from './measuring.js';
import { chooseLanguage, readParameters, readStartSettings } from './params.js';
import { fitToStage, fullScreenButton } from './scale.js';
import { translator } from './translator.js';
import { addTeachingEntries } from './teaching-entries.js';
import { addWindowPicture } from './window-picture.js';
import { startOfflineCopy } from './version.js';

const here = (path) => new URL(path, import.meta.url);

function showMessage(text) {
  const message = document.getElementById('message');
  message.textContent = text;
  message.hidden = false;
}

async function fetchJson(path) {
  const response = await fetch(here(path));
  if (!response.ok) throw new Error(`${path}: ${response.status} ${response.statusText}`);
  return response.json();
}

async function start() {
  const parameters = readParameters(location.search);
  const withWebAssembly = typeof WebAssembly === 'object' && typeof WebAssembly.instantiate === 'function';
  // The model loads beside the texts: the page's language is chosen by its rules.
  const loading = withWebAssembly
    // The manual clock's work costs what a test says: the tests' build of the module.
    ? compileCore(new URL(parameters.manualClock ? '../core/kondrela-core-test.wasm' : '../core/kondrela-core.wasm', import.meta.url))
      .then(async (module) => ({ module, core: await loadCore(module) }), (error) => ({ error }))
    : Promise.resolve({ error: null });
  const preparing = Promise.all([
    fetchJson('disc-masks.json'),
    document.fonts.load('bold 16px "MS Sans Serif"'),
    document.fonts.load('16px "MS Sans Serif"'),
    document.fonts.load('bold 30px "Liberation Serif"'),
  ]).then((values) => ({ values }), (error) => ({ error }));
  let windowJson;
  let tr;
  let loaded;
  try {
    [windowJson, loaded] = await Promise.all([fetchJson('window.json'), loading]);
    parameters.language = chooseLanguage(parameters.language, navigator.languages,
      windowJson.languages.map((language) => language.code), loaded.core ?? null);
    document.documentElement.lang = parameters.language;
    tr = translator(windowJson, parameters.language);
  } catch (error) {
    // Without its texts the page can only say what went wrong.
    console.error(error);
    showMessage(error.message);
    return;
  }
  const fullScreen = document.getElementById('fullscreen');
  fullScreenButton(fullScreen, tr('fullScreen'));
  if (!withWebAssembly) {
    showMessage(tr('noWebAssembly'));
    return;
  }
  try {
    if (loaded.error) throw loaded.error;
    const { module: coreModule, core } = loaded;
    const prepared = await preparing;
    if (prepared.error) throw prepared.error;
    const [masks] = prepared.values;
    document.title = windowJson.title;
    const face = document.getElementById('window');
    face.hidden = false;
    readStartSettings(core, parameters.settings);
    const window_ = new KondrelaWindow(core, coreModule, windowJson, tr, masks, parameters);
    fitToStage(face, document.getElementById('stage'), (scale) => window_.setDeviceScale(scale));
    const switchLanguage = (code) => {
      tr.setLanguage(code);
      document.documentElement.lang = code;
      window_.retranslate();
      measuring.retranslate();
      fullScreen.setAttribute('aria-label', tr('fullScreen'));
      fullScreen.title = tr('fullScreen');
      // Kept in the address, as a bookmark or a reload keeps it; never in storage.
      const url = new URL(location.href);
      url.searchParams.set('lang', code);
      history.replaceState(history.state, '', url);
    };
    const measuring = new MeasuringPanel({
      core, measuring: windowJson.measuring, tr, workers: parameters.workers,
      languages: windowJson.languages, onLanguage: switchLanguage,
      measurement: () => ({ measuring: core.measuring(), elapsed: core.elapsed(), passed: core.passed() }),
      face, stage: document.getElementById('stage'),
    });
    window_.onMeasurementRestarted = () => measuring.measurementRestarted();
    addTeachingEntries(measuring.menu, { window_, core, tr });
    addWindowPicture(measuring.menu, { face, core, tr });
    const embedding = new Embedding({ window_, core });
    window_.onFrameShown = () => embedding.frameShown();
    window_.parts.voltageBar.focus();
    // What only tests look at, loaded only when a test asks for it.
    if (parameters.testHooks) (await import('./test-hooks.js')).exposeTestHook(window_, parameters, measuring);
    document.documentElement.dataset.ready = 'true';
    embedding.announceReady();
  } catch (error) {
    console.error(error);
    showMessage(tr('startFailed', error.message));
  }
  startOfflineCopy(tr);
}

start();

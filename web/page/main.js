// The desktop window as a web page: the face of ui/main_window.ui, the
// session in WebAssembly (core/kondrela-core.js and its loader's API), and what
// ui/main_window.cpp does with them: each control's change goes to the
// session, and the page draws what the session's answer says changed.

import { Changes as Change, loadCore } from '../core/kondrela-core.js';
import { drawElectrodePanels, FieldPicture } from './drawing.js';
import { buildFace, translator } from './face.js';
import { MeasuringPanel } from './measuring.js';
import { Pace } from './pace.js';
import { readParameters } from './params.js';
import { fitToStage, fullScreenButton } from './scale.js';
import { extendTestHook } from './test-hooks.js';
import { startOfflineCopy } from './version.js';

// The page's own texts, which the desktop window does not have.
const kPageTexts = {
  cs: {
    fullScreen: 'Celá obrazovka',
    noWebAssembly: 'Tento prohlížeč neumí WebAssembly, a tak Kondrelu kovů nespustí. Otevřete ji v současném Firefoxu, Chromiu, Safari nebo Edge.',
    failed: 'Kondrelu kovů se nepodařilo spustit:',
  },
  en: {
    fullScreen: 'Full screen',
    noWebAssembly: 'This browser has no WebAssembly, so it cannot run Kondrela kovů. Open it in a current Firefox, Chromium, Safari or Edge.',
    failed: 'Kondrela kovů could not start:',
  },
};

const here = (path) => new URL(path, import.meta.url);

function showMessage(text) {
  const message = document.getElementById('message');
  message.textContent = text;
  message.hidden = false;
}

// The separator of the time readout, from the browser's language as the
// desktop takes it from the user's locale.
function decimalSeparator() {
  try {
    const part = new Intl.NumberFormat(navigator.language).formatToParts(1.5).find((p) => p.type === 'decimal');
    return part?.value || '.';
  } catch {
    return '.';
  }
}

async function fetchJson(path) {
  const response = await fetch(here(path));
  if (!response.ok) throw new Error(`${path}: ${response.status} ${response.statusText}`);
  return response.json();
}

class KondrelaWindow {
  constructor(session, windowJson, masks, parameters) {
    this.session = session;
    this.tr = translator(windowJson, parameters.language);
    this.root = document.getElementById('window');
    this.parts = buildFace(this.root, windowJson, this.tr, {
      onBar: (name, value) => (name === 'voltageBar' ? this.applyVoltage(value) : this.applySpeed(value)),
      onButton: (name) => this.press(name),
      onBox: (ticked) => session.setMeasureBox(ticked),
    });
    this.field = new FieldPicture(this.parts.field, masks);
    this.pictureDescriptions = ['field', 'negativeElectrode', 'positiveElectrode'].map((name) => this.parts[name]);
    this.pendingFrameChanges = 0;

    session.setDecimalSeparator(decimalSeparator());
    // The form's measure box and bars as they stand, then the start-up.
    session.setMeasureBox(this.parts.measureBoxInput.checked);
    this.pace = new Pace({
      manual: parameters.manualClock,
      frame: () => this.collect(session.frame()),
      tick: () => session.clockTick(),
      draw: () => this.drawCollected(),
    });
    this.showChanges(session.startUp(this.parts.voltageBarControl.value, this.parts.speedBarControl.value, parameters.seed));
    this.pace.framesRunning = session.running();
    this.announcePictureStateChange();
  }

  // Frames between two displayed frames: their changes drawn once. Drawing
  // reads the world as it stands, so the union of the changes draws the same;
  // a turn of readouts_live twice over is no turn.
  collect(bits) {
    const turned = (this.pendingFrameChanges ^ bits) & Change.readoutsLiveChanged;
    this.pendingFrameChanges = ((this.pendingFrameChanges | bits) & ~Change.readoutsLiveChanged) | turned;
  }

  drawCollected() {
    const bits = this.pendingFrameChanges;
    this.pendingFrameChanges = 0;
    if (bits !== 0) this.showChanges(bits);
  }

  // What ui/main_window.cpp's showChanges does. Nothing is drawn on the field
  // before it is cleared and nothing after the electrons.
  showChanges(bits) {
    const session = this.session;
    if (bits & Change.field) {
      const positions = { atomX: session.atomX(), atomY: session.atomY(), electronX: session.electronX(), electronY: session.electronY() };
      this.field.clear();
      this.field.drawAtoms(positions);
      if (bits & Change.fieldElectrons) this.field.drawElectrons(positions);
      this.field.show();
    }
    if (bits & Change.electrodes)
      drawElectrodePanels(this.parts.negativeElectrode, this.parts.positiveElectrode, session.signsShown(), session.signScale());

    if (bits & Change.measurementRestarted) this.onMeasurementRestarted?.();

    const liveChanged = (bits & Change.readoutsLiveChanged) !== 0;
    const readoutsWereLive = session.readoutsLive() !== liveChanged;
    const readoutsChanged = this.showCaptions(bits);
    if ((readoutsChanged && readoutsWereLive) || liveChanged) this.announcePictureStateChange();

    if (bits & Change.runningChanged) {
      this.pace.framesRunning = session.running();
      this.parts.runButton.textContent = session.running() ? this.tr('stop') : this.tr('start');
    }
  }

  // The caption bits of the changes; says whether a readout's text changed.
  showCaptions(captions) {
    const show = (name, text) => {
      const label = this.parts[name];
      if (label.textContent === text) return false;
      label.textContent = text;
      return true;
    };
    const session = this.session;
    if (captions & Change.voltageCaption) show('voltageValue', this.tr('%1 V').replace('%1', String(session.voltage())));
    if (captions & Change.speedCaption) show('speedValue', String(session.speed()));
    let readoutsChanged = false;
    if (captions & Change.passedCaption) readoutsChanged = show('passedValue', session.passedText()) || readoutsChanged;
    if (captions & Change.rateCaption) readoutsChanged = show('rateValue', session.rateText()) || readoutsChanged;
    if (captions & Change.timeCaption) readoutsChanged = show('timeValue', session.timeText()) || readoutsChanged;
    return readoutsChanged;
  }

  describePictureState() {
    const text = (name) => this.parts[name].textContent;
    let state = this.tr('Napětí %1.').replace('%1', text('voltageValue'));
    if (this.session.readoutsLive())
      state += ' ' + this.tr('Čas %1 s, počet prošlých elektronů %2, počet elektronů za sekundu %3.')
        .replace('%1', text('timeValue')).replace('%2', text('passedValue')).replace('%3', text('rateValue'));
    return state;
  }

  // The pictures' descriptions end with the state they show.
  announcePictureStateChange() {
    const state = this.describePictureState();
    for (const picture of this.pictureDescriptions)
      picture.setAttribute('aria-description', `${picture.dataset.description} ${state}`.trim());
  }

  applyVoltage(voltage) {
    this.showChanges(this.session.setVoltage(voltage));
    this.announcePictureStateChange();
  }

  applySpeed(speed) { this.showChanges(this.session.setSpeed(speed)); }

  press(name) {
    const session = this.session;
    if (name === 'runButton') this.showChanges(session.toggleRunning());
    else if (name === 'regenerateButton') this.showChanges(session.regenerate());
    else if (name === 'resetButton') this.showChanges(session.resetMeasurement());
  }
}

async function start() {
  const parameters = readParameters(location.search);
  const texts = kPageTexts[parameters.language];
  document.documentElement.lang = parameters.language;
  fullScreenButton(document.getElementById('fullscreen'), texts.fullScreen);
  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    showMessage(texts.noWebAssembly);
    return;
  }
  try {
    const [windowJson, masks, core] = await Promise.all([
      fetchJson('window.json'),
      fetchJson('disc-masks.json'),
      loadCore(new URL('../core/kondrela-core.wasm', import.meta.url)),
      document.fonts.load('bold 16px "MS Sans Serif"'),
      document.fonts.load('16px "MS Sans Serif"'),
      document.fonts.load('bold 30px "Liberation Serif"'),
    ]);
    document.title = windowJson.title;
    const face = document.getElementById('window');
    face.hidden = false;
    const window_ = new KondrelaWindow(core, windowJson, masks, parameters);
    fitToStage(face, document.getElementById('stage'));
    const measuring = new MeasuringPanel({
      core, measuring: windowJson.measuring, language: parameters.language, workers: parameters.workers,
      measurement: () => ({ measuring: core.measuring(), elapsed: core.elapsed(), passed: core.passed() }),
      pace: window_.pace, face, stage: document.getElementById('stage'),
    });
    window_.onMeasurementRestarted = () => measuring.measurementRestarted();
    window_.parts.voltageBar.focus();
    exposeTestHook(window_, parameters, measuring);
  } catch (error) {
    console.error(error);
    showMessage(`${texts.failed} ${error.message}`);
  }
  startOfflineCopy(parameters.language);
}

// What the browser tests look at; advance() only with ?clock=manual.
function exposeTestHook(kondrelaWindow, parameters, measuring) {
  const pace = kondrelaWindow.pace;
  window.kondrelaTest = {
    get framesRun() { return pace.framesRun; },
    get clockTicks() { return pace.ticks; },
    get modelMs() { return pace.modelMs; },
    get frameWorkMs() { return pace.frameWorkMs; },
    get elapsed() { return kondrelaWindow.session.elapsed(); },
    get passed() { return kondrelaWindow.session.passed(); },
    get measuring() { return measuring; },
    advance(ms) {
      if (!parameters.manualClock) throw new Error('advance() needs ?clock=manual');
      pace.advance(ms);
    },
  };
  extendTestHook(window.kondrelaTest, parameters, kondrelaWindow.session);
  document.documentElement.dataset.ready = 'true';
}

start();

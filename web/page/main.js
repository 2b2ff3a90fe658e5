// The desktop window as a web page: the face of ui/main_window.ui, the
// session in WebAssembly (core/kondrela-core.js and its loader's API), and what
// ui/main_window.cpp does with them: each control's change goes to the
// session, and the page draws what the session's answer says changed.

import { Changes as Change, loadCore } from '../core/kondrela-core.js';
import { drawElectrodePanels, FieldPicture } from './drawing.js';
import { buildFace } from './face.js';
import { MeasuringPanel } from './measuring.js';
import { Pace } from './pace.js';
import { readParameters } from './params.js';
import { fitToStage, fullScreenButton } from './scale.js';
import { translator } from './translator.js';
import { extendTestHook } from './test-hooks.js';
import { startOfflineCopy } from './version.js';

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
  constructor(session, windowJson, tr, masks, parameters) {
    this.session = session;
    this.tr = tr;
    this.root = document.getElementById('window');
    this.parts = buildFace(this.root, windowJson, this.tr, {
      onBar: (name, value) => (name === 'voltageBar' ? this.applyVoltage(value) : this.applySpeed(value)),
      onButton: (name) => this.press(name),
      onBox: (ticked) => session.setMeasureBox(ticked),
    });
    this.field = new FieldPicture(this.parts.field, masks);
    this.pictureDescriptions = ['field', 'negativeElectrode', 'positiveElectrode'].map((name) => this.parts[name]);

    session.setDecimalSeparator(decimalSeparator());
    // As the desktop on a locale change: the next readout shows the new separator.
    addEventListener('languagechange', () => session.setDecimalSeparator(decimalSeparator()));
    // The form's measure box and bars as they stand, then the start-up.
    session.setMeasureBox(this.parts.measureBoxInput.checked);
    this.showChanges(session.startUp(this.parts.voltageBarControl.value, this.parts.speedBarControl.value, parameters.seed));
    this.announcePictureStateChange();
    this.pace = new Pace({
      session,
      manual: parameters.manualClock,
      draw: (bits) => { if (bits !== 0) this.showChanges(bits); },
    });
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
      drawElectrodePanels(this.parts.negativeElectrode, this.parts.positiveElectrode, session);

    if (bits & Change.measurementRestarted) this.onMeasurementRestarted?.();

    this.showValueLabels(bits);
    if (bits & Change.pictureStateChanged) this.announcePictureStateChange();

    if (bits & Change.runningChanged)
      this.parts.runButton.textContent = session.running() ? this.tr('stop') : this.tr('start');
  }

  // The value labels whose bits are set.
  showValueLabels(bits) {
    const show = (name, text) => { this.parts[name].textContent = text; };
    const session = this.session;
    if (bits & Change.voltageValue) show('voltageValue', this.tr('voltageCaption', session.voltage()));
    if (bits & Change.speedValue) show('speedValue', String(session.speed()));
    if (bits & Change.passedValue) show('passedValue', session.passedText());
    if (bits & Change.rateValue) show('rateValue', session.rateText());
    if (bits & Change.timeValue) show('timeValue', session.timeText());
  }

  describePictureState() {
    const text = (name) => this.parts[name].textContent;
    let state = this.tr('pictureVoltage', text('voltageValue'));
    if (this.session.readoutsLive())
      state += ' ' + this.tr('pictureReadouts', text('timeValue'), text('passedValue'), text('rateValue'));
    return state;
  }

  // The pictures' descriptions end with the state they show.
  announcePictureStateChange() {
    const state = this.describePictureState();
    for (const picture of this.pictureDescriptions)
      picture.setAttribute('aria-description', `${picture.dataset.description} ${state}`.trim());
  }

  applyVoltage(voltage) { this.showChanges(this.session.setVoltage(voltage)); }

  applySpeed(speed) { this.showChanges(this.session.setSpeed(speed)); }

  press(name) {
    const session = this.session;
    if (name === 'runButton') {
      this.pace.catchUp();
      this.showChanges(session.toggleRunning());
    }
    else if (name === 'regenerateButton') this.showChanges(session.regenerate());
    else if (name === 'resetButton') this.showChanges(session.resetMeasurement());
  }
}

async function start() {
  const parameters = readParameters(location.search);
  document.documentElement.lang = parameters.language;
  let windowJson;
  let tr;
  try {
    windowJson = await fetchJson('window.json');
    tr = translator(windowJson, parameters.language);
  } catch (error) {
    // Without its texts the page can only say what went wrong.
    console.error(error);
    showMessage(error.message);
    return;
  }
  fullScreenButton(document.getElementById('fullscreen'), tr('fullScreen'));
  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    showMessage(tr('noWebAssembly'));
    return;
  }
  try {
    const [masks, core] = await Promise.all([
      fetchJson('disc-masks.json'),
      loadCore(new URL('../core/kondrela-core.wasm', import.meta.url)),
      document.fonts.load('bold 16px "MS Sans Serif"'),
      document.fonts.load('16px "MS Sans Serif"'),
      document.fonts.load('bold 30px "Liberation Serif"'),
    ]);
    document.title = windowJson.title;
    const face = document.getElementById('window');
    face.hidden = false;
    const window_ = new KondrelaWindow(core, windowJson, tr, masks, parameters);
    fitToStage(face, document.getElementById('stage'));
    const measuring = new MeasuringPanel({
      core, measuring: windowJson.measuring, tr, workers: parameters.workers,
      measurement: () => ({ measuring: core.measuring(), elapsed: core.elapsed(), passed: core.passed() }),
      face, stage: document.getElementById('stage'),
    });
    window_.onMeasurementRestarted = () => measuring.measurementRestarted();
    window_.parts.voltageBar.focus();
    exposeTestHook(window_, parameters, measuring);
  } catch (error) {
    console.error(error);
    showMessage(tr('startFailed', error.message));
  }
  startOfflineCopy(tr);
}

// What the browser tests look at; advance() only with ?clock=manual.
function exposeTestHook(kondrelaWindow, parameters, measuring) {
  const pace = kondrelaWindow.pace;
  window.kondrelaTest = {
    get framesRun() { return kondrelaWindow.session.framesRun(); },
    get clockTicks() { return kondrelaWindow.session.clockTicks(); },
    get modelMs() { return kondrelaWindow.session.modelMs(); },
    get advanceMs() { return pace.advanceMs; },
    get elapsed() { return kondrelaWindow.session.elapsed(); },
    get passed() { return kondrelaWindow.session.passed(); },
    get measuring() { return measuring; },
    // ms of the manual clock, the page keeping up; or one displayed frame
    // ms late, its frames beyond the catch-up withheld.
    advance(ms) {
      if (!parameters.manualClock) throw new Error('advance() needs ?clock=manual');
      pace.advance(ms);
    },
    stall(ms) {
      if (!parameters.manualClock) throw new Error('stall() needs ?clock=manual');
      pace.stall(ms);
    },
    // Every frame from now on costs ms of the time base's work budget.
    frameCost(ms) {
      if (!parameters.manualClock) throw new Error('frameCost() needs ?clock=manual');
      pace.frameCost(ms);
    },
    get displayIntervalMs() { return pace.displayIntervalMs; },
    get paceReport() { return kondrelaWindow.session.paceReport(); },
  };
  extendTestHook(window.kondrelaTest, parameters, kondrelaWindow.session);
  document.documentElement.dataset.ready = 'true';
}

start();

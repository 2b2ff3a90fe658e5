// The desktop window as a web page: the face of ui/main_window.ui, the
// session in WebAssembly (core/kondrela-core.js and its loader's API), and what
// ui/main_window.cpp does with them: each control's change goes to the
// session, and the page draws what the session's answer says changed.

import { Changes as Change, Describe } from '../core/kondrela-core.js';
import { describedText } from './described-text.js';
import { make } from './dom.js';
import { ElectrodePanels, FieldPicture } from './drawing.js';
import { buildFace, retranslateFace } from './face.js';
import { FramesFromWorker } from './frames-from-worker.js';
import { decimalSeparator, fixedFormat, numberFormatTag } from './numbers.js';
import { FrameLoop } from './frame-loop.js';

// The separator of the time readout, as the window writes its numbers.
function timeSeparator(session, language) {
  return decimalSeparator(numberFormatTag(session, language));
}

// When the model worker starts, after the page's own start.
const kModelWorkerAfterMs = 2000;

export class KondrelaWindow {
  // coreModule: the module compiled, for the model worker's own instance.
  constructor(session, coreModule, windowJson, tr, masks, parameters) {
    this.session = session;
    this.tr = tr;
    this.root = document.getElementById('window');
    this.parts = buildFace(this.root, windowJson, this.tr, {
      onBar: (name, value) => (name === 'voltageBar' ? this.applyVoltage(value) : this.applySpeed(value)),
      onButton: (name) => this.press(name),
      onBox: (ticked) => session.setMeasureBox(ticked),
    });
    const devicePixels = (logical, ratio) => session.devicePixels(logical, ratio);
    this.field = new FieldPicture(this.parts.field, masks, devicePixels);
    this.electrodes = new ElectrodePanels(this.parts.negativeElectrode, this.parts.positiveElectrode, masks.largestScale, devicePixels);
    this.fieldElectronsShown = false;
    this.listenToFieldPicks();
    this.pictureDescriptions = ['field', 'negativeElectrode', 'positiveElectrode'].map((name) => this.parts[name]);
    // The scene told to a screen reader, politely, beside the window (it shows nothing).
    this.sceneRegion = make('div', { id: 'sceneTold', className: 'unseen', role: 'status', 'aria-live': 'polite' });
    document.body.append(this.sceneRegion);
    this.windowJson = windowJson;
    this.runButtonTurned = false;  // it shows the form's caption until first pressed

    this.decimalSeparator = timeSeparator(session, parameters.language);
    session.setDecimalSeparator(this.decimalSeparator);
    // As the desktop on a locale change: the next readout shows the new separator.
    addEventListener('languagechange', () => {
      this.decimalSeparator = timeSeparator(session, this.tr.language);
      session.setDecimalSeparator(this.decimalSeparator);
    });
    // The form's measure box and bars as they stand, then the start-up.
    session.setMeasureBox(this.parts.measureBoxInput.checked);
    this.showChanges(session.startUp(this.parts.voltageBarControl.value, this.parts.speedBarControl.value, session.startSeed()));
    this.applyStartSettings();
    this.announcePictureStateChange();
    this.frameLoop = new FrameLoop({
      session,
      manual: parameters.manualClock,
      draw: (bits) => {
        if (bits !== 0) this.showChanges(bits);
        this.onFrameShown?.();
      },
    });
    if (parameters.modelWorker) {
      const startModelWorker = () => { this.frameLoop.ahead = new FramesFromWorker(session, coreModule, parameters.testHooks); };
      // The page's own start (its first frames, the browser compiling the
      // model's code) has the processor first; the worker's start, which
      // runs a second of frames, comes after it.
      if (parameters.manualClock) startModelWorker();
      else setTimeout(startModelWorker, kModelWorkerAfterMs);
    }
  }

  // The link's start settings, taken by the session; the form then shows
  // where it stands, as ui/main_window_start.cpp does.
  applyStartSettings() {
    const session = this.session;
    const changes = session.applyStartSettings();
    for (const [control, value] of [[this.parts.voltageBarControl, session.voltage()], [this.parts.speedBarControl, session.speed()]]) {
      control.value = value;
      control.show();
    }
    this.parts.measureBoxInput.checked = session.measureBoxTicked();
    this.showChanges(changes);
  }

  // What ui/main_window.cpp's showChanges does. Nothing is drawn on the field
  // before it is cleared and nothing after the electrons.
  showChanges(bits) {
    const session = this.session;
    if (bits & Change.field) this.drawField((bits & Change.fieldElectrons) !== 0);
    if (bits & Change.electrodes) this.electrodes.draw(session);

    if (bits & Change.measurementRestarted) this.onMeasurementRestarted?.();

    this.showValueLabels(bits);
    if (bits & Change.pictureStateChanged) this.announcePictureStateChange();
    if (bits & Change.sceneToTell) this.tellScene({ asked: false });

    if (bits & Change.runningChanged) {
      this.runButtonTurned = true;
      this.parts.runButton.textContent = session.running() ? this.tr('stop') : this.tr('start');
    }
  }

  // The field from the session's positions: cleared, the atoms, and the
  // electrons unless the session has not yet moved them, with the followed
  // one's trail and mark over them.
  drawField(withElectrons) {
    const session = this.session;
    const positions = { atomX: session.atomX(), atomY: session.atomY(), electronX: session.electronX(), electronY: session.electronY() };
    this.field.clear();
    this.field.drawAtoms(positions);
    if (withElectrons) {
      this.field.drawElectrons(positions);
      if (session.followedElectron() !== 0) this.field.drawFollowMarks(session.followMarks());
    }
    this.field.show();
    this.fieldElectronsShown = withElectrons;
  }

  // The pictures at the displayed size in screen pixels, drawn anew from
  // what they show.
  setDeviceScale(scale) {
    if (this.field.setScale(scale)) this.drawField(this.fieldElectronsShown);
    if (this.electrodes.setScale(scale)) this.electrodes.draw(this.session);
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

  described(sentences) {
    const fixed = fixedFormat(numberFormatTag(this.session, this.tr.language));
    return describedText(sentences, { tr: this.tr, fixed, session: this.session });
  }

  // The pictures' descriptions end with the state they show; the field's
  // tells the scene besides (ui/main_window.cpp's describePictureState).
  // Returns the scene told.
  announcePictureStateChange() {
    const state = this.described(this.session.describe(Describe.picture));
    const scene = this.described(this.session.describe(Describe.scene));
    for (const picture of this.pictureDescriptions) {
      const told = picture === this.parts.field ? `${state} ${scene}` : state;
      picture.setAttribute('aria-description', `${picture.dataset.description} ${told}`.trim());
    }
    return scene;
  }

  // The scene in words to a screen reader: at once when asked (the D key,
  // the menu), or when the session says it is due.
  tellScene({ asked = true } = {}) {
    if (asked) this.session.sceneTold();
    this.sceneRegion.textContent = this.announcePictureStateChange();
  }

  // The window in tr's new language (ui/main_window.cpp's retranslate): the
  // form's texts, the captions the window sets, the time readout's separator;
  // the session and every control keep their state.
  retranslate() {
    retranslateFace(this.parts, this.windowJson, this.tr);
    const session = this.session;
    if (this.runButtonTurned) this.parts.runButton.textContent = session.running() ? this.tr('stop') : this.tr('start');
    this.parts.voltageValue.textContent = this.tr('voltageCaption', session.voltage());
    const before = this.decimalSeparator;
    this.decimalSeparator = timeSeparator(session, this.tr.language);
    session.setDecimalSeparator(this.decimalSeparator);
    const time = this.parts.timeValue;
    time.textContent = time.textContent.replace(before, this.decimalSeparator);
    this.announcePictureStateChange();
  }

  // A click or tap on the field picks the electron there, as on the desktop;
  // the session counts the field's logical pixels, whatever size it is shown at.
  listenToFieldPicks() {
    const canvas = this.parts.field;
    canvas.addEventListener('click', (event) => {
      const box = canvas.getBoundingClientRect();
      const x = Math.floor((event.clientX - box.left) * this.field.logicalWidth / box.width);
      const y = Math.floor((event.clientY - box.top) * this.field.logicalHeight / box.height);
      this.showChanges(this.session.followAt(x, y));
    });
  }

  followNext() { this.showChanges(this.session.followNext()); }

  letGo() { this.showChanges(this.session.letGo()); }

  applyVoltage(voltage) { this.showChanges(this.session.setVoltage(voltage)); }

  applySpeed(speed) { this.showChanges(this.session.setSpeed(speed)); }

  press(name) {
    const session = this.session;
    if (name === 'runButton') {
      this.frameLoop.catchUp();
      this.showChanges(session.toggleRunning());
    }
    else if (name === 'regenerateButton') this.showChanges(session.regenerate());
    else if (name === 'resetButton') this.showChanges(session.resetMeasurement());
  }
}

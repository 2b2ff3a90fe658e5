// The desktop's measuring window as a panel of the page (ui/measuring_window.ui,
// ui/live_current_chart.cpp, ui/characteristic_panel.cpp, ui/measuring_menu.cpp):
// opened from the window's context menu (right button, long touch, the
// context-menu key) or with Ctrl+M; beside the window where the viewport has
// room for both, else over it, closed with Escape. The window's face stays as
// it is.
//
// Its first tab follows the page's own measurement through the C++
// LiveCurrentTrace; its second measures a characteristic on Web Workers
// (page/sweep.js). The fields are read, the rows planned, the runs measured,
// summarized and written as CSV by the C++ measuring code in WebAssembly;
// this file only drives it, draws and moves bytes.

import { compileCore, Field } from '../core/kondrela-core.js';
import { drawChart, kSpeedColours, pngBlob, roundTickInterval, svgText } from './chart.js';
import { Sweep } from './sweep.js';

const kSampleInterval = 250;     // ms between samples of the live current (the desktop's)
const kLiveSpan = 120;           // seconds of measurement the live chart shows
const kLiveShortestSpan = 10;
const kProgressInterval = 200;   // ms between updates of the progress bar
const kProgressSteps = 1000;
const kSavedChartSize = { width: 1000, height: 700 };
const kPanelWidth = 640;         // CSS pixels of the panel beside the window
const kSmallestFaceScale = 0.6;  // beside the window only while the face keeps this much
const kLongTouchMs = 600;
const kPaceSpan = 2000;          // ms of frames over which the pace is counted
const kFullPace = 100;           // frames a second

// A label's text without its mnemonic's ampersand, and the mnemonic.
function mnemonic(text) {
  const at = text.search(/&[^&]/);
  return { text: text.replace(/&(.)/g, '$1'), key: at >= 0 ? text[at + 1].toLowerCase() : null };
}

function make(tag, attributes = {}, text) {
  const node = document.createElement(tag);
  for (const [key, value] of Object.entries(attributes)) {
    if (value === null || value === undefined) continue;
    if (key === 'className') node.className = value;
    else node.setAttribute(key, String(value));
  }
  if (text !== undefined) node.textContent = text;
  return node;
}

function download(name, blob) {
  const link = make('a', { download: name, href: URL.createObjectURL(blob) });
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 60_000);
}

const kFields = [
  ['voltages', Field.voltages, 'voltagesEdit', 'voltagesLabel'],
  ['speeds', Field.speeds, 'speedsEdit', 'speedsLabel'],
  ['runs', Field.runs, 'runsSpin', 'runsLabel'],
  ['warmup', Field.warmup, 'warmupSpin', 'warmupLabel'],
  ['seconds', Field.seconds, 'secondsSpin', 'secondsLabel'],
  ['seed', Field.seed, 'seedSpin', 'seedLabel'],
];

export class MeasuringPanel {
  // core: the page's module; measuring: page/window.json's measuring part;
  // tr: the page's translator (page/translator.js);
  // measurement() the page's { measuring, elapsed, passed }; pace the page's
  // Pace; workers: how many (null: one per core but one).
  // languages: window.json's, each { code, name }; onLanguage(code) switches
  // the page to one, after which it calls retranslate().
  constructor({ core, measuring, tr, workers, measurement, pace, face, stage, languages = [], onLanguage }) {
    Object.assign(this, { core, measurement, pace, face, stage, tr, languages, onLanguage });
    this.measuringTitle = measuring.title;
    this.widgets = measuring.widgets;
    this.title = tr.form('MeasuringWindow', { text: measuring.title, translated: true });
    this.workerCount = workers ?? Math.max(1, (navigator.hardwareConcurrency || 2) - 1);
    this.number = new Intl.NumberFormat(navigator.language, { useGrouping: false, maximumFractionDigits: 6 });
    this.fixed = (value, decimals) => new Intl.NumberFormat(navigator.language,
      { minimumFractionDigits: decimals, maximumFractionDigits: decimals }).format(value);
    this.spoken = new Map();
    this.livePoints = [];
    this.wasMeasuring = false;
    this.rateRange = { low: 0, high: 0 };
    this.paceSamples = [];
    this.sweep = null;
    this.sweepPoints = new Map();
    this.settingsDone = 0;
    this.csvReady = false;
    this.build();
    this.listen();
    this.clearLiveChart();
    this.drawCharacteristic();
    this.validate();
  }

  // ---- Building

  // Shows make()'s text in element and keeps make, so that a change of
  // language shows it again (retranslate).
  say(element, make) {
    this.spoken.set(element, make);
    element.textContent = make();
  }

  widgetText(name, key = 'text') {
    return this.tr.form('MeasuringWindow', this.widgets[name]?.[key]);
  }

  build() {
    const menuText = this.tr('openMeasuring');
    this.menu = make('div', { id: 'measuringMenu', role: 'menu', className: 'context-menu', hidden: '' });
    this.menuItem = make('button', { type: 'button', role: 'menuitem', id: 'openMeasuring', 'aria-keyshortcuts': 'Control+M' });
    this.menuItem.append(make('span', {}, menuText), make('span', { className: 'shortcut' }, 'Ctrl+M'));
    this.menu.append(this.menuItem);
    // The languages, each named in itself (ui/measuring_menu.cpp).
    if (this.languages.length) this.menu.append(make('div', { role: 'separator', className: 'separator' }));
    this.languageItems = this.languages.map(({ code, name }) => {
      const item = make('button', { type: 'button', role: 'menuitemradio', id: `language-${code}`, lang: code,
        'aria-checked': String(code === this.tr.language) }, name);
      this.menu.append(item);
      return item;
    });

    const panel = make('section', { id: 'measuring', role: 'dialog', 'aria-labelledby': 'measuringTitle', hidden: '' });
    this.panel = panel;
    const header = make('header');
    this.closeButton = make('button', { type: 'button', id: 'measuringClose', 'aria-label': this.tr('closePanel'), title: this.tr('closePanel') }, '×');
    header.append(make('h2', { id: 'measuringTitle' }, this.title), this.closeButton);

    const tabs = make('div', { role: 'tablist', className: 'tabs' });
    this.tabButtons = ['liveTab', 'characteristicTab'].map((name, n) => {
      const button = make('button', { type: 'button', role: 'tab', id: `${name}Button`, 'aria-controls': name,
        'aria-selected': n === 0 ? 'true' : 'false', tabindex: n === 0 ? '0' : '-1' }, this.widgetText(name, 'tabTitle'));
      tabs.append(button);
      return button;
    });

    // The live tab.
    const live = make('div', { role: 'tabpanel', id: 'liveTab', 'aria-labelledby': 'liveTabButton', className: 'tab' });
    this.liveChart = document.createElementNS('http://www.w3.org/2000/svg', 'svg');
    this.liveChart.id = 'liveChart';
    this.liveChart.setAttribute('role', 'img');
    this.liveStatus = make('p', { id: 'liveStatus', 'aria-live': 'polite' }, this.widgetText('liveStatus'));
    this.livePace = make('p', { id: 'livePace', 'aria-live': 'polite' });
    live.append(this.liveChart, this.liveStatus, this.livePace);

    // The characteristic tab: the fields with their errors beside them.
    const characteristic = make('div', { role: 'tabpanel', id: 'characteristicTab', 'aria-labelledby': 'characteristicTabButton', className: 'tab', hidden: '' });
    const settings = make('div', { className: 'settings' });
    const form = make('div', { className: 'fields' });
    this.inputs = {};
    this.errors = {};
    this.labels = {};
    for (const [key, field, name, labelName] of kFields) {
      const { text, key: access } = mnemonic(this.widgetText(labelName));
      const spin = this.widgets[name].class === 'QSpinBox';
      const input = make('input', {
        id: name, type: 'text', inputmode: spin ? 'numeric' : null, autocomplete: 'off', spellcheck: 'false',
        accesskey: access, title: this.widgetText(name, 'toolTip') || null, 'aria-describedby': `${name}Error`,
      });
      input.value = spin ? String(this.widgets[name].value) : this.widgetText(name);
      const label = make('label', { for: name, id: labelName }, text);
      const error = make('span', { id: `${name}Error`, className: 'field-error', 'aria-live': 'polite' });
      form.append(label, input, error);
      this.inputs[key] = input;
      this.errors[key] = error;
      this.labels[key] = text.replace(/:\s*$/, '');
      input.dataset.field = String(field);
    }
    const buttons = make('div', { className: 'buttons' });
    const button = (name) => {
      const { text, key } = mnemonic(this.widgetText(name));
      return make('button', { type: 'button', id: name, accesskey: key }, text);
    };
    this.startButton = button('startButton');
    this.cancelButton = button('cancelButton');
    this.cancelButton.disabled = true;
    buttons.append(this.startButton, this.cancelButton);
    this.progressBar = make('progress', { id: 'progressBar', max: kProgressSteps, value: 0 });
    this.sweepStatus = make('p', { id: 'sweepStatus', 'aria-live': 'polite' });
    this.exportCsvButton = button('exportCsvButton');
    this.exportChartButton = button('exportChartButton');
    this.exportCsvButton.disabled = true;
    this.exportChartButton.disabled = true;
    const exports = make('div', { className: 'exports' });
    exports.append(this.exportCsvButton, this.exportChartButton);
    settings.append(form, buttons, this.progressBar, this.sweepStatus, exports);
    this.characteristicChart = document.createElementNS('http://www.w3.org/2000/svg', 'svg');
    this.characteristicChart.id = 'characteristicChart';
    this.characteristicChart.setAttribute('role', 'img');
    characteristic.append(settings, this.characteristicChart);

    panel.append(header, tabs, live, characteristic);
    this.tabPanels = [live, characteristic];
    document.body.append(this.menu, panel);
  }

  // ---- Opening and closing

  listen() {
    this.face.addEventListener('contextmenu', (event) => {
      event.preventDefault();
      let { clientX: x, clientY: y } = event;
      // From the keyboard: on the control that has the focus.
      if (event.button !== 2 && x === 0 && y === 0) {
        const box = (document.activeElement ?? this.face).getBoundingClientRect();
        x = box.left + box.width / 2;
        y = box.top + box.height / 2;
      }
      this.showMenu(x, y);
    });
    // A long touch, where the browser sends no context menu of its own.
    let touch = null;
    this.face.addEventListener('pointerdown', (event) => {
      if (event.pointerType !== 'touch') return;
      const { clientX: x, clientY: y } = event;
      touch = { x, y, timer: setTimeout(() => { touch = null; this.showMenu(x, y); }, kLongTouchMs) };
    });
    const endTouch = (event) => {
      if (!touch) return;
      if (event.type === 'pointermove' && Math.hypot(event.clientX - touch.x, event.clientY - touch.y) < 10) return;
      clearTimeout(touch.timer);
      touch = null;
    };
    for (const type of ['pointerup', 'pointercancel', 'pointermove']) this.face.addEventListener(type, endTouch);

    document.addEventListener('keydown', (event) => {
      if (event.ctrlKey && !event.altKey && !event.shiftKey && !event.metaKey && event.code === 'KeyM') {
        event.preventDefault();
        this.hideMenu();
        this.open();
      } else if (event.key === 'Escape') {
        if (!this.menu.hidden) this.hideMenu(true);
        else if (!this.panel.hidden && (this.over || this.panel.contains(document.activeElement))) this.close();
      }
    });
    this.menuItem.addEventListener('click', () => {
      this.hideMenu();
      this.open();
    });
    for (const item of this.languageItems)
      item.addEventListener('click', () => {
        this.hideMenu(true);
        this.onLanguage?.(item.lang);
      });
    // Up and down move through the menu's items.
    this.menu.addEventListener('keydown', (event) => {
      if (event.key !== 'ArrowDown' && event.key !== 'ArrowUp') return;
      event.preventDefault();
      const items = [...this.menu.querySelectorAll('button')];
      const at = items.indexOf(document.activeElement);
      items[(at + (event.key === 'ArrowDown' ? 1 : items.length - 1)) % items.length].focus();
    });
    document.addEventListener('pointerdown', (event) => {
      if (!this.menu.hidden && !this.menu.contains(event.target)) this.hideMenu();
    }, true);
    this.menu.addEventListener('focusout', (event) => {
      if (!this.menu.contains(event.relatedTarget)) this.hideMenu();
    });
    this.closeButton.addEventListener('click', () => this.close());
    window.addEventListener('resize', () => { if (!this.panel.hidden) this.place(); });

    this.tabButtons.forEach((button, n) => {
      button.addEventListener('click', () => this.showTab(n));
      button.addEventListener('keydown', (event) => {
        if (event.key === 'ArrowRight' || event.key === 'ArrowLeft') {
          const next = (n + (event.key === 'ArrowRight' ? 1 : this.tabButtons.length - 1)) % this.tabButtons.length;
          this.showTab(next);
          this.tabButtons[next].focus();
        }
      });
    });
    for (const input of Object.values(this.inputs)) input.addEventListener('input', () => this.validate());
    this.startButton.addEventListener('click', () => this.startSweep());
    this.cancelButton.addEventListener('click', () => this.cancelSweep());
    this.exportCsvButton.addEventListener('click', () => this.saveCsv());
    this.exportChartButton.addEventListener('click', () => this.saveChart());
  }

  // Every text of the panel and its menu again in the translator's language
  // (ui/measuring_window.cpp's changeEvent): the fields keep what was typed,
  // a sweep runs on, the charts keep their points.
  retranslate() {
    this.title = this.tr.form('MeasuringWindow', { text: this.measuringTitle, translated: true });
    this.menuItem.firstChild.textContent = this.tr('openMeasuring');
    for (const item of this.languageItems) item.setAttribute('aria-checked', String(item.lang === this.tr.language));
    this.panel.querySelector('#measuringTitle').textContent = this.title;
    this.closeButton.setAttribute('aria-label', this.tr('closePanel'));
    this.closeButton.title = this.tr('closePanel');
    for (const [n, name] of ['liveTab', 'characteristicTab'].entries())
      this.tabButtons[n].textContent = this.widgetText(name, 'tabTitle');
    for (const [key, , name, labelName] of kFields) {
      const { text, key: access } = mnemonic(this.widgetText(labelName));
      const label = this.panel.querySelector(`#${labelName}`);
      label.textContent = text;
      this.inputs[key].setAttribute('accesskey', access);
      const tip = this.widgetText(name, 'toolTip');
      if (tip) this.inputs[key].title = tip;
      this.labels[key] = text.replace(/:\s*$/, '');
    }
    for (const button of [this.startButton, this.cancelButton, this.exportCsvButton, this.exportChartButton]) {
      const { text, key } = mnemonic(this.widgetText(button.id));
      button.textContent = text;
      button.setAttribute('accesskey', key);
    }
    for (const [element, make] of this.spoken) element.textContent = make();
    this.drawLive(this.liveTimeRange);
    this.drawCharacteristic();
    this.validate();
  }

  showMenu(x, y) {
    this.menu.hidden = false;
    const width = this.menu.offsetWidth;
    const height = this.menu.offsetHeight;
    this.menu.style.left = `${Math.max(0, Math.min(x, innerWidth - width))}px`;
    this.menu.style.top = `${Math.max(0, Math.min(y, innerHeight - height))}px`;
    this.menuReturn = document.activeElement;
    this.menuItem.focus();
  }

  hideMenu(restoreFocus = false) {
    if (this.menu.hidden) return;
    this.menu.hidden = true;
    if (restoreFocus) this.menuReturn?.focus?.();
  }

  get isOpen() { return !this.panel.hidden; }

  open() {
    if (this.isOpen) {
      this.tabButtons.find((b) => b.getAttribute('aria-selected') === 'true').focus();
      return;
    }
    this.returnFocus = document.activeElement;
    this.panel.hidden = false;
    this.place();
    this.tabButtons.find((b) => b.getAttribute('aria-selected') === 'true').focus();
    this.startSampling();
  }

  // Closing leaves no work behind: the sweep stops and its workers end.
  close() {
    if (!this.isOpen) return;
    this.cancelSweep();
    this.stopSampling();
    this.panel.hidden = true;
    this.stage.style.right = '';
    (this.returnFocus?.isConnected ? this.returnFocus : this.face).focus?.();
  }

  // Beside the window when the face keeps enough of its size next to the
  // panel (the stage makes room and the face is fitted to it, unchanged);
  // otherwise over it.
  place() {
    const faceWidth = this.face.offsetWidth;
    const faceHeight = this.face.offsetHeight;
    const stageHeight = this.stage.clientHeight;
    const besideScale = Math.min((innerWidth - kPanelWidth) / faceWidth, stageHeight / faceHeight);
    this.over = besideScale < kSmallestFaceScale;
    this.panel.classList.toggle('over', this.over);
    this.panel.classList.toggle('beside', !this.over);
    this.panel.style.width = this.over ? '' : `${kPanelWidth}px`;
    this.stage.style.right = this.over ? '' : `${kPanelWidth}px`;
    this.panel.dataset.placement = this.over ? 'over' : 'beside';
  }

  showTab(index) {
    this.tabButtons.forEach((button, n) => {
      button.setAttribute('aria-selected', n === index ? 'true' : 'false');
      button.tabIndex = n === index ? 0 : -1;
      this.tabPanels[n].hidden = n !== index;
    });
  }

  // ---- The live tab (ui/live_current_chart.cpp)

  startSampling() {
    if (this.sampleTimer) return;
    this.sampleTimer = setInterval(() => this.sampleMeasurement(), kSampleInterval);
    this.sampleMeasurement();
  }

  stopSampling() {
    clearInterval(this.sampleTimer);
    this.sampleTimer = null;
  }

  // A new voltage or the reset button: the measurement starts again.
  measurementRestarted() {
    this.core.liveClear();
    this.clearLiveChart();
  }

  sampleMeasurement() {
    this.showPace();
    const state = this.measurement();
    if (!state.measuring) {
      // Unticking the box clears the measurement, so ticking it again starts anew.
      this.wasMeasuring = false;
      this.say(this.liveStatus, () => this.tr('liveIdle'));
      return;
    }
    if (!this.wasMeasuring) {
      this.core.liveClear();
      this.clearLiveChart();
      this.wasMeasuring = true;
    }
    // A clock that went back is a measurement started again (the trace sees it too).
    const last = this.livePoints.at(-1);
    if (last && state.elapsed < last.seconds) this.clearLiveChart();
    if (!this.core.liveSample(state.elapsed, state.passed)) return;
    const point = this.core.livePoint();
    this.appendLivePoint(point);
    const windowSeconds = this.core.liveWindowSeconds();
    this.say(this.liveStatus, () => this.tr('liveReadouts',
      this.fixed(point.seconds, 1), state.passed, this.fixed(point.cumulative, 1), this.fixed(point.sliding, 1),
      this.number.format(windowSeconds)));
  }

  // Frames a second of the page's clock: below the full pace on a device
  // too slow for the model, whose measurement then runs slow.
  showPace() {
    const now = performance.now();
    this.paceSamples.push({ now, frames: this.pace.framesRun, running: this.pace.framesRunning && document.visibilityState === 'visible' });
    while (this.paceSamples.length > 2 && now - this.paceSamples[1].now >= kPaceSpan) this.paceSamples.shift();
    const first = this.paceSamples[0];
    if (!this.paceSamples.every((s) => s.running) || now - first.now < kPaceSpan / 2) {
      if (!this.paceSamples.at(-1).running) this.livePace.textContent = '';
      return;
    }
    const rate = ((this.pace.framesRun - first.frames) * 1000) / (now - first.now);
    this.framesPerSecond = rate;
    this.say(this.livePace, () => (rate < 0.95 * kFullPace
      ? this.tr('pageBehind', this.fixed(rate, 0), kFullPace)
      : this.tr('pagePace', this.fixed(Math.min(rate, kFullPace), 0))));
    this.livePace.classList.toggle('behind', rate < 0.95 * kFullPace);
  }

  clearLiveChart() {
    this.livePoints = [];
    this.rateRange = { low: 0, high: 10 };
    this.drawLive({ low: 0, high: kLiveShortestSpan });
  }

  appendLivePoint(point) {
    this.livePoints.push(point);
    const from = Math.max(0, point.seconds - kLiveSpan);
    while (this.livePoints.length && this.livePoints[0].seconds < from) this.livePoints.shift();
    let low = 0;
    let high = 1;
    for (const p of this.livePoints) {
      low = Math.min(low, p.cumulative, p.sliding);
      high = Math.max(high, p.cumulative, p.sliding);
    }
    // Rescale only when the points leave the axis or use little of it.
    const range = this.rateRange;
    if (low < range.low || high > range.high || high < 0.5 * range.high) {
      const wantLow = low < 0 ? low * 1.2 : 0;
      const wantHigh = high * 1.2;
      const step = roundTickInterval(wantHigh - wantLow);
      this.rateRange = { low: Math.floor(wantLow / step) * step, high: Math.ceil(wantHigh / step) * step };
    }
    this.drawLive({ low: from, high: Math.max(kLiveShortestSpan, point.seconds) });
  }

  drawLive(timeRange) {
    this.liveTimeRange = timeRange;
    const window = this.number.format(this.core.liveWindowSeconds());
    drawChart(this.liveChart, {
      width: 600, height: 380, format: this.number,
      title: this.tr('liveTitle'), xTitle: this.tr('liveTimeAxis'), yTitle: this.tr('liveRateAxis'),
      xRange: timeRange, yRange: this.rateRange,
      series: [
        { name: this.tr('liveSliding', window), colour: 'rgb(214, 39, 40)', points: this.livePoints.map((p) => ({ x: p.seconds, y: p.sliding })) },
        { name: this.tr('liveCumulative'), colour: 'rgb(31, 119, 180)', points: this.livePoints.map((p) => ({ x: p.seconds, y: p.cumulative })) },
      ],
    });
    this.liveChart.dataset.points = String(this.livePoints.length);
  }

  // ---- The characteristic tab (ui/characteristic_panel.cpp)

  // Reads every field with the window's parser and limits; each field's
  // problem is shown beside it. True when all read.
  validate() {
    let valid = true;
    for (const [key, field] of kFields) {
      const input = this.inputs[key];
      const problem = this.core.readSweepField(field, input.value);
      let message = '';
      if (problem !== null) {
        valid = false;
        const { lowest, highest } = this.core.sweepLimits(field);
        if (field === Field.voltages)
          message = this.tr('voltagesInvalid', lowest, highest);
        else if (field === Field.speeds)
          message = this.tr('speedsInvalid', lowest, highest);
        else
          message = this.tr('integerField', this.labels[key], lowest, highest);
      }
      this.errors[key].textContent = message;
      input.setAttribute('aria-invalid', problem === null ? 'false' : 'true');
    }
    this.valid = valid;
    this.startButton.disabled = !valid || this.sweepRunning;
    return valid;
  }

  get sweepRunning() { return this.sweep?.running === true; }

  async startSweep() {
    if (this.sweepRunning || this.starting || !this.validate()) return false;
    this.starting = true;
    try {
      this.coreModule ??= await compileCore(new URL('../core/kondrela-core.wasm', import.meta.url));
    } finally {
      this.starting = false;
    }
    if (!this.isOpen || !this.validate()) return false;
    const core = this.core;
    const rows = core.planSweep();
    this.runs = core.sweepRuns();
    this.settingsCount = core.sweepSettings();
    this.settingsDone = 0;
    this.csvReady = false;
    this.sweepPoints = new Map();
    const voltages = [];
    for (let setting = 0; setting < this.settingsCount; ++setting) {
      const row = setting * this.runs;
      voltages.push(core.sweepRowVoltage(row));
      const speed = core.sweepRowSpeed(row);
      if (!this.sweepPoints.has(speed)) this.sweepPoints.set(speed, new Map());
    }
    const lowest = Math.min(...voltages);
    const highest = Math.max(...voltages);
    const margin = Math.max(1, (highest - lowest) / 25);
    this.voltageRange = { low: lowest - margin, high: highest + margin };
    this.drawCharacteristic();

    const fields = kFields.map(([key, field]) => [field, this.inputs[key].value]);
    this.sweep = new Sweep({
      core, rows, module: this.coreModule, fields, workers: this.workerCount,
      onFrames: () => {},
      onRow: (row, runsDone) => this.rowFinished(row, runsDone),
      onEnd: (end) => this.sweepEnded(end),
    });
    this.sweepStarted = performance.now();
    this.progressTimer = setInterval(() => this.showProgress(), kProgressInterval);
    this.setControlsEnabled(false);
    this.say(this.sweepStatus, () => this.tr('sweepRunning'));
    this.panel.dataset.workers = String(this.sweep.workerCount);
    this.showProgress();
    return true;
  }

  rowFinished(row, runsDone) {
    if (runsDone !== this.runs) return;
    const setting = Math.floor(row / this.runs);
    const summary = this.core.sweepSummary(setting);
    const first = setting * this.runs;
    this.sweepPoints.get(this.core.sweepRowSpeed(first)).set(this.core.sweepRowVoltage(first),
      { mean: summary.mean, error: summary.standardError });
    ++this.settingsDone;
    this.drawCharacteristic();
  }

  sweepEnded({ failed, message }) {
    clearInterval(this.progressTimer);
    const seconds = (performance.now() - this.sweepStarted) / 1000;
    if (failed) {
      this.say(this.sweepStatus, () => this.tr('sweepFailed', message, this.settingsDone));
      this.sweepStatus.classList.add('failed');
    } else {
      this.progressBar.value = kProgressSteps;
      this.csvReady = true;
      this.say(this.sweepStatus, () => this.tr('sweepDone',
        this.settingsCount, this.runs, this.fixed(seconds, 1)));
    }
    this.setControlsEnabled(true);
    this.panel.dispatchEvent(new Event(failed ? 'sweepfailed' : 'sweepfinished'));
  }

  // Every worker ends at once; the points of finished settings stay.
  cancelSweep() {
    if (!this.sweepRunning) return;
    this.sweep.cancel();
    clearInterval(this.progressTimer);
    this.say(this.sweepStatus, () => this.tr('sweepCancelled', this.settingsDone));
    this.setControlsEnabled(true);
  }

  // Progress by frames, so a long setting moves the bar too.
  showProgress() {
    if (!this.sweepRunning) return;
    const { framesRun, totalFrames } = this.sweep;
    const elapsed = (performance.now() - this.sweepStarted) / 1000;
    this.progressBar.value = this.core.sweepDoneOutOf(framesRun, totalFrames, elapsed, kProgressSteps);
    // The pace of the first second says little.
    const left = this.core.sweepSecondsLeft(framesRun, totalFrames, elapsed);
    if (left !== null && elapsed >= 1)
      this.say(this.sweepStatus, () => this.tr('sweepProgress',
        this.settingsDone, this.settingsCount, this.fixed(left, 0)));
  }

  setControlsEnabled(idle) {
    for (const input of Object.values(this.inputs)) input.disabled = !idle;
    this.cancelButton.disabled = idle;
    this.exportCsvButton.disabled = !(idle && (this.csvReady || (this.sweepStatus.classList.contains('failed') && this.sweep?.rowsDone > 0)));
    this.exportChartButton.disabled = !(idle && this.settingsDone > 0);
    if (idle) this.validate();
    else {
      this.startButton.disabled = true;
      this.sweepStatus.classList.remove('failed');
    }
  }

  drawCharacteristic() {
    let low = 0;
    let high = 0;
    const series = [];
    for (const [speed, points] of this.sweepPoints ?? []) {
      const list = [...points].sort((a, b) => a[0] - b[0]).map(([x, p]) => ({ x, y: p.mean, error: p.error }));
      for (const p of list) {
        low = Math.min(low, p.y - p.error);
        high = Math.max(high, p.y + p.error);
      }
      series.push({ name: this.tr('characteristicSpeed', speed), colour: kSpeedColours[Math.min(Math.max(speed, 1), 5) - 1], markers: true, points: list });
    }
    if (high - low <= 0) high = low + 1;
    const margin = (high - low) * 0.04;
    drawChart(this.characteristicChart, {
      width: 600, height: 420, format: this.number,
      title: this.tr('characteristicTitle'), xTitle: this.tr('characteristicVoltageAxis'), yTitle: this.tr('characteristicRateAxis'),
      xRange: this.voltageRange ?? { low: 0, high: 100 }, yRange: { low: low < 0 ? low - margin : 0, high: high + margin },
      series,
    });
    this.characteristicChart.dataset.points = String(series.reduce((n, s) => n + s.points.length, 0));
  }

  // ---- Files

  saveCsv() {
    download(this.tr('csvFileName'), new Blob([this.core.sweepCsv()], { type: 'text/csv' }));
  }

  async saveChart() {
    const png = this.tr('chartFileName');
    const svg = png.replace(/\.png$/, '.svg');
    download(svg, new Blob([svgText(this.characteristicChart)], { type: 'image/svg+xml' }));
    download(png, await pngBlob(this.characteristicChart, kSavedChartSize.width, kSavedChartSize.height));
  }
}

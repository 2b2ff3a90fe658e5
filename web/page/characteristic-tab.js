// The measuring panel's characteristic tab (ui/characteristic_panel.cpp):
// the sweep's fields, each read by the module with the window's parser and
// limits and its problem shown beside it, the sweep on Web Workers
// (page/sweep.js) kept in the module's sweep book, its progress, the chart
// filling in as settings finish, and saving the CSV and the chart.

import { compileCore, SweepField } from '../core/kondrela-core.js';
import { drawChart, pngBlob, svgText } from './chart.js';
import { download, make, makeSvg, mnemonic } from './dom.js';
import { Sweep } from './sweep.js';

const kSavedChartSize = { width: 1000, height: 700 };

const kFields = [
  ['voltages', SweepField.voltages, 'voltagesEdit', 'voltagesLabel'],
  ['speeds', SweepField.speeds, 'speedsEdit', 'speedsLabel'],
  ['runs', SweepField.runs, 'runsSpin', 'runsLabel'],
  ['warmup', SweepField.warmup, 'warmupSpin', 'warmupLabel'],
  ['seconds', SweepField.seconds, 'secondsSpin', 'secondsLabel'],
  ['seed', SweepField.seed, 'seedSpin', 'seedLabel'],
];

export class CharacteristicTab {
  // panel: the panel's core, tr, page (its own texts), widgets, widgetText,
  // number, fixed, isOpen and element; workers: how many.
  constructor(panel, { workers }) {
    this.panel = panel;
    this.core = panel.core;
    this.workerCount = workers;
    this.tr = panel.tr;
    this.sweep = null;
    this.sweepFaults = null;  // the tests' (page/test-hooks.js)
    this.sweepPoints = new Map();
    this.csvReady = false;
    this.build();
    this.listen();
    this.draw();
    this.validate();
  }

  build() {
    const { widgets } = this.panel;
    this.element = make('div', { role: 'tabpanel', id: 'characteristicTab', 'aria-labelledby': 'characteristicTabButton', className: 'tab', hidden: '' });
    const settings = make('div', { className: 'settings' });
    const form = make('div', { className: 'fields' });
    this.inputs = {};
    this.errors = {};
    this.labels = {};
    for (const [key, field, name, labelName] of kFields) {
      const { text, key: access } = mnemonic(this.panel.widgetText(labelName));
      const spin = widgets[name].class === 'QSpinBox';
      const input = make('input', {
        id: name, type: 'text', inputmode: spin ? 'numeric' : null, autocomplete: 'off', spellcheck: 'false',
        accesskey: access, title: this.panel.widgetText(name, 'toolTip') || null, 'aria-describedby': `${name}Error`,
      });
      input.value = spin ? String(widgets[name].value) : this.panel.widgetText(name);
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
      const { text, key } = mnemonic(this.panel.widgetText(name));
      return make('button', { type: 'button', id: name, accesskey: key }, text);
    };
    this.startButton = button('startButton');
    this.cancelButton = button('cancelButton');
    this.cancelButton.disabled = true;
    buttons.append(this.startButton, this.cancelButton);
    this.progressBar = make('progress', { id: 'progressBar', max: this.core.sweepProgressSteps(), value: 0 });
    this.sweepStatus = make('p', { id: 'sweepStatus', 'aria-live': 'polite' });
    this.exportCsvButton = button('exportCsvButton');
    this.exportChartButton = button('exportChartButton');
    this.exportCsvButton.disabled = true;
    this.exportChartButton.disabled = true;
    const exports = make('div', { className: 'exports' });
    exports.append(this.exportCsvButton, this.exportChartButton);
    settings.append(form, buttons, this.progressBar, this.sweepStatus, exports);
    this.chart = makeSvg('characteristicChart');
    this.element.append(settings, this.chart);
  }

  // The labels, tool tips, buttons, status, problems and chart again in
  // the translator's language; the fields keep what was typed.
  retranslate() {
    for (const [key, , name, labelName] of kFields) {
      const { text, key: access } = mnemonic(this.panel.widgetText(labelName));
      this.element.querySelector(`#${labelName}`).textContent = text;
      this.inputs[key].setAttribute('accesskey', access);
      const tip = this.panel.widgetText(name, 'toolTip');
      if (tip) this.inputs[key].title = tip;
      this.labels[key] = text.replace(/:\s*$/, '');
    }
    for (const button of [this.startButton, this.cancelButton, this.exportCsvButton, this.exportChartButton]) {
      const { text, key } = mnemonic(this.panel.widgetText(button.id));
      button.textContent = text;
      button.setAttribute('accesskey', key);
    }
    this.draw();
    this.validate();
  }

  listen() {
    for (const input of Object.values(this.inputs)) input.addEventListener('input', () => this.validate());
    this.startButton.addEventListener('click', () => this.startSweep());
    this.cancelButton.addEventListener('click', () => this.cancelSweep());
    this.exportCsvButton.addEventListener('click', () => this.saveCsv());
    this.exportChartButton.addEventListener('click', () => this.saveChart());
  }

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
        if (field === SweepField.voltages)
          message = this.tr('voltagesInvalid', lowest, highest);
        else if (field === SweepField.speeds)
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
    if (!this.panel.isOpen || !this.validate()) return false;
    const core = this.core;
    const rowCount = core.planSweep();
    this.runs = core.sweepRuns();
    this.settingCount = core.sweepSettingCount();
    this.csvReady = false;
    // Every speed's series from the start, so the legend keeps its order.
    this.sweepPoints = new Map();
    for (let setting = 0; setting < this.settingCount; ++setting) {
      const speed = core.sweepRowSpeed(setting * this.runs);
      if (!this.sweepPoints.has(speed)) this.sweepPoints.set(speed, new Map());
    }
    this.draw();

    const fields = kFields.map(([key, field]) => [field, this.inputs[key].value]);
    this.sweep = new Sweep({
      core, tr: this.tr, rowCount, module: this.coreModule, fields, workers: this.workerCount, faults: this.sweepFaults,
      onFrames: () => {},
      onRow: (row, runsDone) => this.rowFinished(row, runsDone),
      onEnd: (end) => this.sweepEnded(end),
    });
    this.sweepStarted = performance.now();
    this.progressTimer = setInterval(() => this.showProgress(), this.core.sweepProgressIntervalMs());
    this.setControlsEnabled(false);
    this.panel.say(this.sweepStatus, () => this.tr('sweepRunning'));
    this.panel.element.dataset.workers = String(this.sweep.workerCount);
    this.showProgress();
    return true;
  }

  // A row that finishes its setting brings the setting's point, as the
  // sweep book has it.
  rowFinished(row, runsDone) {
    if (runsDone !== this.runs) return;
    const finished = this.core.sweepLastFinished();
    this.sweepPoints.get(finished.speed).set(finished.voltage, { mean: finished.mean, error: finished.standardError });
    this.draw();
  }

  sweepEnded({ failed, message }) {
    clearInterval(this.progressTimer);
    const seconds = (performance.now() - this.sweepStarted) / 1000;
    if (failed) {
      this.panel.say(this.sweepStatus, () => this.tr('sweepFailed', message, this.core.sweepFinishedSettings()));
      this.sweepStatus.classList.add('failed');
    } else {
      this.progressBar.value = this.core.sweepProgressSteps();
      this.csvReady = true;
      this.panel.say(this.sweepStatus, () => this.tr('sweepDone',
        this.settingCount, this.runs, this.panel.fixed(seconds, 1)));
    }
    this.setControlsEnabled(true);
    this.panel.element.dispatchEvent(new Event(failed ? 'sweepfailed' : 'sweepfinished'));
  }

  // Every worker ends at once; the points of finished settings stay.
  cancelSweep() {
    if (!this.sweepRunning) return;
    this.sweep.cancel();
    clearInterval(this.progressTimer);
    this.panel.say(this.sweepStatus, () => this.tr('sweepCancelled', this.core.sweepFinishedSettings()));
    this.setControlsEnabled(true);
  }

  // Progress by frames, so a long setting moves the bar too.
  showProgress() {
    if (!this.sweepRunning) return;
    const { framesRun, totalFrames } = this.sweep;
    const elapsed = (performance.now() - this.sweepStarted) / 1000;
    this.progressBar.value = this.core.sweepDoneOutOf(framesRun, totalFrames, elapsed, this.core.sweepProgressSteps());
    // The pace of the first second says little.
    const left = this.core.sweepSecondsLeft(framesRun, totalFrames, elapsed);
    if (left !== null && elapsed >= 1)
      this.panel.say(this.sweepStatus, () => this.tr('sweepProgress',
        this.core.sweepFinishedSettings(), this.settingCount, this.panel.fixed(left, 0)));
  }

  setControlsEnabled(idle) {
    for (const input of Object.values(this.inputs)) input.disabled = !idle;
    this.cancelButton.disabled = idle;
    const failed = this.sweepStatus.classList.contains('failed');
    this.exportCsvButton.disabled = !(idle && (this.csvReady || (failed && this.core.sweepRowsDone() > 0)));
    this.exportChartButton.disabled = !(idle && this.core.sweepFinishedSettings() > 0);
    if (idle) this.validate();
    else {
      this.startButton.disabled = true;
      this.sweepStatus.classList.remove('failed');
    }
  }

  // The finished settings' points on the module's axes.
  draw() {
    const axes = this.core.characteristicAxes();
    const series = [];
    for (const [speed, points] of this.sweepPoints) {
      const list = [...points].sort((a, b) => a[0] - b[0]).map(([x, p]) => ({ x, y: p.mean, error: p.error }));
      series.push({ name: this.tr('characteristicSpeed', speed), colour: this.core.speedColour(speed), markers: true, points: list });
    }
    drawChart(this.chart, {
      width: 600, height: 420, format: this.panel.number, ticks: this.core.chartTicks, capHalfWidth: axes.capHalfWidth,
      title: this.tr('characteristicTitle'), xTitle: this.tr('characteristicVoltageAxis'), yTitle: this.tr('characteristicRateAxis'),
      xRange: axes.voltage, yRange: axes.current, series,
    });
    this.chart.dataset.points = String(series.reduce((n, s) => n + s.points.length, 0));
  }

  saveCsv() {
    download(this.tr('csvFileName'), new Blob([this.core.sweepCsv()], { type: 'text/csv' }));
  }

  async saveChart() {
    const png = this.tr('chartFileName');
    const svg = png.replace(/\.png$/, '.svg');
    download(svg, new Blob([svgText(this.chart)], { type: 'image/svg+xml' }));
    download(png, await pngBlob(this.chart, kSavedChartSize.width, kSavedChartSize.height));
  }
}

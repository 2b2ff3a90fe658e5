// The measuring panel's live tab (ui/live_current_chart.cpp): the page's own
// measurement sampled a few times a second into the module's live current
// and chart, drawn with the readout under it, and the page's pace.

import { drawChart } from './chart.js';
import { make, makeSvg } from './dom.js';

const kSampleInterval = 250;     // ms between samples of the live current (the desktop's)
const kPaceSpan = 2000;          // ms of frames over which the pace is counted
const kFullPace = 100;           // frames a second

export class LiveTab {
  // panel: the panel's core, tr, page (its own texts), number, fixed and
  // widgetText; measurement() the page's { measuring, elapsed, passed };
  // pace the page's Pace.
  constructor(panel, { measurement, pace }) {
    this.panel = panel;
    this.core = panel.core;
    this.measurement = measurement;
    this.pace = pace;
    this.tr = panel.tr;
    this.wasMeasuring = false;
    this.paceSamples = [];
    this.build();
    this.draw();
  }

  build() {
    this.element = make('div', { role: 'tabpanel', id: 'liveTab', 'aria-labelledby': 'liveTabButton', className: 'tab' });
    this.chart = makeSvg('liveChart');
    this.status = make('p', { id: 'liveStatus', 'aria-live': 'polite' }, this.panel.widgetText('liveStatus'));
    this.livePace = make('p', { id: 'livePace', 'aria-live': 'polite' });
    this.element.append(this.chart, this.status, this.livePace);
  }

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
    this.draw();
  }

  sampleMeasurement() {
    this.showPace();
    const state = this.measurement();
    if (!state.measuring) {
      // Unticking the box clears the measurement, so ticking it again starts anew.
      this.wasMeasuring = false;
      this.status.textContent = this.tr('liveIdle');
      return;
    }
    if (!this.wasMeasuring) {
      this.measurementRestarted();
      this.wasMeasuring = true;
    }
    if (!this.core.liveSample(state.elapsed, state.passed)) return;
    const point = this.core.livePoint();
    this.draw();
    const { fixed, number } = this.panel;
    this.status.textContent = this.tr('liveReadouts',
      fixed(point.seconds, 1), state.passed, fixed(point.cumulative, 1), fixed(point.sliding, 1),
      number.format(this.core.liveWindowSeconds()));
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
    this.livePace.textContent = rate < 0.95 * kFullPace
      ? this.tr('pageBehind', this.panel.fixed(rate, 0), kFullPace)
      : this.tr('pagePace', this.panel.fixed(Math.min(rate, kFullPace), 0));
    this.livePace.classList.toggle('behind', rate < 0.95 * kFullPace);
  }

  // The module's chart: its points and axes as they are now.
  draw() {
    const points = this.core.livePoints();
    const axes = this.core.liveAxes();
    const colours = this.core.liveColours();
    drawChart(this.chart, {
      width: 600, height: 380, format: this.panel.number, ticks: this.core.chartTicks,
      title: this.tr('liveTitle'), xTitle: this.tr('liveTimeAxis'), yTitle: this.tr('liveRateAxis'),
      xRange: axes.time, yRange: axes.rate,
      series: [
        { name: this.tr('liveSliding', this.panel.number.format(this.core.liveWindowSeconds())),
          colour: colours.sliding, points: points.map((p) => ({ x: p.seconds, y: p.sliding })) },
        { name: this.tr('liveCumulative'), colour: colours.cumulative, points: points.map((p) => ({ x: p.seconds, y: p.cumulative })) },
      ],
    });
    this.chart.dataset.points = String(points.length);
  }
}

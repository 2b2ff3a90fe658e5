// The measuring panel's live tab (ui/live_current_chart.cpp): the page's own
// measurement sampled a few times a second into the module's live current
// and chart, drawn with the module's sentences under it: the readout, the
// session's pace report and the drift.

import { Describe, LiveSampled } from '../core/kondrela-core.js';
import { describedText } from './described-text.js';
import { drawChart } from './chart.js';
import { make, makeSvg } from './dom.js';

export class LiveTab {
  // panel: the panel's core, tr, page (its own texts), number, fixed and
  // widgetText; measurement() the page's { measuring, elapsed, passed }.
  constructor(panel, { measurement }) {
    this.panel = panel;
    this.core = panel.core;
    this.measurement = measurement;
    this.tr = panel.tr;
    this.build();
    this.draw();
  }

  build() {
    this.element = make('div', { role: 'tabpanel', id: 'liveTab', 'aria-labelledby': 'liveTabButton', className: 'tab' });
    this.chart = makeSvg('liveChart');
    this.status = make('p', { id: 'liveStatus', 'aria-live': 'polite' }, this.panel.widgetText('liveStatus'));
    this.livePace = make('p', { id: 'livePace', 'aria-live': 'polite' });
    this.liveDrift = make('p', { id: 'liveDrift' });
    this.element.append(this.chart, this.status, this.livePace, this.liveDrift);
  }

  startSampling() {
    if (this.sampleTimer) return;
    this.sampleTimer = setInterval(() => this.sampleMeasurement(), this.core.liveSampleIntervalMs());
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

  // When to sample and to start anew is the module's (measure/live_current.h).
  sampleMeasurement() {
    this.showPace();
    const state = this.measurement();
    const sampled = this.core.liveSample(state.measuring, state.elapsed, state.passed);
    if (sampled === LiveSampled.unchanged) return;
    if (sampled !== LiveSampled.idle) this.draw();
    if (sampled === LiveSampled.started) return;
    this.showStatus(state.measuring);
    if (sampled === LiveSampled.added) this.showDrift();
  }

  // The last point's readout, or the request for a measurement.
  showStatus(measuring) {
    this.panel.say(this.status, () => this.described(this.core.describeLiveStatus(measuring)));
  }

  // The session's drift figures, and the followed electron's.
  showDrift() {
    this.panel.say(this.liveDrift, () => this.described(this.core.describe(Describe.drift)));
  }

  // The session's pace report.
  showPace() {
    this.paceReport = this.core.paceReport();
    this.panel.say(this.livePace, () => this.described(this.core.describe(Describe.pace)));
    this.livePace.classList.toggle('behind', this.core.running() && this.paceReport.fallsBehind);
  }

  described(sentences) {
    return describedText(sentences, { tr: this.tr, fixed: this.panel.fixed, session: this.core });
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

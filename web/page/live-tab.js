// The measuring panel's live tab (ui/live_current_chart.cpp): the page's own
// measurement sampled a few times a second into the module's live current
// and chart, drawn with the readout under it, and the session's pace report.

import { LiveSampled } from '../core/kondrela-core.js';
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
    if (sampled === LiveSampled.idle) this.panel.say(this.status, () => this.tr('liveIdle'));
    if (sampled === LiveSampled.idle || sampled === LiveSampled.unchanged) return;
    this.draw();
    if (sampled !== LiveSampled.added) return;
    const point = this.core.livePoint();
    const { fixed, number } = this.panel;
    this.panel.say(this.status, () => this.tr('liveReadouts',
      fixed(point.seconds, 1), state.passed, fixed(point.cumulative, 1), fixed(point.sliding, 1),
      number.format(this.core.liveWindowSeconds())));
    this.showDrift();
  }

  // The session's drift figures in the desktop's words (LiveCurrentChart::driftText).
  showDrift() {
    const { fixed } = this.panel;
    const drift = this.core.driftFigures();
    const one = this.core.followedElectron() !== 0 ? drift.followed : null;
    this.panel.say(this.liveDrift, () => {
      const text = this.tr('liveDrift', fixed(drift.driftSpeed, 1), fixed(drift.pathSpeed, 1), fixed(drift.ratio, 3),
        fixed(drift.impliedCurrent, 1), fixed(drift.countedCurrent, 1));
      if (!one) return text;
      return text + ' ' + this.tr('liveFollowed', fixed(one.seconds, 1), fixed(one.netAdvance, 0), fixed(one.driftSpeed, 1),
        fixed(one.pathSpeed, 1));
    });
  }

  // The session's pace report in the desktop's words (LiveCurrentChart::paceText).
  showPace() {
    const { fixed } = this.panel;
    const report = this.core.paceReport();
    this.paceReport = report;
    if (!this.core.running()) this.panel.say(this.livePace, () => this.tr('liveStopped'));
    else if (report.fallsBehind) {
      this.panel.say(this.livePace, () => this.tr('livePaceBehind',
        fixed(report.clockSecondsPerSecond, 2), fixed(report.framesPerSecond, 1), this.core.FRAMES_PER_SECOND));
    } else {
      this.panel.say(this.livePace, () => this.tr('livePace', fixed(report.framesPerSecond, 1), fixed(report.seconds, 1)));
    }
    this.livePace.classList.toggle('behind', report.fallsBehind);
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

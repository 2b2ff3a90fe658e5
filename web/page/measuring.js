// The desktop's measuring window as a panel of the page (ui/measuring_window.ui,
// ui/live_current_chart.cpp, ui/characteristic_panel.cpp, ui/window_context_menu.cpp):
// opened from the window's context menu or with Ctrl+M (page/window-context-menu.js);
// beside the window where the viewport has room for both, else over it,
// closed with Escape. The window's face stays as it is.
//
// Its first tab follows the page's own measurement (page/live-tab.js); its
// second measures a characteristic on Web Workers (page/characteristic-tab.js).
// The fields are read, the rows planned, the runs measured, summarized and
// written as CSV, and the charts laid out, by the C++ measuring code in
// WebAssembly; these files only drive it, draw and move bytes.

import { CharacteristicTab } from './characteristic-tab.js';
import { make } from './dom.js';
import { coverWindow, windowControl } from './focus.js';
import { LiveTab } from './live-tab.js';
import { fixedFormat, numberFormatTag } from './numbers.js';
import { WindowContextMenu } from './window-context-menu.js';

const kPanelWidth = 640;         // CSS pixels of the panel beside the window
const kSmallestFaceScale = 0.6;  // beside the window only while the face keeps this much

export class MeasuringPanel {
  // core: the page's module; measuring: page/window.json's measuring part;
  // measurement() the page's { measuring, elapsed, passed }; workers: how
  // many (null: one per core but one); languages: window.json's, each
  // { code, name }, offered in the menu; onLanguage(code) switches the page to
  // one, after which it calls retranslate().
  constructor({ core, measuring, tr, workers, measurement, face, stage, languages = [], onLanguage }) {
    Object.assign(this, { core, face, stage, tr, languages, onLanguage });
    this.spoken = new Map();
    this.measuringTitle = measuring.title;
    this.widgets = measuring.widgets;
    this.title = tr.form('MeasuringWindow', { text: measuring.title, translated: true });
    this.formatNumbers();
    this.build({ measurement, workers: workers ?? core.sweepWorkers(navigator.hardwareConcurrency) });
    this.listen();
  }

  // The panel's numbers as the window writes them in its language (page/numbers.js).
  formatNumbers() {
    const tag = numberFormatTag(this.core, this.tr.language);
    this.number = new Intl.NumberFormat(tag, { useGrouping: false, maximumFractionDigits: 6 });
    this.fixed = fixedFormat(tag);
  }

  // Shows make()'s text in element and keeps make, so that a change of
  // language shows it again (retranslate).
  say(element, make) {
    this.spoken.set(element, make);
    element.textContent = make();
  }

  // Every text of the panel and its menu again in the translator's language
  // (ui/measuring_window.cpp's changeEvent): the fields keep what was typed,
  // a sweep runs on, the charts keep their points.
  retranslate() {
    this.formatNumbers();
    this.title = this.tr.form('MeasuringWindow', { text: this.measuringTitle, translated: true });
    this.menu.retranslate(this.tr('openMeasuring'), this.tr.language);
    this.element.querySelector('#measuringTitle').textContent = this.title;
    this.closeButton.setAttribute('aria-label', this.tr('closePanel'));
    this.closeButton.title = this.tr('closePanel');
    for (const [n, name] of ['liveTab', 'characteristicTab'].entries())
      this.tabButtons[n].textContent = this.widgetText(name, 'tabTitle');
    for (const [element, make] of this.spoken) element.textContent = make();
    this.live.draw();
    this.characteristic.retranslate();
  }

  widgetText(name, key = 'text') {
    return this.tr.form('MeasuringWindow', this.widgets[name]?.[key]);
  }

  build({ measurement, workers }) {
    this.menu = new WindowContextMenu({ face: this.face, text: this.tr('openMeasuring'), panel: this,
      languages: this.languages, onLanguage: this.onLanguage });
    this.menu.showLanguage(this.tr.language);
    this.element = make('section', { id: 'measuring', role: 'dialog', 'aria-labelledby': 'measuringTitle', hidden: '' });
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
    this.live = new LiveTab(this, { measurement });
    this.characteristic = new CharacteristicTab(this, { workers });
    this.tabPanels = [this.live.element, this.characteristic.element];
    this.element.append(header, tabs, ...this.tabPanels);
    document.body.append(this.menu.element, this.element);
  }

  listen() {
    this.closeButton.addEventListener('click', () => this.close());
    window.addEventListener('resize', () => { if (this.isOpen) this.place(); });
    // The browser's language stands for the regional settings.
    window.addEventListener('languagechange', () => this.retranslate());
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
  }

  get isOpen() { return !this.element.hidden; }

  // Escape closes the panel when it lies over the window or has the focus.
  escapes() { return this.isOpen && (this.over || this.element.contains(document.activeElement)); }

  open() {
    if (this.isOpen) {
      this.selectedTabButton().focus();
      return;
    }
    this.returnFocus = windowControl();
    this.element.hidden = false;
    this.place();
    this.selectedTabButton().focus();
    this.live.startSampling();
  }

  // Closing leaves no work behind: the sweep stops and its workers end.
  close() {
    if (!this.isOpen) return;
    this.characteristic.cancelSweep();
    this.live.stopSampling();
    this.element.hidden = true;
    this.stage.style.right = '';
    coverWindow(this.element, false);
    (this.returnFocus ?? windowControl())?.focus();
  }

  selectedTabButton() { return this.tabButtons.find((b) => b.getAttribute('aria-selected') === 'true'); }

  // Beside the window when the face keeps enough of its size next to the
  // panel (the stage makes room and the face is fitted to it, unchanged);
  // otherwise over it.
  place() {
    const faceWidth = this.face.offsetWidth;
    const faceHeight = this.face.offsetHeight;
    const stageHeight = this.stage.clientHeight;
    const besideScale = Math.min((innerWidth - kPanelWidth) / faceWidth, stageHeight / faceHeight);
    this.over = besideScale < kSmallestFaceScale;
    this.element.classList.toggle('over', this.over);
    this.element.classList.toggle('beside', !this.over);
    this.element.style.width = this.over ? '' : `${kPanelWidth}px`;
    this.stage.style.right = this.over ? '' : `${kPanelWidth}px`;
    this.element.dataset.placement = this.over ? 'over' : 'beside';
    coverWindow(this.element, this.over);
  }

  showTab(index) {
    this.tabButtons.forEach((button, n) => {
      button.setAttribute('aria-selected', n === index ? 'true' : 'false');
      button.tabIndex = n === index ? 0 : -1;
      this.tabPanels[n].hidden = n !== index;
    });
  }

  // What the page and its tests reach through the panel.
  measurementRestarted() { this.live.measurementRestarted(); }
  get paceReport() { return this.live.paceReport; }
  get sweep() { return this.characteristic.sweep; }
  get sweepRunning() { return this.characteristic.sweepRunning; }
  startSweep() { return this.characteristic.startSweep(); }
  cancelSweep() { this.characteristic.cancelSweep(); }
}

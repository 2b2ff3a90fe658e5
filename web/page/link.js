// The link to this page at the settings the model stands at (the query from
// the model's rule book, core.startQuery), copied to the clipboard or shown
// as a QR code large enough to be read off a projection from the back of a
// classroom: dark modules on white, each several pixels wide, within the
// standard quiet zone of four modules, filling most of the screen.

import { make } from './dom.js';

const kQuietModules = 4;
// The share of the viewport's shorter side the code takes.
const kCodeShare = 0.8;

// The page's own address with the settings' query and the language shown:
// without it the page would choose by the pupil's browser.
export function pageLink(core, language) {
  const link = new URL(location.href);
  link.search = core.startQuery(language);
  link.hash = '';
  return link.href;
}

// The HTML that embeds the page at that link in another page (a learning
// platform, a worksheet): a frame of the size the page fits well, with a
// title for screen readers and leave to go full screen.
export function embedCode(link, title) {
  const attribute = (text) => text.replace(/[&<>"]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' })[c]);
  return `<iframe src="${attribute(link)}" title="${attribute(title)}" width="800" height="500" allow="fullscreen" style="border: 0"></iframe>`;
}

// Whether a host name is this computer's own: a link to it opens nothing on
// a pupil's device.
export function isThisComputer(hostname) {
  return hostname === 'localhost' || hostname.endsWith('.localhost') || hostname.startsWith('127.')
    || hostname === '[::1]' || hostname === '::1';
}

export class LinkDialog {
  // tr: the page's texts; link(): the link as it stands now.
  constructor({ tr, link }) {
    Object.assign(this, { tr, link });
    this.dialog = make('dialog', { id: 'linkDialog', 'aria-labelledby': 'linkTitle' });
    const close = make('button', { type: 'button', id: 'linkClose', 'aria-label': tr('closePanel') }, '×');
    close.addEventListener('click', () => this.dialog.close());
    const header = make('header');
    header.append(make('h2', { id: 'linkTitle' }, tr('linkCodeTitle')), close);
    this.canvas = make('canvas', { id: 'linkCode', role: 'img' });
    this.text = make('p', { id: 'linkText' });
    this.note = make('p', { id: 'linkNote', role: 'note' });
    this.note.hidden = true;
    this.dialog.append(header, this.canvas, this.text, this.note);
    // The window's keys wait while the dialog is open; Escape closes it.
    this.dialog.addEventListener('keydown', (event) => event.stopPropagation());
    document.body.append(this.dialog);
  }

  // To the clipboard; where the browser refuses, the link is shown instead.
  async copy() {
    const link = this.link();
    try {
      await navigator.clipboard.writeText(link);
    } catch (error) {
      console.warn(`Kondrela: the link could not be copied (${error.message}); it is shown instead.`);
      await this.open();
    }
  }

  // The code that embeds the page at these settings, to the clipboard; where
  // the browser refuses, the dialog shows it to be copied by hand.
  async copyEmbedCode() {
    const code = embedCode(this.link(), document.title);
    try {
      await navigator.clipboard.writeText(code);
    } catch (error) {
      console.warn(`Kondrela: the code could not be copied (${error.message}); it is shown instead.`);
      this.#showTitle(this.tr('copyEmbedCode'));
      this.text.textContent = code;
      this.canvas.hidden = true;
      this.note.hidden = true;
      if (!this.dialog.open) this.dialog.showModal();
    }
  }

  #showTitle(title) {
    this.dialog.querySelector('#linkTitle').textContent = title;
    this.dialog.querySelector('#linkClose').setAttribute('aria-label', this.tr('closePanel'));
  }

  async open() {
    const link = this.link();
    this.text.textContent = link;
    const host = new URL(link).hostname;
    this.note.hidden = !isThisComputer(host);
    this.note.textContent = this.note.hidden ? '' : this.tr('linkThisComputer', host);
    // In the language shown now, which may have changed since it was made.
    this.#showTitle(this.tr('linkCodeTitle'));
    this.canvas.setAttribute('aria-label', `${this.tr('linkCodeTitle')}: ${link}`);
    if (!this.dialog.open) this.dialog.showModal();
    try {
      // Loaded when first needed; the service worker keeps it for offline use.
      const { create } = await import('../vendor/qrcode.js');
      this.draw(create(link, { errorCorrectionLevel: 'M' }).modules);
      this.canvas.hidden = false;
      // What the code on the canvas says, once it is drawn (the module loads
      // asynchronously).
      this.canvas.dataset.link = link;
    } catch (error) {
      // The link stays readable as text.
      console.warn(`Kondrela: the QR code could not be drawn (${error.message}).`);
      this.canvas.hidden = true;
    }
  }

  // Whole device pixels per module, as many as fit.
  draw(modules) {
    const size = modules.size;
    const span = size + 2 * kQuietModules;
    const ratio = devicePixelRatio || 1;
    const room = Math.min(innerWidth, innerHeight) * kCodeShare * ratio;
    const modulePixels = Math.max(1, Math.floor(room / span));
    const canvas = this.canvas;
    canvas.width = canvas.height = span * modulePixels;
    canvas.style.width = canvas.style.height = `${canvas.width / ratio}px`;
    const context = canvas.getContext('2d');
    context.fillStyle = '#fff';
    context.fillRect(0, 0, canvas.width, canvas.height);
    context.fillStyle = '#000';
    for (let row = 0; row < size; ++row)
      for (let column = 0; column < size; ++column)
        if (modules.get(row, column))
          context.fillRect((column + kQuietModules) * modulePixels, (row + kQuietModules) * modulePixels, modulePixels, modulePixels);
  }
}

// The window's context menu, as the desktop's (ui/window_context_menu.cpp),
// opened with the right button, a long touch or the context-menu key: the
// item that opens the measuring panel (also Ctrl+M), the items the window
// adds (following an electron, slow motion, one frame) and the languages;
// Escape closes the menu, then the panel. The window's keys are those of the
// one list of keys (session/key_list.h), each item's by its action there.

import { KeyList } from '../core/kondrela-core.js';
import { make } from './dom.js';
import { isWindowControl, windowControl } from './focus.js';

const kLongTouchMs = 600;

// The list's key of an action, or none: { code, control, shown }.
const keyOf = (action) => KeyList.find((entry) => entry.action === action && entry.code);
// As aria-keyshortcuts writes a key.
const ariaShortcut = ({ shown }) => shown.replace(/^Ctrl\+/, 'Control+').replace(/^Esc$/, 'Escape');

export class WindowContextMenu {
  // face: the window's face; text: the item's; panel: open(), close(),
  // escapes() (whether Escape is the panel's now); languages: each
  // { code, name }, named in itself; onLanguage(code) when one is chosen.
  constructor({ face, text, panel, languages = [], onLanguage }) {
    Object.assign(this, { face, panel, onLanguage });
    // What each action of the list does here, by its name there.
    this.actions = new Map([['openMeasuring', () => { this.hide(); this.panel.open(); }]]);
    this.addedItems = [];
    this.menu = make('div', { id: 'windowContextMenu', role: 'menu', className: 'context-menu', hidden: '' });
    const key = keyOf('openMeasuring');
    this.item = make('button', { type: 'button', role: 'menuitem', id: 'openMeasuring', 'aria-keyshortcuts': ariaShortcut(key) });
    this.item.append(make('span', {}, text), make('span', { className: 'shortcut' }, key.shown));
    this.menu.append(this.item);
    this.languageSeparator = languages.length ? make('div', { role: 'separator', className: 'separator' }) : null;
    if (this.languageSeparator) this.menu.append(this.languageSeparator);
    this.languageItems = languages.map(({ code, name }) => {
      const item = make('button', { type: 'button', role: 'menuitemradio', id: `language-${code}`, lang: code }, name);
      this.menu.append(item);
      return item;
    });
    this.listen();
  }

  // The items' texts in a new language, and which language is checked.
  retranslate(text, language) {
    this.item.firstChild.textContent = text;
    for (const { label, text: textNow, retranslate } of this.addedItems) {
      label.textContent = textNow();
      retranslate?.();
    }
    this.showLanguage(language);
  }

  showLanguage(language) {
    for (const item of this.languageItems) item.setAttribute('aria-checked', String(item.lang === language));
  }

  get element() { return this.menu; }

  // One more item before the languages, after a separator when it is the
  // first added or separated: id, text() (its text in the language now),
  // action (its name in the list of keys, whose key then does act() too;
  // Escape only when neither the menu nor the panel takes it), act(), and
  // retranslate() when the language changes.
  addItem({ id, text, action, act, separated = false, retranslate }) {
    const place = (element) => this.menu.insertBefore(element, this.languageSeparator);
    if (separated || this.addedItems.length === 0) place(make('div', { role: 'separator', className: 'separator' }));
    const label = make('span', {}, text());
    const key = action && keyOf(action);
    const item = make('button', { type: 'button', role: 'menuitem', id, 'aria-keyshortcuts': key ? ariaShortcut(key) : null });
    item.append(label, make('span', { className: 'shortcut' }, key ? key.shown : ''));
    item.addEventListener('click', () => {
      this.hide(true);
      act();
    });
    place(item);
    this.addedItems.push({ label, text, retranslate });
    if (action) this.actions.set(action, act);
  }

  // What the list says a key does, when it is the window's; the browser's
  // own (F1's help) does not happen then.
  keyPressed(event) {
    // As the desktop's shortcuts: Shift+F is not F.
    if (event.altKey || event.metaKey || event.shiftKey) return;
    const entry = KeyList.find((candidate) => candidate.code === event.code && candidate.control === event.ctrlKey);
    const act = entry && this.actions.get(entry.action);
    if (!act) return;
    if (entry.code === 'Escape') {
      event.preventDefault();
      if (!this.menu.hidden) this.hide(true);
      else if (this.panel.escapes()) this.panel.close();
      else act();
      return;
    }
    // The window's keys, as the desktop's shortcuts live on the main window:
    // a character typed in the panel or the open menu stays theirs.
    const typed = !entry.control && event.key.length === 1;
    if (typed && (!this.menu.hidden || this.panel.element?.contains(event.target))) return;
    event.preventDefault();
    act();
  }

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
      this.show(x, y);
    });
    this.listenToLongTouch();

    document.addEventListener('keydown', (event) => this.keyPressed(event));
    this.item.addEventListener('click', () => {
      this.hide();
      this.panel.open();
    });
    for (const item of this.languageItems)
      item.addEventListener('click', () => {
        this.hide(true);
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
      if (!this.menu.hidden && !this.menu.contains(event.target)) this.hide();
    }, true);
    this.menu.addEventListener('focusout', (event) => {
      if (!this.menu.contains(event.relatedTarget)) this.hide();
    });
  }

  // A long touch, where the browser sends no context menu of its own.
  listenToLongTouch() {
    let touch = null;
    this.face.addEventListener('pointerdown', (event) => {
      // A touch on a control belongs to the control (page/touch.js).
      if (event.pointerType !== 'touch' || isWindowControl(event.target)) return;
      const { clientX: x, clientY: y } = event;
      touch = { x, y, timer: setTimeout(() => { touch = null; this.show(x, y); }, kLongTouchMs) };
    });
    const endTouch = (event) => {
      if (!touch) return;
      if (event.type === 'pointermove' && Math.hypot(event.clientX - touch.x, event.clientY - touch.y) < 10) return;
      clearTimeout(touch.timer);
      touch = null;
    };
    for (const type of ['pointerup', 'pointercancel', 'pointermove']) this.face.addEventListener(type, endTouch);
  }

  show(x, y) {
    if (this.menu.hidden) this.returnFocus = document.activeElement === document.body ? windowControl() : document.activeElement;
    this.menu.hidden = false;
    const width = this.menu.offsetWidth;
    const height = this.menu.offsetHeight;
    this.menu.style.left = `${Math.max(0, Math.min(x, innerWidth - width))}px`;
    this.menu.style.top = `${Math.max(0, Math.min(y, innerHeight - height))}px`;
    this.item.focus();
  }

  hide(restoreFocus = false) {
    if (this.menu.hidden) return;
    // Focus left in the hidden menu would fall to the page's body.
    const hadFocus = this.menu.contains(document.activeElement);
    this.menu.hidden = true;
    if (restoreFocus || hadFocus) this.returnFocus?.focus?.();
  }
}

// The list of every key and gesture the page answers to (session/key_list.h,
// as KeyList of the module's constants), in the page's language: what F1 and
// the context menu's entry open, as the desktop's dialog
// (ui/key_list_dialog.cpp). A table: each row the key or gesture, then what
// it does.

import { KeyList } from '../core/kondrela-core.js';
import { make } from './dom.js';

// The menu's text of an action, without the ellipsis that says it opens something.
const actionText = (tr, action) => tr(action).replace(/…$/, '');

export class KeyListDialog {
  constructor({ tr }) {
    this.tr = tr;
    this.dialog = make('dialog', { id: 'keyListDialog', 'aria-labelledby': 'keyListTitle' });
    this.close = make('button', { type: 'button', id: 'keyListClose' }, '×');
    this.close.addEventListener('click', () => this.dialog.close());
    this.title = make('h2', { id: 'keyListTitle' });
    const header = make('header');
    header.append(this.title, this.close);
    this.table = make('table', { id: 'keyList' });
    this.dialog.append(header, this.table);
    // The window's keys wait while the list is open; Escape closes it, and F1
    // opens no help of the browser's over it.
    this.dialog.addEventListener('keydown', (event) => {
      event.stopPropagation();
      if (event.code === 'F1') event.preventDefault();
    });
    document.body.append(this.dialog);
  }

  // The rows in the language now.
  showTexts() {
    const { tr } = this;
    this.title.textContent = actionText(tr, 'showKeys');
    this.close.setAttribute('aria-label', tr('closePanel'));
    const body = make('tbody');
    for (const entry of KeyList) {
      const row = make('tr');
      row.append(make('th', { scope: 'row' }, entry.code ? entry.shown : tr(entry.gesture)),
        make('td', {}, actionText(tr, entry.action)));
      body.append(row);
    }
    this.table.replaceChildren(body);
  }

  open() {
    this.showTexts();
    if (!this.dialog.open) this.dialog.showModal();
  }

  retranslate() {
    if (this.dialog.open) this.showTexts();
  }
}

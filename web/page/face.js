// The window's face built from page/window.json (made from ui/main_window.ui
// and translations/ by web/tools/window-json.mjs): every control at its place
// with its font, colours, texts and accessible texts, in the desktop's tab
// order.

import { ScrollBar, pressOnReturn } from './controls.js';
import { arrowKeysMoveFocus, trackWindowControls } from './focus.js';
import { ownTouches, pressByTouch } from './touch.js';

// A text property of the form: translated unless marked otherwise.
const textOf = (property, tr) => tr.form('MainWindow', property);

function place(element, { geometry, styleSheet }) {
  const { x, y, width, height } = geometry;
  // The forms' style sheets hold only fonts and colours, written as in CSS.
  element.style.cssText = styleSheet;
  Object.assign(element.style, { left: `${x}px`, top: `${y}px`, width: `${width}px`, height: `${height}px` });
}

function describe(element, widget, tr) {
  const name = textOf(widget.accessibleName, tr);
  const description = textOf(widget.accessibleDescription, tr);
  if (name) element.setAttribute('aria-label', name);
  if (description) element.setAttribute('aria-description', description);
}

// The face's texts again in tr's language (after tr.setLanguage): captions,
// buttons, the box and every accessible text; the readouts, which the form
// does not translate, keep what they show.
export function retranslateFace(parts, windowJson, tr) {
  for (const widget of windowJson.widgets) {
    const element = parts[widget.name];
    if (widget.text?.translated) {
      const target = widget.class === 'QCheckBox' ? element.querySelector('span') : element;
      target.textContent = textOf(widget.text, tr);
    }
    const described = parts[`${widget.name}Input`] ?? element;
    describe(described, widget, tr);
    if (widget.class === 'ImageCanvas') element.dataset.description = element.getAttribute('aria-description') ?? '';
  }
}

// Builds the face into root, its texts from tr (page/translator.js);
// returns its parts by the form's names.
// onBar(name, value) follows the bars, onButton(name) the buttons and
// onBox(ticked) the measure box.
export function buildFace(root, windowJson, tr, { onBar, onButton, onBox }) {
  const parts = {};
  root.style.width = `${windowJson.geometry.width}px`;
  root.style.height = `${windowJson.geometry.height}px`;
  root.style.cssText += windowJson.styleSheet;
  for (const widget of windowJson.widgets) {
    let element;
    switch (widget.class) {
      case 'ImageCanvas':
        element = document.createElement('canvas');
        element.width = widget.geometry.width;
        element.height = widget.geometry.height;
        element.setAttribute('role', 'img');
        place(element, widget);
        describe(element, widget, tr);
        element.dataset.description = element.getAttribute('aria-description') ?? '';
        break;
      case 'ScrollBar':
        element = document.createElement('div');
        place(element, widget);
        describe(element, widget, tr);
        parts[`${widget.name}Control`] = new ScrollBar(element, widget, (value) => onBar(widget.name, value));
        break;
      case 'QPushButton':
        element = document.createElement('button');
        element.type = 'button';
        element.className = 'button';
        element.textContent = textOf(widget.text, tr);
        place(element, widget);
        describe(element, widget, tr);
        pressOnReturn(element);
        arrowKeysMoveFocus(element);
        pressByTouch(element, element, () => element.click());
        element.addEventListener('click', () => onButton(widget.name));
        break;
      case 'QCheckBox': {
        element = document.createElement('label');
        element.className = 'checkbox';
        const box = document.createElement('input');
        box.type = 'checkbox';
        box.checked = widget.checked === true;
        const caption = document.createElement('span');
        caption.textContent = textOf(widget.text, tr);
        element.append(box, caption);
        place(element, widget);
        describe(box, widget, tr);
        // Space ticks the box, Return does not, as on the desktop.
        arrowKeysMoveFocus(box);
        pressByTouch(element, box, () => box.click());
        box.addEventListener('change', () => onBox(box.checked));
        parts[`${widget.name}Input`] = box;
        break;
      }
      case 'QLabel':
        element = document.createElement('div');
        element.className = 'label';
        element.textContent = textOf(widget.text, tr);
        place(element, widget);
        // A label is as wide as its text (ui/caption_width.cpp).
        element.style.width = 'auto';
        // A caption longer than its place grows to the left of its limit
        // (placeCaption in ui/main_window.cpp); 100% is its own width.
        if (widget.rightLimit !== undefined)
          element.style.translate = `min(0px, calc(${widget.rightLimit - widget.geometry.x}px - 100%)) 0`;
        describe(element, widget, tr);
        break;
      default:
        throw new Error(`window.json: unknown widget class ${widget.class}`);
    }
    element.id = widget.name;
    root.append(element);
    parts[widget.name] = element;
  }
  // The form's tab order; nothing else takes the focus by Tab.
  const focusable = (name) => parts[`${name}Input`] ?? parts[name];
  for (const [index, name] of windowJson.tabOrder.entries())
    focusable(name).tabIndex = 0, focusable(name).dataset.tabPosition = String(index);
  const ordered = windowJson.tabOrder.map(focusable);
  const all = [...root.querySelectorAll('button, input, [tabindex]')];
  for (const element of all) if (!ordered.includes(element)) element.tabIndex = -1;
  // DOM order is tab order: the controls are moved into the form's order
  // among themselves, positioned absolutely, so the face does not change.
  // (Stacking: the pictures come first in the form and stay below.)
  for (const element of ordered) root.append(element.closest('#window > *'));
  trackWindowControls(ordered);
  ownTouches(root);
  return parts;
}

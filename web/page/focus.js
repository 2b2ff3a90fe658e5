// Where the keyboard focus goes, as in the desktop window: always on one of
// the window's controls. A press on the field, a label or the background
// keeps it where it is; the context menu, the measuring panel and the
// full-screen button give it back to the control that had it; the arrow keys
// on a button or the measure box move it along the tab order, wrapping round,
// as Qt's buttons do; and the panel, while it covers the window, keeps it
// inside (the hidden controls cannot be reached).

let controls = [];
let lastControl = null;

// A press on anything the browser would not focus itself leaves the focus
// where it is, instead of on the page's body. The measuring panel takes the
// focus itself (it is focusable) when its background is pressed; a message
// of the page keeps its text selectable.
const kTakesFocus = 'button, input, select, textarea, a[href], [tabindex], [role="alert"]';

// controls: the window's controls in tab order.
export function trackWindowControls(ordered) {
  controls = ordered;
  lastControl = ordered[0] ?? null;
  for (const control of ordered) control.addEventListener('focus', () => { lastControl = control; });
  document.addEventListener('mousedown', (event) => {
    if (!(event.target instanceof Element) || !event.target.closest(kTakesFocus)) event.preventDefault();
  });
}

// The control of the window that has the focus or had it last.
export function windowControl() {
  return lastControl ?? controls[0] ?? null;
}

export function returnFocusToWindow() {
  windowControl()?.focus({ preventScroll: true });
}

export function isWindowControl(element) {
  return element instanceof Element && controls.some((control) => control.contains(element) || control.closest('label')?.contains(element));
}

// Left and Up: the previous control; Right and Down: the next.
export function arrowKeysMoveFocus(control) {
  control.addEventListener('keydown', (event) => {
    if (event.altKey || event.ctrlKey || event.metaKey) return;
    const direction = { ArrowLeft: -1, ArrowUp: -1, ArrowRight: 1, ArrowDown: 1 }[event.key];
    if (!direction) return;
    event.preventDefault();
    const at = controls.indexOf(control);
    controls[(at + direction + controls.length) % controls.length].focus();
  });
}

// While the panel covers the window, everything else on the page is inert:
// neither Tab nor a press reaches the controls behind it.
export function coverWindow(panel, covers) {
  panel.tabIndex = -1;
  for (const element of document.body.children)
    if (element !== panel && !element.contains(panel)) element.inert = covers && element.tagName !== 'SCRIPT';
}

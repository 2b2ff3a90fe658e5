// Touch on the window as the mouse works on the desktop. The browser's own
// gestures are off on the window (no tap clicks, no long-press menu, no focus
// moved by a tap), so a touch that begins on a control belongs to it until it
// ends: a button is pressed while the finger is on it and clicked when it is
// lifted there, however long it was held; the scroll bars follow their own
// pointer events (page/controls.js); a long touch on the field or the
// background opens the window's context menu (page/window-context-menu.js).

export function ownTouches(face) {
  face.addEventListener('touchstart', (event) => { if (event.cancelable) event.preventDefault(); }, { passive: false });
}

// element: what the finger presses (a button, the box with its text);
// focus: what takes the focus; click() what lifting the finger on it does.
export function pressByTouch(element, focus, click) {
  element.addEventListener('pointerdown', (event) => {
    if (event.pointerType !== 'touch' || !event.isPrimary) return;
    element.setPointerCapture(event.pointerId);
    focus.focus({ preventScroll: true });
    const inside = (at) => {
      const box = element.getBoundingClientRect();
      return at.clientX >= box.left && at.clientX < box.right && at.clientY >= box.top && at.clientY < box.bottom;
    };
    element.classList.add('pressed');
    const move = (moved) => element.classList.toggle('pressed', inside(moved));
    const end = (ended) => {
      element.removeEventListener('pointermove', move);
      element.removeEventListener('pointerup', end);
      element.removeEventListener('pointercancel', end);
      element.classList.remove('pressed');
      if (ended.type === 'pointerup' && inside(ended)) click();
    };
    element.addEventListener('pointermove', move);
    element.addEventListener('pointerup', end);
    element.addEventListener('pointercancel', end);
  });
}

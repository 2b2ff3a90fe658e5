// The window's controls as the desktop's behave: a horizontal scroll bar
// (arrow buttons, groove, thumb; keys, mouse, touch and wheel) and push
// buttons pressed by Space and Return.

const kArrowWidth = 14;
const kThumbWidth = 26;
// Held down, an arrow or the groove repeats as Qt's scroll bar does: first
// after 500 ms, then every 50 ms.
const kRepeatDelayMs = 500;
const kRepeatIntervalMs = 50;

export class ScrollBar {
  // element: the bar's box; onChange(value) follows every change of value.
  constructor(element, { minimum, maximum, singleStep, pageStep, value, unit }, onChange) {
    Object.assign(this, { element, minimum, maximum, singleStep, pageStep, unit, onChange });
    this.value = value;
    element.classList.add('scrollbar');
    element.tabIndex = 0;
    element.setAttribute('role', 'slider');
    element.setAttribute('aria-orientation', 'horizontal');
    element.setAttribute('aria-valuemin', String(minimum));
    element.setAttribute('aria-valuemax', String(maximum));
    this.sub = this.part('arrow sub');
    this.add = this.part('arrow add');
    this.thumb = this.part('thumb');
    this.repeat = null;
    this.show();

    element.addEventListener('keydown', (event) => this.key(event));
    element.addEventListener('pointerdown', (event) => this.press(event));
    element.addEventListener('wheel', (event) => this.wheel(event), { passive: false });
  }

  part(className) {
    const part = document.createElement('div');
    part.className = className;
    part.setAttribute('aria-hidden', 'true');
    this.element.append(part);
    return part;
  }

  get valueText() { return this.unit ? `${this.value} ${this.unit}` : String(this.value); }

  show() {
    this.element.setAttribute('aria-valuenow', String(this.value));
    this.element.setAttribute('aria-valuetext', this.valueText);
    const travel = this.element.clientWidth - 2 * kArrowWidth - kThumbWidth;
    const share = (this.value - this.minimum) / (this.maximum - this.minimum);
    this.thumb.style.left = `${kArrowWidth + Math.round(share * travel)}px`;
  }

  setValue(value) {
    const bounded = Math.min(this.maximum, Math.max(this.minimum, Math.round(value)));
    if (bounded === this.value) return;
    this.value = bounded;
    this.show();
    this.onChange(bounded);
  }

  // As the desktop's bar: the right arrow raises the value and the left lowers
  // it; Up, PageUp lower and Down, PageDown raise it, as on any scroll bar.
  key(event) {
    const steps = {
      ArrowLeft: -this.singleStep, ArrowRight: this.singleStep,
      ArrowUp: -this.singleStep, ArrowDown: this.singleStep,
      PageUp: -this.pageStep, PageDown: this.pageStep,
    };
    if (event.altKey || event.ctrlKey || event.metaKey) return;
    if (event.key in steps) this.setValue(this.value + steps[event.key]);
    else if (event.key === 'Home') this.setValue(this.minimum);
    else if (event.key === 'End') this.setValue(this.maximum);
    else return;
    event.preventDefault();
  }

  // The bar's own coordinates of an event, whatever the window's scale.
  localX(event) {
    const box = this.element.getBoundingClientRect();
    return (event.clientX - box.left) * (this.element.offsetWidth / box.width);
  }

  // Any button gives the bar the focus, as on the desktop; the left one acts.
  press(event) {
    this.element.focus({ preventScroll: true });
    if (event.button !== 0) return;
    event.preventDefault();
    this.element.setPointerCapture(event.pointerId);
    const x = this.localX(event);
    const thumbLeft = this.thumb.offsetLeft;
    let step = null;
    // An arrow steps only while the pointer stays on it, as on the desktop.
    const onArrow = (arrow) => {
      const box = arrow.getBoundingClientRect();
      const { clientX: x, clientY: y } = this.lastEvent;
      return x >= box.left && x < box.right && y >= box.top && y < box.bottom;
    };
    if (event.target === this.sub) step = () => { if (onArrow(this.sub)) this.setValue(this.value - this.singleStep); };
    else if (event.target === this.add) step = () => { if (onArrow(this.add)) this.setValue(this.value + this.singleStep); };
    else if (x < thumbLeft) step = () => { if (this.localX(this.lastEvent) < this.thumb.offsetLeft) this.setValue(this.value - this.pageStep); };
    else if (x >= thumbLeft + kThumbWidth) step = () => { if (this.localX(this.lastEvent) >= this.thumb.offsetLeft + kThumbWidth) this.setValue(this.value + this.pageStep); };
    this.lastEvent = event;
    const pressedPart = event.target === this.sub || event.target === this.add ? event.target : null;
    pressedPart?.classList.add('pressed');

    const release = () => {
      clearTimeout(this.repeat);
      this.repeat = null;
      pressedPart?.classList.remove('pressed');
      this.element.removeEventListener('pointermove', move);
      this.element.removeEventListener('pointerup', release);
      this.element.removeEventListener('pointercancel', release);
    };
    const grab = x - thumbLeft;
    const move = (moved) => {
      this.lastEvent = moved;
      if (pressedPart) pressedPart.classList.toggle('pressed', onArrow(pressedPart));
      if (step) return;
      const travel = this.element.clientWidth - 2 * kArrowWidth - kThumbWidth;
      const share = (this.localX(moved) - grab - kArrowWidth) / travel;
      this.setValue(this.minimum + share * (this.maximum - this.minimum));
    };
    this.element.addEventListener('pointermove', move);
    this.element.addEventListener('pointerup', release);
    this.element.addEventListener('pointercancel', release);
    if (step) {
      step();
      const again = () => { step(); this.repeat = setTimeout(again, kRepeatIntervalMs); };
      this.repeat = setTimeout(again, kRepeatDelayMs);
    }
  }

  // Down the wheel raises the value, as on any scroll bar.
  wheel(event) {
    const delta = Math.abs(event.deltaY) >= Math.abs(event.deltaX) ? event.deltaY : event.deltaX;
    if (delta === 0) return;
    event.preventDefault();
    this.setValue(this.value + Math.sign(delta) * this.singleStep);
  }
}

// Return and Enter press a button as Space does; held down, they press it once.
export function pressOnReturn(button) {
  button.addEventListener('keydown', (event) => {
    if ((event.key === 'Enter') && event.repeat) event.preventDefault();
  });
}

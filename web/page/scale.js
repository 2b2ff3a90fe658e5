// Scales the window's face as a whole to fit the stage, kept in proportion
// and centred (letterboxed). The face is laid out at 1 CSS pixel per desktop
// pixel; its text scales as text, and its pictures are told the displayed
// scale in screen pixels (the face's scale times the device pixel ratio), at
// which they draw their bitmaps so that they are shown one pixel for one.

import { returnFocusToWindow } from './focus.js';

// onDeviceScale(scale) runs at once and whenever the face's size or the
// device pixel ratio (zoom, another screen) changes it.
export function fitToStage(face, stage, onDeviceScale = () => {}) {
  let deviceScale = 0;
  const fit = () => {
    const ratio = window.devicePixelRatio || 1;
    const width = face.offsetWidth;
    const height = face.offsetHeight;
    const scale = Math.min(stage.clientWidth / width, stage.clientHeight / height);
    // The face's corner on a whole screen pixel, so that its pictures' pixels
    // fall on the screen's.
    const left = Math.round(((stage.clientWidth - width * scale) / 2) * ratio) / ratio;
    const top = Math.round(((stage.clientHeight - height * scale) / 2) * ratio) / ratio;
    face.style.transform = `translate(${left}px, ${top}px) scale(${scale})`;
    face.dataset.scale = String(scale);
    if (scale * ratio !== deviceScale && scale > 0) {
      deviceScale = scale * ratio;
      onDeviceScale(deviceScale);
    }
  };
  new ResizeObserver(fit).observe(stage);
  // A media query for the present ratio fires once when it changes.
  const watchRatio = () => {
    matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`).addEventListener('change', () => {
      fit();
      watchRatio();
    }, { once: true });
  };
  watchRatio();
  fit();
}

export function fullScreenButton(button, label) {
  button.setAttribute('aria-label', label);
  button.title = label;
  if (!document.fullscreenEnabled) {
    button.hidden = true;
    return;
  }
  // The button gives the focus back to the window at once, so the keys go on
  // acting on its controls (Space on it would leave full screen again).
  button.addEventListener('click', () => {
    if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
    else document.documentElement.requestFullscreen().catch(() => {});
    returnFocusToWindow();
  });
}

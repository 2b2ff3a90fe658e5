// Scales the window's face as a whole to fit the stage, kept in proportion
// and centred (letterboxed). The face is laid out at 1 CSS pixel per desktop
// pixel; its text scales as text, its pictures are drawn at that ratio and
// enlarged pixel for pixel (image-rendering: pixelated), so both stay sharp.

import { returnFocusToWindow } from './focus.js';

export function fitToStage(face, stage) {
  const fit = () => {
    const width = face.offsetWidth;
    const height = face.offsetHeight;
    const scale = Math.min(stage.clientWidth / width, stage.clientHeight / height);
    const left = (stage.clientWidth - width * scale) / 2;
    const top = (stage.clientHeight - height * scale) / 2;
    face.style.transform = `translate(${left}px, ${top}px) scale(${scale})`;
    face.dataset.scale = String(scale);
  };
  new ResizeObserver(fit).observe(stage);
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

// A picture of the window as PNG at the screen's own pixels, downloaded: the
// context menu's entry and Ctrl+S (instead of the browser's saving of the
// page), as the desktop saves it (ui/picture_of_window.cpp). The face is
// drawn into one canvas: its pictures' bitmaps as they are (they already
// have the screen's pixels, page/drawing.js), the rest from the boxes, the
// colours and the texts the browser laid out. The text fields and the name
// are the session's rule (session/window_picture.h through the module).

import { download } from './dom.js';
import { readPageRelease } from './version.js';

const colours = (gradient) => gradient.match(/rgba?\([^)]*\)/g) ?? [];
const transparent = (colour) => colour === 'transparent' || /rgba\([^)]*,\s*0\)$/.test(colour);

function paintBox(context, element, style, box) {
  const { x, y, width, height } = box;
  const gradient = colours(style.backgroundImage);
  if (gradient.length > 1) {
    const fill = context.createLinearGradient(0, y, 0, y + height);
    gradient.forEach((colour, at) => fill.addColorStop(at / (gradient.length - 1), colour));
    context.fillStyle = fill;
    context.fillRect(x, y, width, height);
  } else if (!transparent(style.backgroundColor)) {
    context.fillStyle = style.backgroundColor;
    context.fillRect(x, y, width, height);
  }
  for (const [side, rect] of [
    ['Top', (w) => [x, y, width, w]], ['Bottom', (w) => [x, y + height - w, width, w]],
    ['Left', (w) => [x, y, w, height]], ['Right', (w) => [x + width - w, y, w, height]],
  ]) {
    const w = parseFloat(style[`border${side}Width`]);
    if (w > 0 && style[`border${side}Style`] !== 'none' && !transparent(style[`border${side}Color`])) {
      context.fillStyle = style[`border${side}Color`];
      context.fillRect(...rect(w));
    }
  }
  paintArrow(context, element, box);
  if (element instanceof HTMLInputElement && element.type === 'checkbox' && element.checked) {
    context.strokeStyle = '#2a2a2a';
    context.lineWidth = 1.5;
    context.beginPath();
    context.moveTo(x + width * 0.25, y + height * 0.5);
    context.lineTo(x + width * 0.42, y + height * 0.72);
    context.lineTo(x + width * 0.75, y + height * 0.28);
    context.stroke();
  }
}

// A scroll bar's arrow: a triangle of borders after its box (page/kondrela.css).
function paintArrow(context, element, { x, y, width, height }) {
  const after = getComputedStyle(element, '::after');
  if (after.content === 'none' || after.content === 'normal' || parseFloat(after.width) !== 0) return;
  const half = parseFloat(after.borderTopWidth);
  const middle = y + height / 2;
  const towardsLeft = parseFloat(after.borderRightWidth);
  const towardsRight = parseFloat(after.borderLeftWidth);
  if (!(half > 0) || (towardsLeft > 0) === (towardsRight > 0)) return;
  const [tip, base, colour] = towardsLeft > 0
    ? [x + parseFloat(after.left), x + parseFloat(after.left) + towardsLeft, after.borderRightColor]
    : [x + width - parseFloat(after.right), x + width - parseFloat(after.right) - towardsRight, after.borderLeftColor];
  context.fillStyle = colour;
  context.beginPath();
  context.moveTo(tip, middle);
  context.lineTo(base, middle - half);
  context.lineTo(base, middle + half);
  context.closePath();
  context.fill();
}

function paintText(context, node, toFace) {
  const style = getComputedStyle(node.parentElement);
  const range = document.createRange();
  range.selectNodeContents(node);
  const rects = [...range.getClientRects()].filter((rect) => rect.width > 0);
  const lines = node.textContent.split('\n').filter((line) => line.trim() !== '');
  if (!rects.length || !lines.length) return;
  context.font = `${style.fontStyle} ${style.fontWeight} ${style.fontSize} ${style.fontFamily}`;
  context.fillStyle = style.color;
  context.textBaseline = 'alphabetic';
  lines.forEach((line, at) => {
    const rect = toFace(rects[Math.min(at, rects.length - 1)]);
    const { fontBoundingBoxAscent: ascent, fontBoundingBoxDescent: descent } = context.measureText(line);
    context.fillText(line, rect.x, rect.y + (rect.height + ascent - descent) / 2);
  });
}

// The face as shown now, at the screen's pixels of its place on the page.
export function drawFace(face) {
  const ratio = window.devicePixelRatio || 1;
  const faceBox = face.getBoundingClientRect();
  const scale = faceBox.width / face.offsetWidth;
  const canvas = document.createElement('canvas');
  canvas.width = Math.round(faceBox.width * ratio);
  canvas.height = Math.round(faceBox.height * ratio);
  const context = canvas.getContext('2d', { alpha: false });
  // In the face's own pixels, as its layout is written.
  const toFace = (rect) => ({
    x: (rect.left - faceBox.left) / scale, y: (rect.top - faceBox.top) / scale,
    width: rect.width / scale, height: rect.height / scale,
  });
  const paint = (element) => {
    const style = getComputedStyle(element);
    if (style.display === 'none' || style.visibility === 'hidden') return;
    if (element instanceof HTMLCanvasElement) {
      // One bitmap pixel for one screen pixel, where the page shows it.
      const rect = element.getBoundingClientRect();
      context.setTransform(1, 0, 0, 1, 0, 0);
      context.drawImage(element, Math.round((rect.left - faceBox.left) * ratio), Math.round((rect.top - faceBox.top) * ratio));
      context.setTransform(scale * ratio, 0, 0, scale * ratio, 0, 0);
      return;
    }
    paintBox(context, element, style, element === face ? { x: 0, y: 0, width: face.offsetWidth, height: face.offsetHeight }
      : toFace(element.getBoundingClientRect()));
    for (const child of element.childNodes) {
      if (child.nodeType === Node.ELEMENT_NODE) paint(child);
      else if (child.nodeType === Node.TEXT_NODE && child.textContent.trim() !== '') paintText(context, child, toFace);
    }
  };
  context.setTransform(scale * ratio, 0, 0, scale * ratio, 0, 0);
  paint(face);
  return canvas;
}

// The picture as PNG bytes with the settings and readouts of now, and its name.
export async function windowPicture(face, core, version, date = new Date()) {
  // Fields and face of the same moment: both are taken before anything waits.
  const chunks = core.windowPictureChunks(date, version);
  const name = core.windowPictureName(date);
  const canvas = drawFace(face);
  const blob = await new Promise((resolve, reject) => canvas.toBlob((png) => (png ? resolve(png) : reject(new Error('no PNG'))), 'image/png'));
  const png = core.withPictureChunks(new Uint8Array(await blob.arrayBuffer()), chunks);
  return { name, blob: new Blob([png], { type: 'image/png' }) };
}

// The entry in the window's context menu (page/window-context-menu.js) and Ctrl+S.
export function addWindowPicture(menu, { face, core, tr }) {
  let version = null;
  readPageRelease().then((release) => { version = release?.version ?? null; });
  const save = () => windowPicture(face, core, version).then(
    ({ name, blob }) => download(name, blob),
    (error) => console.error(error));
  // Ctrl+S is the list of keys' (session/key_list.h): the browser saves no page then.
  menu.addItem({ id: 'saveWindowPicture', text: () => tr('saveWindowPicture'), action: 'saveWindowPicture', separated: true,
    act: () => { menu.hide(); save(); } });
}

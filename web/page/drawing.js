// The field and the electrode panels, drawn as the desktop draws them at a
// device pixel ratio (ui/field_drawing.cpp, ui/electrode_panels.cpp,
// ui/recorded_drawing.cpp): each picture's bitmap has the screen's own pixels
// for its displayed size, so that it is shown one pixel for one and stays
// sharp at any size. The discs are the desktop's own sprites
// (page/disc-masks.json, written by tools/disc-masks), copied pixel by pixel.

const kWhite = 0xffffffff;
const kBlack = 0xff000000;

// A colour 0xRRGGBB as an opaque pixel of ImageData seen as 32-bit words
// (bytes R, G, B, A in memory; little-endian words, as every browser's).
const pixelOf = (rgb) => (0xff000000 | ((rgb & 0xff) << 16) | (rgb & 0xff00) | ((rgb >>> 16) & 0xff)) >>> 0;

// A picture of logical size drawn at a scale: its bitmap holds the screen
// pixels of its box, and the element is sized so that the browser shows them
// one for one. Scales beyond the largest the discs are written for are drawn
// at that largest and enlarged. devicePixels(logical, scale) is the module's
// rounding of a logical pixel to the screen's, the desktop's own.
class Scaled {
  constructor(canvas, largestScale, devicePixels) {
    this.canvas = canvas;
    this.devicePixels = devicePixels;
    this.logicalWidth = canvas.width;
    this.logicalHeight = canvas.height;
    this.largestScale = largestScale;
    this.scale = 1;
  }

  // Whether the bitmap changed (and so wants drawing anew).
  setScale(scale) {
    const next = Math.min(scale, this.largestScale);
    if (next === this.scale && this.canvas.width === this.deviceWidth()) return false;
    this.scale = next;
    this.canvas.width = this.deviceWidth();
    this.canvas.height = this.deviceHeight();
    // In the face's pixels: the bitmap's last column may reach a fraction of
    // a pixel beyond the logical box, as the desktop's does.
    this.canvas.style.width = `${this.canvas.width / this.scale}px`;
    this.canvas.style.height = `${this.canvas.height / this.scale}px`;
    return true;
  }

  deviceWidth() { return Math.ceil(this.logicalWidth * this.scale); }

  deviceHeight() { return Math.ceil(this.logicalHeight * this.scale); }

  toDevice(logical) { return this.devicePixels(logical, this.scale); }
}

// The pixels of a row from begin to end, left of clipBegin and from clipEnd
// on left out.
function fillRun(words, line, begin, end, clipBegin, clipEnd, pixel) {
  const from = Math.max(begin, clipBegin);
  const to = Math.min(end, clipEnd);
  if (from < to) words.fill(pixel, line + from, line + to);
}

// The desktop's sprite of one disc kind in a box of one size: per row the
// span it covers, its fill inside a black rim. Where the rim and fill of
// every row lie side by side, as they do in a disc, the sprite's pixels are
// kept in a row and copied a pixel at a time (the fills of three short runs
// cost more in calls than in pixels, and a picture holds 360 discs).
class DiscShape {
  constructor(width, height, rows, fill) {
    this.width = width;
    this.height = height;
    this.rows = Int32Array.from(rows);
    this.fill = fill;
    this.pixels = null;
    const r = this.rows;
    let adjacent = true;
    for (let span = 0; span < r.length; span += 4) {
      adjacent &&= r[span] <= r[span + 1] && r[span + 1] <= r[span + 2] && r[span + 2] <= r[span + 3] && r[span] >= 0 && r[span + 3] <= width;
    }
    if (adjacent) {
      this.pixels = new Uint32Array(width * height);
      for (let row = 0; row < height; ++row) this.#drawRow(this.pixels, row * width, row, 0, width);
    }
  }

  #drawRow(words, line, row, clipBegin, clipEnd) {
    const rows = this.rows;
    const span = 4 * row;
    fillRun(words, line, rows[span], rows[span + 1], clipBegin, clipEnd, kBlack);
    fillRun(words, line, rows[span + 1], rows[span + 2], clipBegin, clipEnd, this.fill);
    fillRun(words, line, rows[span + 2], rows[span + 3], clipBegin, clipEnd, kBlack);
  }

  // Copies the disc with its box's top-left corner at (left, top), clipped
  // to the picture; pixels outside the disc stay as they are.
  drawOn(words, pictureWidth, pictureHeight, left, top) {
    const firstRow = Math.max(0, -top);
    const endRow = Math.min(this.height, pictureHeight - top);
    const clipBegin = -left;
    const clipEnd = pictureWidth - left;
    const { rows, pixels, width } = this;
    for (let row = firstRow; row < endRow; ++row) {
      const line = (top + row) * pictureWidth + left;
      if (pixels === null) {
        this.#drawRow(words, line, row, clipBegin, clipEnd);
        continue;
      }
      const from = Math.max(rows[4 * row], clipBegin);
      const to = Math.min(rows[4 * row + 3], clipEnd);
      const sprite = row * width;
      for (let x = from; x < to; ++x) words[line + x] = pixels[sprite + x];
    }
  }
}

// One kind of disc (an atom, an electron) at the picture's scale: the shapes
// of the few box sizes its places give, made when first wanted.
class DiscKind {
  constructor({ rgb, radius }, shapes) {
    this.fill = pixelOf(rgb);
    this.radius = radius;
    this.allShapes = shapes;
    this.shapes = new Map();
  }

  forgetShapes() { this.shapes.clear(); }

  shape(width, height) {
    const key = width * 65536 + height;
    let shape = this.shapes.get(key);
    if (shape === undefined) {
      const rows = this.allShapes[`${width}x${height}`];
      if (rows === undefined) throw new Error(`no disc of ${width} x ${height} pixels in disc-masks.json`);
      shape = new DiscShape(width, height, rows, this.fill);
      this.shapes.set(key, shape);
    }
    return shape;
  }
}

export class FieldPicture {
  constructor(canvas, masks, devicePixels) {
    this.picture = new Scaled(canvas, masks.largestScale, devicePixels);
    this.context = canvas.getContext('2d', { alpha: false });
    this.atom = new DiscKind(masks.atom, masks.shapes);
    this.electron = new DiscKind(masks.electron, masks.shapes);
    this.makeBitmap();
    this.clear();
    this.show();
  }

  get scale() { return this.picture.scale; }

  // The field's size in logical pixels, the session's.
  get logicalWidth() { return this.picture.logicalWidth; }

  get logicalHeight() { return this.picture.logicalHeight; }

  // Whether the bitmap changed; its picture is then white until drawn anew.
  setScale(scale) {
    if (!this.picture.setScale(scale)) return false;
    this.makeBitmap();
    this.clear();
    return true;
  }

  makeBitmap() {
    this.image = this.context.createImageData(this.picture.canvas.width, this.picture.canvas.height);
    this.words = new Uint32Array(this.image.data.buffer);
    this.atom.forgetShapes();
    this.electron.forgetShapes();
  }

  clear() { this.words.fill(kWhite); }

  // The disc of a kind centred on each (x[k], y[k]) from k = first on, in
  // index order: a later one lies on top. A disc's box runs from (x - r,
  // y - r) to (x + r, y + r), right and bottom exclusive, in logical pixels.
  drawDiscs(kind, x, y, first = 0) {
    const picture = this.picture;
    const r = kind.radius;
    for (let k = first; k < x.length; ++k) {
      const left = picture.toDevice(x[k] - r);
      const top = picture.toDevice(y[k] - r);
      const width = picture.toDevice(x[k] + r) - left;
      const height = picture.toDevice(y[k] + r) - top;
      if (width < 1 || height < 1) continue;
      if (left >= this.image.width || top >= this.image.height || left + width <= 0 || top + height <= 0) continue;
      kind.shape(width, height).drawOn(this.words, this.image.width, this.image.height, left, top);
    }
  }

  drawAtoms({ atomX, atomY }) { this.drawDiscs(this.atom, atomX, atomY); }

  // Electron 0 is not one: the session counts them from 1.
  drawElectrons({ electronX, electronY }) { this.drawDiscs(this.electron, electronX, electronY, 1); }

  // The followed electron's trail and mark over the electrons, the logical
  // pixels the session lists (session/follow_marks.h), each a box of screen
  // pixels between its rounded edges as the desktop fills it.
  drawFollowMarks({ trail, trailRgb, spans }) {
    const trailPixel = pixelOf(trailRgb);
    for (let k = 0; k < trail.length; k += 2) this.fillLogical(trail[k], trail[k + 1], 1, trailPixel);
    for (const { x, y, width, rgb } of spans) this.fillLogical(x, y, width, pixelOf(rgb));
  }

  // A row of logical pixels [x, x + width) on row y, clipped to the picture.
  fillLogical(x, y, width, pixel) {
    const picture = this.picture;
    const pictureWidth = this.image.width;
    const top = Math.max(0, picture.toDevice(y));
    const bottom = Math.min(this.image.height, picture.toDevice(y + 1));
    const left = picture.toDevice(x);
    const right = picture.toDevice(x + width);
    for (let row = top; row < bottom; ++row) fillRun(this.words, row * pictureWidth, left, right, 0, pictureWidth, pixel);
  }

  show() { this.context.putImageData(this.image, 0, 0); }
}

// The sign face at a pixel size.
const signFont = (pixels) => `bold ${pixels}px "Liberation Serif"`;

// The character cell of a font: ascent and descent rounded outwards, as the
// desktop's font engine rounds them.
function cellOf(context, font) {
  context.font = font;
  const metrics = context.measureText('+-');
  const ascent = Math.ceil(metrics.fontBoundingBoxAscent - 1e-6);
  const descent = Math.ceil(metrics.fontBoundingBoxDescent - 1e-6);
  return { ascent, height: ascent + descent };
}

const cssColour = (rgb) => `#${rgb.toString(16).padStart(6, '0')}`;

// Both electrode panels at a scale, as the desktop draws them at that device
// pixel ratio.
export class ElectrodePanels {
  constructor(negative, positive, largestScale, devicePixels) {
    this.negative = new Scaled(negative, largestScale, devicePixels);
    this.positive = new Scaled(positive, largestScale, devicePixels);
  }

  // Whether the bitmaps changed; they then want drawing anew.
  setScale(scale) {
    const negative = this.negative.setScale(scale);
    return this.positive.setScale(scale) || negative;
  }

  // Both panels as the session lays them out (session/electrode_signs.h):
  // the module measures nothing, so it is handed this face's cell at each
  // size and picks the sign font by the desktop's rule. The layout is in
  // logical pixels; the edge line is one screen pixel wide.
  draw(session) {
    const measuring = this.negative.canvas.getContext('2d', { alpha: false });
    const layout = session.electrodePanels((pixels) => cellOf(measuring, signFont(pixels)).height);
    for (const [picture, panel] of [[this.negative, layout.negative], [this.positive, layout.positive]]) {
      const { canvas } = picture;
      const context = canvas.getContext('2d', { alpha: false });
      context.setTransform(1, 0, 0, 1, 0, 0);
      context.fillStyle = cssColour(layout.panelRgb);
      context.fillRect(0, 0, canvas.width, canvas.height);
      context.fillStyle = cssColour(layout.edgeRgb);
      context.fillRect(picture.toDevice(panel.edgeColumn), 0, 1, canvas.height);
      if (!layout.shown) continue;
      const font = signFont(layout.fontPixels);
      const { ascent } = cellOf(context, font);
      context.setTransform(picture.scale, 0, 0, picture.scale, 0, 0);
      context.fillStyle = cssColour(layout.signRgb);
      context.textBaseline = 'alphabetic';
      for (const top of layout.rowTops) context.fillText(panel.sign, panel.signLeft, top + ascent);
    }
  }
}

// The field and the electrode panels, drawn as the desktop draws them at a
// device pixel ratio of 1 (ui/field_drawing.cpp, ui/electrode_panels.cpp).
// The discs are the desktop's own sprites (page/disc-masks.json, written by
// tools/disc-masks), copied pixel by pixel.

const kWhite = 0xffffffff;

// A colour 0xRRGGBB as an opaque pixel of ImageData seen as 32-bit words
// (bytes R, G, B, A in memory; little-endian words, as every browser's).
const pixelOf = (rgb) => (0xff000000 | ((rgb & 0xff) << 16) | (rgb & 0xff00) | ((rgb >>> 16) & 0xff)) >>> 0;

class Disc {
  constructor({ width, height, pixels }) {
    this.width = width;
    this.height = height;
    // -1 where the disc leaves the picture as it is; 0 is never an opaque pixel.
    this.pixels = Uint32Array.from(pixels, (rgb) => (rgb < 0 ? 0 : pixelOf(rgb)));
    this.radius = width / 2;
  }

  // The disc of radius r centred on (x, y) has its box's top-left corner at
  // (x - r, y - r); it is clipped to the picture.
  drawOn(words, pictureWidth, pictureHeight, x, y) {
    const left = x - this.radius;
    const top = y - this.radius;
    const firstRow = Math.max(0, -top);
    const endRow = Math.min(this.height, pictureHeight - top);
    const firstColumn = Math.max(0, -left);
    const endColumn = Math.min(this.width, pictureWidth - left);
    for (let row = firstRow; row < endRow; ++row) {
      const source = row * this.width;
      const target = (top + row) * pictureWidth + left;
      for (let column = firstColumn; column < endColumn; ++column) {
        const pixel = this.pixels[source + column];
        if (pixel !== 0) words[target + column] = pixel;
      }
    }
  }
}

export class FieldPicture {
  constructor(canvas, masks) {
    this.canvas = canvas;
    this.context = canvas.getContext('2d', { alpha: false });
    this.image = this.context.createImageData(canvas.width, canvas.height);
    this.words = new Uint32Array(this.image.data.buffer);
    this.atom = new Disc(masks.atom);
    this.electron = new Disc(masks.electron);
    this.clear();
    this.show();
  }

  clear() { this.words.fill(kWhite); }

  drawAtoms({ atomX, atomY }) {
    for (let k = 0; k < atomX.length; ++k)
      this.atom.drawOn(this.words, this.image.width, this.image.height, atomX[k], atomY[k]);
  }

  // In index order: the higher index lies on top.
  drawElectrons({ electronX, electronY }) {
    for (let k = 1; k < electronX.length; ++k)
      this.electron.drawOn(this.words, this.image.width, this.image.height, electronX[k], electronY[k]);
  }

  show() { this.context.putImageData(this.image, 0, 0); }
}

// The character cell of a font size: ascent and descent rounded outwards, as
// the desktop's font engine rounds them.
function cellOf(context, font) {
  context.font = font;
  const metrics = context.measureText('+-');
  const ascent = Math.ceil(metrics.fontBoundingBoxAscent - 1e-6);
  const descent = Math.ceil(metrics.fontBoundingBoxDescent - 1e-6);
  return { ascent, height: ascent + descent };
}

// The largest pixel size whose cell is no taller than height (ui/cell_font.cpp).
function signFont(context, height) {
  for (let pixels = height; pixels > 1; --pixels) {
    const font = `bold ${pixels}px "Liberation Serif"`;
    const cell = cellOf(context, font);
    if (cell.height <= height) return { font, ascent: cell.ascent };
  }
  return { font: 'bold 1px "Liberation Serif"', ascent: 1 };
}

// Both panels: white, a black line along the field's edge, and from 1 V on
// nine signs, the larger the higher the voltage.
export function drawElectrodePanels(negative, positive, signsShown, signScale) {
  const panels = [
    { canvas: negative, lineX: 0, sign: '-', left: 20 - Math.trunc(signScale / 2) },
    { canvas: positive, lineX: 48, sign: '+', left: 20 - signScale },
  ];
  for (const { canvas, lineX, sign, left } of panels) {
    const context = canvas.getContext('2d', { alpha: false });
    context.fillStyle = '#ffffff';
    context.fillRect(0, 0, canvas.width, canvas.height);
    context.fillStyle = '#000000';
    context.fillRect(lineX, 0, 1, canvas.height);
    if (!signsShown) continue;
    const { font, ascent } = signFont(context, 3 * signScale + 30);
    context.font = font;
    context.fillStyle = 'rgb(0, 128, 0)';
    context.textBaseline = 'alphabetic';
    for (let k = 1; k <= 9; ++k) {
      const top = 55 * k - signScale - 40;
      context.fillText(sign, left, top + ascent);
    }
  }
}

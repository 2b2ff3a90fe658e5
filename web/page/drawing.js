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

// Both panels as the session lays them out (session/electrode_signs.h): the
// module measures nothing, so it is handed this face's cell at each size and
// picks the sign font by the desktop's rule.
export function drawElectrodePanels(negative, positive, session) {
  const measuring = negative.getContext('2d', { alpha: false });
  const layout = session.electrodePanels((pixels) => cellOf(measuring, signFont(pixels)).height);
  for (const [canvas, panel] of [[negative, layout.negative], [positive, layout.positive]]) {
    const context = canvas.getContext('2d', { alpha: false });
    context.fillStyle = cssColour(layout.panelRgb);
    context.fillRect(0, 0, canvas.width, canvas.height);
    context.fillStyle = cssColour(layout.edgeRgb);
    context.fillRect(panel.edgeColumn, 0, 1, canvas.height);
    if (!layout.shown) continue;
    const font = signFont(layout.fontPixels);
    const { ascent } = cellOf(context, font);
    context.fillStyle = cssColour(layout.signRgb);
    context.textBaseline = 'alphabetic';
    for (const top of layout.rowTops) context.fillText(panel.sign, panel.signLeft, top + ascent);
  }
}

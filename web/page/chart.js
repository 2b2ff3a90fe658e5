// The measuring panel's charts as SVG, written by the page: a frame with
// round ticks on both axes, their titles, lines of points with optional
// round markers and error bars, and a legend under the frame. The same
// element is shown in the panel and saved as SVG or PNG.

const NS = 'http://www.w3.org/2000/svg';
// The desktop chart's colours of speeds 1 to 5.
export const kSpeedColours = ['rgb(31, 119, 180)', 'rgb(214, 39, 40)', 'rgb(44, 160, 44)', 'rgb(148, 103, 189)', 'rgb(0, 0, 0)'];

// A round distance between ticks (1, 2 or 5 times a power of ten) that gives
// at most about eight ticks over the span, as the desktop's charts take it.
export function roundTickInterval(span) {
  const rough = Math.max(span, 1e-9) / 8;
  const power = 10 ** Math.floor(Math.log10(rough));
  for (const factor of [1, 2, 5]) if (factor * power >= rough) return factor * power;
  return 10 * power;
}

// Ticks on round values from 0, whatever the axis' ends are.
export function roundTicks(low, high) {
  const step = roundTickInterval(high - low);
  const ticks = [];
  for (let k = Math.ceil(low / step - 1e-9); k * step <= high + 1e-9 * step; ++k) ticks.push(Number((k * step).toPrecision(12)));
  return ticks;
}

function element(name, attributes = {}, text) {
  const node = document.createElementNS(NS, name);
  for (const [key, value] of Object.entries(attributes)) node.setAttribute(key, String(value));
  if (text !== undefined) node.textContent = text;
  return node;
}

const label = (value, format) => format.format(value);

// series: [{ name, colour, markers, points: [{ x, y, error? }] }]
export function drawChart(svg, { width, height, title, xTitle, yTitle, xRange, yRange, series, format }) {
  svg.replaceChildren();
  svg.setAttribute('xmlns', NS);
  svg.setAttribute('viewBox', `0 0 ${width} ${height}`);
  svg.setAttribute('font-family', 'Liberation Sans, Arial, sans-serif');
  const left = 64;
  const right = width - 16;
  const top = 36;
  const legendRows = Math.ceil(series.length / 3);
  const bottom = height - 48 - 18 * legendRows;
  const x = (v) => left + ((v - xRange.low) / (xRange.high - xRange.low)) * (right - left);
  const y = (v) => bottom - ((v - yRange.low) / (yRange.high - yRange.low)) * (bottom - top);

  svg.append(element('rect', { x: 0, y: 0, width, height, fill: '#ffffff' }));
  svg.append(element('text', { x: width / 2, y: 22, 'text-anchor': 'middle', 'font-size': 15, 'font-weight': 'bold' }, title));
  const grid = element('g', { stroke: '#e2e2e2', 'stroke-width': 1 });
  const labels = element('g', { 'font-size': 11, fill: '#333' });
  for (const t of roundTicks(xRange.low, xRange.high)) {
    grid.append(element('line', { x1: x(t), x2: x(t), y1: top, y2: bottom }));
    labels.append(element('text', { x: x(t), y: bottom + 15, 'text-anchor': 'middle', class: 'x-tick' }, label(t, format)));
  }
  for (const t of roundTicks(yRange.low, yRange.high)) {
    grid.append(element('line', { x1: left, x2: right, y1: y(t), y2: y(t) }));
    labels.append(element('text', { x: left - 6, y: y(t) + 4, 'text-anchor': 'end', class: 'y-tick' }, label(t, format)));
  }
  svg.append(grid, labels);
  svg.append(element('rect', { x: left, y: top, width: right - left, height: bottom - top, fill: 'none', stroke: '#555' }));
  svg.append(element('text', { x: (left + right) / 2, y: bottom + 34, 'text-anchor': 'middle', 'font-size': 12 }, xTitle));
  svg.append(element('text', { x: 16, y: (top + bottom) / 2, 'text-anchor': 'middle', 'font-size': 12,
    transform: `rotate(-90 16 ${(top + bottom) / 2})` }, yTitle));

  const plot = element('g', { 'clip-path': 'url(#plot-area)' });
  const clip = element('clipPath', { id: 'plot-area' });
  clip.append(element('rect', { x: left, y: top - 6, width: right - left, height: bottom - top + 12 }));
  const defs = element('defs');
  defs.append(clip);
  svg.append(defs);
  series.forEach((line, n) => {
    const group = element('g', { class: 'series', 'data-name': line.name, stroke: line.colour, fill: line.colour });
    const points = line.points;
    if (points.length > 1)
      group.append(element('polyline', { fill: 'none', 'stroke-width': 2, points: points.map((p) => `${x(p.x).toFixed(2)},${y(p.y).toFixed(2)}`).join(' ') }));
    for (const p of points) {
      if (p.error > 0) {
        const cx = x(p.x);
        group.append(element('path', { class: 'error-bar', 'stroke-width': 1.5, fill: 'none',
          d: `M${cx - 4},${y(p.y - p.error)}H${cx + 4}M${cx},${y(p.y - p.error)}V${y(p.y + p.error)}M${cx - 4},${y(p.y + p.error)}H${cx + 4}` }));
      }
      if (line.markers)
        group.append(element('circle', { class: 'point', cx: x(p.x), cy: y(p.y), r: 4, 'data-x': p.x, 'data-y': p.y }));
    }
    plot.append(group);
    const column = n % 3;
    const row = Math.floor(n / 3);
    const lx = left + column * ((right - left) / 3);
    const ly = height - 14 - 18 * (legendRows - 1 - row);
    svg.append(element('line', { x1: lx, x2: lx + 22, y1: ly - 4, y2: ly - 4, stroke: line.colour, 'stroke-width': 2 }));
    svg.append(element('text', { x: lx + 28, y: ly, 'font-size': 12 }, line.name));
  });
  svg.append(plot);
}

// The chart as a standalone SVG file's text.
export function svgText(svg) {
  return '<?xml version="1.0" encoding="UTF-8"?>\n' + new XMLSerializer().serializeToString(svg) + '\n';
}

// The chart drawn at width × height into a PNG.
export async function pngBlob(svg, width, height) {
  const url = URL.createObjectURL(new Blob([svgText(svg)], { type: 'image/svg+xml' }));
  try {
    const image = new Image(width, height);
    image.src = url;
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    canvas.getContext('2d').drawImage(image, 0, 0, width, height);
    return await new Promise((resolve, reject) => canvas.toBlob((blob) => (blob ? resolve(blob) : reject(new Error('no PNG'))), 'image/png'));
  } finally {
    URL.revokeObjectURL(url);
  }
}

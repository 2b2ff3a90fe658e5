// The measuring panel's charts as SVG, written by the page: a frame with
// ticks on both axes, their titles, lines of points with optional round
// markers and error bars, and a legend under the frame. The axes' ranges,
// their ticks, the bars' caps and the colours are the module's
// (measure/chart_rules.h). The same element is shown in the panel and saved
// as SVG or PNG.

const NS = 'http://www.w3.org/2000/svg';
function element(name, attributes = {}, text) {
  const node = document.createElementNS(NS, name);
  for (const [key, value] of Object.entries(attributes)) node.setAttribute(key, String(value));
  if (text !== undefined) node.textContent = text;
  return node;
}

const label = (value, format) => format.format(value);

// series: [{ name, colour, markers, points: [{ x, y, error? }] }]; ticks(low,
// high): an axis' ticks; capHalfWidth: of the error bars, in x's units.
export function drawChart(svg, { width, height, title, xTitle, yTitle, xRange, yRange, series, format, ticks, capHalfWidth = 0 }) {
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
  for (const t of ticks(xRange.low, xRange.high)) {
    grid.append(element('line', { x1: x(t), x2: x(t), y1: top, y2: bottom }));
    labels.append(element('text', { x: x(t), y: bottom + 15, 'text-anchor': 'middle', class: 'x-tick' }, label(t, format)));
  }
  for (const t of ticks(yRange.low, yRange.high)) {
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
        const [left, middle, right] = [x(p.x - capHalfWidth), x(p.x), x(p.x + capHalfWidth)];
        const [bottom, top] = [y(p.y - p.error), y(p.y + p.error)];
        group.append(element('path', { class: 'error-bar', 'stroke-width': 1.5, fill: 'none',
          d: `M${left},${bottom}H${right}M${middle},${bottom}V${top}M${left},${top}H${right}` }));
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

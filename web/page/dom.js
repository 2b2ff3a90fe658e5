// Small helpers of the measuring panel's DOM: elements, mnemonics and
// downloads.

// A label's text without its mnemonic's ampersand, and the mnemonic.
export function mnemonic(text) {
  const at = text.search(/&[^&]/);
  return { text: text.replace(/&(.)/g, '$1'), key: at >= 0 ? text[at + 1].toLowerCase() : null };
}

export function make(tag, attributes = {}, text) {
  const node = document.createElement(tag);
  for (const [key, value] of Object.entries(attributes)) {
    if (value === null || value === undefined) continue;
    if (key === 'className') node.className = value;
    else node.setAttribute(key, String(value));
  }
  if (text !== undefined) node.textContent = text;
  return node;
}

export function makeSvg(id) {
  const svg = document.createElementNS('http://www.w3.org/2000/svg', 'svg');
  svg.id = id;
  svg.setAttribute('role', 'img');
  return svg;
}

export function download(name, blob) {
  const link = make('a', { download: name, href: URL.createObjectURL(blob) });
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 60_000);
}

// Writes the window's face for the web page as JSON: every widget of
// ui/main_window.ui with its geometry, style sheet, texts and accessible
// texts, the tab order, and the English translations of the MainWindow
// context of translations/kondrela_en.ts (the Czech texts are the sources).
// With the measuring window's form, also its texts, tool tips and starting
// values by widget name, and the English of the contexts of the measuring
// window, its menu, its live chart, its characteristic and its chart.
//
//   node web/tools/window-json.mjs ui/main_window.ui translations/kondrela_en.ts OUT.json [ui/measuring_window.ui]

import { readFileSync, writeFileSync } from 'node:fs';

const [uiPath, tsPath, outPath, measuringUiPath] = process.argv.slice(2);
if (!outPath) {
  console.error('usage: window-json.mjs MAIN_WINDOW.ui KONDRELA_EN.ts OUT.json');
  process.exit(2);
}

function unescapeXml(text) {
  return text.replace(/&(lt|gt|amp|quot|apos|#(\d+)|#x([0-9a-fA-F]+));/g, (whole, name, dec, hex) => {
    if (dec) return String.fromCodePoint(Number(dec));
    if (hex) return String.fromCodePoint(parseInt(hex, 16));
    return { lt: '<', gt: '>', amp: '&', quot: '"', apos: "'" }[name];
  });
}

function fail(message) {
  console.error(`window-json: ${message}`);
  process.exit(1);
}

// The properties of one widget: its direct <property> children.
function readProperties(body) {
  const properties = {};
  const propertyPattern = /<property name="([^"]+)"(?:\s[^>]*)?>\s*([\s\S]*?)\s*<\/property>/g;
  for (const [, name, value] of body.matchAll(propertyPattern)) {
    let m;
    if ((m = /^<rect>([\s\S]*)<\/rect>$/.exec(value))) {
      const field = (n) => Number(new RegExp(`<${n}>(-?\\d+)</${n}>`).exec(m[1])[1]);
      properties[name] = { x: field('x'), y: field('y'), width: field('width'), height: field('height') };
    } else if ((m = /^<size>([\s\S]*)<\/size>$/.exec(value))) {
      properties[name] = null; // sizes are fixed by the geometry
    } else if ((m = /^<string( notr="true")?>([\s\S]*)<\/string>$/.exec(value))) {
      properties[name] = { text: unescapeXml(m[2]), translated: !m[1] };
    } else if ((m = /^<string( notr="true")?\/>$/.exec(value))) {
      properties[name] = { text: '', translated: false };
    } else if ((m = /^<number>(-?\d+)<\/number>$/.exec(value))) {
      properties[name] = Number(m[1]);
    } else if ((m = /^<bool>(true|false)<\/bool>$/.exec(value))) {
      properties[name] = m[1] === 'true';
    } else if ((m = /^<(?:enum|cstring)>([^<]*)<\/(?:enum|cstring)>$/.exec(value))) {
      properties[name] = m[1];
    } else {
      fail(`property ${name}: unexpected value ${value}`);
    }
  }
  return properties;
}

const ui = readFileSync(uiPath, 'utf8');
const top = /<widget class="QWidget" name="MainWindow">([\s\S]*)<\/widget>\s*<customwidgets>/.exec(ui);
if (!top) fail(`${uiPath}: no MainWindow`);
const childPattern = /<widget class="([^"]+)" name="([^"]+)">([\s\S]*?)<\/widget>/g;
const windowBody = top[1].replace(childPattern, '');
const windowProperties = readProperties(windowBody);

const widgets = [];
for (const [, widgetClass, name, body] of top[1].matchAll(childPattern)) {
  const p = readProperties(body);
  if (!p.geometry) fail(`${name}: no geometry`);
  const text = (key) => (p[key] ? p[key] : undefined);
  widgets.push({
    name,
    class: widgetClass,
    geometry: p.geometry,
    styleSheet: p.styleSheet?.text ?? '',
    autoFillBackground: p.autoFillBackground === true,
    text: text('text'),
    accessibleName: text('accessibleName'),
    accessibleDescription: text('accessibleDescription'),
    buddy: p.buddy,
    unit: p.unit?.text,
    minimum: p.minimum,
    maximum: p.maximum,
    singleStep: p.singleStep,
    pageStep: p.pageStep,
    value: p.value,
    checked: p.checked,
  });
}
const tabOrder = [...ui.matchAll(/<tabstop>([^<]+)<\/tabstop>/g)].map((m) => m[1]);
for (const name of tabOrder)
  if (!widgets.some((w) => w.name === name)) fail(`tab stop ${name} is no widget`);

// A context's messages: source (Czech) to English.
const ts = readFileSync(tsPath, 'utf8');
function contextMessages(name) {
  const context = [...ts.matchAll(/<context>\s*<name>([^<]+)<\/name>([\s\S]*?)<\/context>/g)].find(
    (m) => m[1] === name);
  if (!context) fail(`${tsPath}: no ${name} context`);
  const messages = {};
  for (const [, source, translation] of context[2].matchAll(
    /<message>\s*<source>([\s\S]*?)<\/source>\s*<translation(?:\s[^>]*)?>([\s\S]*?)<\/translation>\s*<\/message>/g))
    messages[unescapeXml(source)] = unescapeXml(translation);
  return messages;
}
const english = contextMessages('MainWindow');

// Every translatable text of the window must have its translation.
for (const w of widgets)
  for (const key of ['text', 'accessibleName', 'accessibleDescription'])
    if (w[key]?.translated && !(w[key].text in english)) fail(`${w.name}.${key}: "${w[key].text}" is not translated`);

// The measuring window's widgets by name (nested in tabs and layouts): each
// one's own properties, up to its first child or its end, and a tab's title.
function measuringWindow(path) {
  const form = readFileSync(path, 'utf8');
  const title = /<widget class="QWidget" name="MeasuringWindow">\s*<property name="geometry">[\s\S]*?<\/property>\s*<property name="windowTitle">\s*<string>([^<]*)<\/string>/.exec(form);
  if (!title) fail(`${path}: no MeasuringWindow title`);
  const widgets = {};
  for (const [, widgetClass, name, body] of form.matchAll(/<widget class="([^"]+)" name="([^"]+)">([\s\S]*?)(?=<widget |<\/widget>|<layout )/g)) {
    const p = readProperties(body.replace(/<attribute name="title">\s*(<string>[\s\S]*?<\/string>)\s*<\/attribute>/, '<property name="tabTitle">$1</property>'));
    widgets[name] = { class: widgetClass, text: p.text, toolTip: p.toolTip, value: p.value, tabTitle: p.tabTitle, enabled: p.enabled };
  }
  const contexts = {};
  for (const name of ['MeasuringMenu', 'MeasuringWindow', 'LiveCurrentChart', 'CharacteristicPanel', 'CharacteristicChart'])
    contexts[name] = contextMessages(name);
  for (const [name, w] of Object.entries(widgets))
    for (const key of ['text', 'toolTip', 'tabTitle'])
      if (w[key]?.translated && !(w[key].text in contexts.MeasuringWindow)) fail(`${name}.${key}: "${w[key].text}" is not translated`);
  return { title: unescapeXml(title[1]), widgets, translations: { en: contexts } };
}

writeFileSync(outPath, JSON.stringify({
  title: windowProperties.windowTitle?.text ?? '',
  geometry: windowProperties.geometry,
  styleSheet: windowProperties.styleSheet?.text ?? '',
  widgets,
  tabOrder,
  translations: { en: english },
  measuring: measuringUiPath ? measuringWindow(measuringUiPath) : undefined,
}, null, 1) + '\n');

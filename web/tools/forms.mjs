// What the page takes of the desktop's forms (.ui): the main window's widgets
// with their geometry, style sheets, texts and tab order, the measuring
// window's widgets by name, and every text of theirs that is translated.

import { fail } from './build-error.mjs';
import { childNamed, childrenNamed, elementsOf, readXml } from './xml.mjs';

function propertyValue(owner, name, value) {
  const number = (tag) => {
    const text = childNamed(value, tag)?.textContent ?? '';
    if (!/^-?\d+$/.test(text)) fail(`${owner}.${name}: <${tag}> is no whole number`);
    return Number(text);
  };
  switch (value?.tagName) {
    case 'rect': return { x: number('x'), y: number('y'), width: number('width'), height: number('height') };
    case 'size': return null; // sizes are fixed by the geometry
    case 'string': return { text: value.textContent, translated: value.getAttribute('notr') !== 'true' };
    case 'number':
      if (!/^-?\d+$/.test(value.textContent)) fail(`${owner}.${name}: "${value.textContent}" is no whole number`);
      return Number(value.textContent);
    case 'bool': return value.textContent === 'true';
    case 'enum': case 'cstring': return value.textContent;
    default: return fail(`${owner}.${name}: unexpected value <${value?.tagName}>`);
  }
}

// A widget's own properties (its direct <property> children); a tab's
// title (its <attribute name="title">) as tabTitle.
function readProperties(widget) {
  const owner = widget.getAttribute('name');
  const properties = {};
  for (const property of childrenNamed(widget, 'property')) {
    const name = property.getAttribute('name');
    properties[name] = propertyValue(owner, name, elementsOf(property)[0]);
  }
  const title = childrenNamed(widget, 'attribute').find((a) => a.getAttribute('name') === 'title');
  if (title) properties.tabTitle = propertyValue(owner, 'title', elementsOf(title)[0]);
  return properties;
}

function formWidget(ui, path, name) {
  const widget = childrenNamed(ui, 'widget').find((w) => w.getAttribute('name') === name);
  return widget ?? fail(`${path}: no ${name}`);
}

export function mainWindow(path) {
  const ui = readXml(path);
  const top = formWidget(ui, path, 'MainWindow');
  const windowProperties = readProperties(top);
  const widgets = childrenNamed(top, 'widget').map((widget) => {
    const name = widget.getAttribute('name');
    const p = readProperties(widget);
    if (!p.geometry) fail(`${path}: ${name} has no geometry`);
    return {
      name,
      class: widget.getAttribute('class'),
      geometry: p.geometry,
      styleSheet: p.styleSheet?.text ?? '',
      autoFillBackground: p.autoFillBackground === true,
      text: p.text,
      accessibleName: p.accessibleName,
      accessibleDescription: p.accessibleDescription,
      buddy: p.buddy,
      unit: p.unit?.text,
      // A caption longer than its place grows to the left of this x.
      rightLimit: p.rightLimit,
      minimum: p.minimum,
      maximum: p.maximum,
      singleStep: p.singleStep,
      pageStep: p.pageStep,
      value: p.value,
      checked: p.checked,
    };
  });
  const tabOrder = childrenNamed(ui, 'tabstops').flatMap((stops) => childrenNamed(stops, 'tabstop')).map((stop) => stop.textContent);
  for (const name of tabOrder)
    if (!widgets.some((w) => w.name === name)) fail(`${path}: tab stop ${name} is no widget`);
  return {
    title: windowProperties.windowTitle?.text ?? '',
    geometry: windowProperties.geometry,
    styleSheet: windowProperties.styleSheet?.text ?? '',
    widgets,
    tabOrder,
  };
}

// The measuring window's widgets by name, however deep in tabs and layouts.
export function measuringWindow(path) {
  const ui = readXml(path);
  const top = formWidget(ui, path, 'MeasuringWindow');
  const title = readProperties(top).windowTitle;
  if (!title) fail(`${path}: MeasuringWindow has no title`);
  const widgets = {};
  for (const widget of [top, ...top.getElementsByTagName('widget')]) {
    const p = readProperties(widget);
    widgets[widget.getAttribute('name')] = {
      class: widget.getAttribute('class'), text: p.text, toolTip: p.toolTip, value: p.value, tabTitle: p.tabTitle, enabled: p.enabled,
    };
  }
  return { title: title.text, titleTranslated: title.translated, widgets };
}

// Every translated text of a form's widgets, with where it stands.
export function formTexts(path, widgets, keys) {
  return Object.entries(widgets).flatMap(([name, widget]) => keys.filter((key) => widget[key]?.translated)
    .map((key) => ({ source: widget[key].text, where: `${path}: ${name}.${key}` })));
}

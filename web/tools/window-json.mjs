// Writes what the web page knows of the desktop window as JSON: every widget
// of the main window's form with its geometry, style sheet, texts and
// accessible texts, and the tab order; the measuring window's texts, tool tips
// and starting values by widget name; the forms' translations; and every text
// of the page's own (translations/page_texts.js) in each language the page
// ships: Czech, the sources, and the language of each .ts file given, in that
// order, each with its name in itself (languages).
//
// It fails, naming the text, when a message of any .ts file given is
// unfinished, or missing there while another has it, or when a text the page
// shows has no finished translation. With --index, it also writes the page's
// index.html from its template, its @name@ marks replaced by those texts.
//
//   node web/tools/window-json.mjs --form ui/main_window.ui --measuring ui/measuring_window.ui \
//     --texts translations/page_texts.js --out OUT.json [--index IN.html OUT.html] translations/kondrela_en.ts...

import { readFileSync, writeFileSync } from 'node:fs';
import { parseArgs } from 'node:util';
import { runInNewContext } from 'node:vm';
import { DOMParser } from '@xmldom/xmldom';

class BuildError extends Error {}
const fail = (message) => { throw new BuildError(message); };

// ---- XML

function readXml(path) {
  let text;
  try {
    text = readFileSync(path, 'utf8');
  } catch (error) {
    fail(`${path}: ${error.message}`);
  }
  const onError = (level, message) => { if (level !== 'warning') fail(`${path}: ${message.trim()}`); };
  try {
    return new DOMParser({ onError }).parseFromString(text, 'text/xml').documentElement;
  } catch (error) {
    if (error instanceof BuildError) throw error;
    fail(`${path}: ${error.message.trim()}`);
  }
}

const elementsOf = (node) => [...node.childNodes].filter((child) => child.nodeType === child.ELEMENT_NODE);
const childrenNamed = (node, tag) => elementsOf(node).filter((child) => child.tagName === tag);
const childNamed = (node, tag) => childrenNamed(node, tag)[0];

// ---- Forms (.ui)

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

function mainWindow(path) {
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
function measuringWindow(path) {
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
function formTexts(path, widgets, keys) {
  return Object.entries(widgets).flatMap(([name, widget]) => keys.filter((key) => widget[key]?.translated)
    .map((key) => ({ source: widget[key].text, where: `${path}: ${name}.${key}` })));
}

// ---- Translations (.ts)

// A .ts file's language and its messages: context → source → message.
function readTranslations(path) {
  const ts = readXml(path);
  const language = ts.getAttribute('language');
  if (!language) fail(`${path}: no language`);
  const contexts = new Map();
  for (const context of childrenNamed(ts, 'context')) {
    const name = childNamed(context, 'name')?.textContent;
    const messages = contexts.get(name) ?? new Map();
    contexts.set(name, messages);
    for (const message of childrenNamed(context, 'message')) {
      const source = childNamed(message, 'source')?.textContent ?? '';
      const comment = childNamed(message, 'comment')?.textContent ?? '';
      const translation = childNamed(message, 'translation');
      const type = translation?.getAttribute('type') ?? '';
      messages.set(`${source}\u0004${comment}`, {
        text: translation?.textContent ?? '',
        finished: translation !== undefined && type === '' && translation.textContent !== '',
        type: type || (translation ? 'empty' : 'missing'),
      });
    }
  }
  return { path, language: language.replace(/_.*/, ''), contexts };
}

function translate(ts, { context, source, comment = '' }, where) {
  const message = ts.contexts.get(context)?.get(`${source}\u0004${comment}`);
  if (!message) fail(`${ts.path}: ${where}: "${source}" (${context}) has no entry`);
  if (!message.finished) fail(`${ts.path}: ${where}: "${source}" (${context}) is not translated (${message.type})`);
  return message.text;
}

// The forms' translations a language needs: each context's finished
// messages, by source.
function formTranslations(ts, contexts) {
  const tables = {};
  for (const context of contexts) {
    const messages = ts.contexts.get(context) ?? fail(`${ts.path}: no ${context} context`);
    tables[context] = {};
    for (const [key, message] of messages)
      if (message.finished && key.endsWith('\u0004')) tables[context][key.slice(0, -1)] = message.text;
  }
  return tables;
}

// Every message of every shipped language finished, and none that another
// language has missing: a language is shipped whole or not at all.
function checkComplete(translations) {
  const keys = new Set();
  for (const ts of translations)
    for (const [context, messages] of ts.contexts)
      for (const key of messages.keys()) keys.add(`${context}\u0005${key}`);
  for (const ts of translations) {
    for (const key of keys) {
      const [context, source, comment] = key.split(/[\u0004\u0005]/);
      translate(ts, { context, source, comment }, 'every message');
    }
  }
}

// A language's name in itself: its translation of the name of Czech.
const languageNameMessage = { context: 'WindowLanguage', source: 'Čeština' };

// ---- The page's own texts

function readPageTexts(path) {
  let texts;
  try {
    texts = runInNewContext(`${readFileSync(path, 'utf8')}\nkondrelaPageTexts`, {
      QT_TRANSLATE_NOOP: (context, source, comment) => {
        if (context !== 'KondrelaPage') fail(`${path}: "${source}": the page's own texts are in the context KondrelaPage`);
        return { context, source, comment };
      },
      desktopText: (context, source) => ({ context, source }),
    }, { filename: path });
  } catch (error) {
    if (error instanceof BuildError) throw error;
    fail(`${path}: ${error.message}`);
  }
  for (const [key, text] of Object.entries(texts ?? {}))
    if (typeof text?.source !== 'string') fail(`${path}: ${key} is no text`);
  return texts;
}

// ---- index.html

function writeIndex(templatePath, outPath, pageTexts, title) {
  const template = readFileSync(templatePath, 'utf8');
  const escape = (text) => text.replace(/[&<>"]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' })[c]);
  // The document is Czech until the page reads ?lang; a text no script can
  // change is written in every language.
  const html = template.replace(/@(\w+)(\*?)@/g, (whole, key, everyLanguage) => {
    if (key === 'title') return escape(title);
    if (!(key in pageTexts.cs)) fail(`${templatePath}: ${whole}: no such text in the page's texts`);
    return escape(everyLanguage ? Object.values(pageTexts).map((texts) => texts[key]).join(' · ') : pageTexts.cs[key]);
  });
  writeFileSync(outPath, html);
}

// ----

function build(options, tsPaths) {
  const face = mainWindow(options.form);
  const { titleTranslated, ...measuring } = measuringWindow(options.measuring);
  const page = readPageTexts(options.texts);
  const translations = tsPaths.map(readTranslations);

  // What each form shows in translation, by its context.
  const formContexts = {
    MainWindow: formTexts(options.form, Object.fromEntries(face.widgets.map((w) => [w.name, w])),
      ['text', 'accessibleName', 'accessibleDescription']),
    MeasuringWindow: [
      ...(titleTranslated ? [{ source: measuring.title, where: `${options.measuring}: windowTitle` }] : []),
      ...formTexts(options.measuring, measuring.widgets, ['text', 'toolTip', 'tabTitle']),
    ],
  };

  const texts = { cs: Object.fromEntries(Object.entries(page).map(([key, text]) => [key, text.source])) };
  const forms = {};
  const languages = [{ code: 'cs', name: languageNameMessage.source }];
  for (const ts of translations) {
    if (languages.some((l) => l.code === ts.language)) fail(`${ts.path}: ${ts.language} is given twice`);
    languages.push({ code: ts.language, name: translate(ts, languageNameMessage, 'the language\'s name') });
    texts[ts.language] = Object.fromEntries(Object.entries(page).map(([key, text]) => [key, translate(ts, text, key)]));
    for (const [context, sources] of Object.entries(formContexts))
      for (const { source, where } of sources) translate(ts, { context, source }, where);
    forms[ts.language] = formTranslations(ts, Object.keys(formContexts));
  }
  checkComplete(translations);

  writeFileSync(options.out, JSON.stringify({ ...face, measuring, languages, texts, forms }, null, 1) + '\n');
  if (options.index) writeIndex(options.index[0], options.index[1], texts, face.title);
}

function main() {
  let parsed;
  try {
    parsed = parseArgs({
      options: {
        form: { type: 'string' }, measuring: { type: 'string' }, texts: { type: 'string' }, out: { type: 'string' },
        index: { type: 'string', multiple: true },
      },
      allowPositionals: true,
    });
  } catch (error) {
    parsed = { error };
  }
  const { values, positionals } = parsed;
  if (parsed.error || !values.form || !values.measuring || !values.texts || !values.out || (values.index && values.index.length !== 2)) {
    console.error('usage: window-json.mjs --form MAIN_WINDOW.ui --measuring MEASURING_WINDOW.ui --texts PAGE_TEXTS.js --out OUT.json [--index IN.html --index OUT.html] LANGUAGE.ts...');
    process.exit(2);
  }
  try {
    build(values, positionals);
  } catch (error) {
    if (!(error instanceof BuildError)) throw error;
    console.error(`window-json: ${error.message}`);
    process.exit(1);
  }
}

main();

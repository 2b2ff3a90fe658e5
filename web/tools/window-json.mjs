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

import { writeFileSync } from 'node:fs';
import { parseArgs } from 'node:util';
import { BuildError, fail } from './build-error.mjs';
import { formTexts, mainWindow, measuringWindow } from './forms.mjs';
import { readPageTexts, writeIndex } from './page-texts.mjs';
import { checkComplete, formTranslations, languageNameMessage, readTranslations, translate } from './translations.mjs';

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

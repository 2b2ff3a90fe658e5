// The page's own texts (translations/page_texts.js, a plain script that
// lupdate reads too), and the page's index.html written from its template
// with them.

import { readFileSync, writeFileSync } from 'node:fs';
import { runInNewContext } from 'node:vm';
import { BuildError, fail } from './build-error.mjs';

export function readPageTexts(path) {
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

export function writeIndex(templatePath, outPath, pageTexts, title) {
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

// The translations (.ts): each language's messages, a text looked up in them
// (the build stops when it is missing or unfinished), and the check that a
// language is shipped whole.

import { fail } from './build-error.mjs';
import { childNamed, childrenNamed, readXml } from './xml.mjs';

// A .ts file's language and its messages: context → source → message.
export function readTranslations(path) {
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

export function translate(ts, { context, source, comment = '' }, where) {
  const message = ts.contexts.get(context)?.get(`${source}\u0004${comment}`);
  if (!message) fail(`${ts.path}: ${where}: "${source}" (${context}) has no entry`);
  if (!message.finished) fail(`${ts.path}: ${where}: "${source}" (${context}) is not translated (${message.type})`);
  return message.text;
}

// The forms' translations a language needs: each context's finished
// messages, by source.
export function formTranslations(ts, contexts) {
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
export function checkComplete(translations) {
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
export const languageNameMessage = { context: 'WindowLanguage', source: 'Čeština' };

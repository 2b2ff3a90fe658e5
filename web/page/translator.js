// The page's one translator, over page/window.json's texts (written by
// web/tools/window-json.mjs from translations/): tr(key, ...values) is the
// page's text of that name (translations/page_texts.js) with Qt's arg()
// applied, tr.form(context, property) a form's text property as the desktop
// shows it in that language. tr.setLanguage(code) switches both; tr.language
// is the one in use.

// Qt's arg(): %1, %2, ... replaced in one pass.
export const arg = (text, ...values) =>
  text.replace(/%(\d)/g, (whole, n) => (n - 1 < values.length ? String(values[n - 1]) : whole));

export function translator(windowJson, language) {
  let texts;
  let forms;
  const tr = (key, ...values) => {
    const text = texts[key];
    // The build checks every text of the list; a name not on it is the page's bug.
    if (text === undefined) throw new Error(`no page text "${key}" in translations/page_texts.js`);
    return arg(text, ...values);
  };
  // Czech is the forms' source language: its sources are shown as they are.
  tr.form = (context, property) => {
    if (!property) return '';
    return property.translated ? forms[context]?.[property.text] ?? property.text : property.text;
  };
  tr.setLanguage = (code) => {
    if (!windowJson.texts[code]) throw new Error(`window.json has no texts in ${code}`);
    texts = windowJson.texts[code];
    forms = windowJson.forms[code] ?? {};
    tr.language = code;
  };
  tr.setLanguage(language);
  return tr;
}

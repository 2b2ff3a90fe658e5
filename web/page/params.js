// The page's URL parameters: ?seed=N (the start's random source, 0 to
// 4294967295), ?lang=LANGUAGE (one the page ships; see chooseLanguage),
// ?clock=manual (a time base that moves only when
// a test tells it), ?workers=N (the measuring panel's sweep on N workers,
// 1 to 64, instead of one per core but one). Anything else, or a malformed value, is ignored with a
// warning on the console.

export function readParameters(search, warn = console.warn) {
  const parameters = { seed: null, language: null, manualClock: false, workers: null };
  const seen = new Set();
  for (const [name, value] of new URLSearchParams(search)) {
    if (seen.has(name)) {
      warn(`Kondrela: parameter "${name}" given more than once; the first is used.`);
      continue;
    }
    seen.add(name);
    switch (name) {
      case 'seed':
        if (/^\d{1,10}$/.test(value) && Number(value) <= 0xffffffff) parameters.seed = Number(value);
        else warn(`Kondrela: ignoring seed "${value}": expected a whole number from 0 to 4294967295.`);
        break;
      case 'lang':
        // Checked against the languages the page ships once it knows them.
        parameters.language = value;
        break;
      case 'clock':
        if (value === 'manual') parameters.manualClock = true;
        else warn(`Kondrela: ignoring clock "${value}": expected manual.`);
        break;
      case 'workers':
        if (/^\d{1,2}$/.test(value) && Number(value) >= 1 && Number(value) <= 64) parameters.workers = Number(value);
        else warn(`Kondrela: ignoring workers "${value}": expected a whole number from 1 to 64.`);
        break;
      default:
        warn(`Kondrela: ignoring unknown parameter "${name}".`);
    }
  }
  return parameters;
}

// A language tag's language, as the page's languages are named: "uk-UA",
// "uk_UA" and "UK" give "uk".
const languageOf = (tag) => String(tag).toLowerCase().split(/[-_.@]/)[0];

// The language of the page's texts: ?lang= when the page ships it (anything
// else is ignored with a warning), else the first of the browser's
// preferred languages (navigator.languages) that it ships, else Czech.
// offered: the codes of window.json's languages, Czech first.
export function chooseLanguage(requested, preferred, offered, warn = console.warn) {
  if (requested !== null && requested !== undefined) {
    if (offered.includes(requested)) return requested;
    warn(`Kondrela: ignoring lang "${requested}": expected ${offered.slice(0, -1).join(', ')} or ${offered.at(-1)}.`);
  }
  for (const tag of preferred ?? []) {
    const language = languageOf(tag);
    if (offered.includes(language)) return language;
  }
  return offered[0];
}

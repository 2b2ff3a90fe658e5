// The page's URL parameters. Its own: ?lang=LANGUAGE (one the page ships;
// see chooseLanguage), ?clock=manual (a time base that moves only when a test
// tells it), ?workers=N (the measuring panel's sweep on N workers, 1 to 64,
// instead of one per core but one), ?model=page|worker (where the frames are
// computed: in a worker by default, on the page with the manual clock),
// ?test=hooks (what tests look at, window.kondrelaTest; the manual clock
// brings it too).
// Every other parameter is left in `settings` for the model's rule book of start settings (voltage, speed,
// measure, running, pace, follow, seed: session/start_settings.h), which takes
// or refuses it once the model is loaded (readStartSettings). A malformed
// value, or a parameter given twice, is ignored with a warning on the console.

export function readParameters(search, warn = console.warn) {
  const parameters = { language: null, manualClock: false, testHooks: false, workers: null, modelWorker: null, settings: [] };
  const seen = new Set();
  for (const [name, value] of new URLSearchParams(search)) {
    if (seen.has(name)) {
      warn(`Kondrela: parameter "${name}" given more than once; the first is used.`);
      continue;
    }
    seen.add(name);
    switch (name) {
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
      case 'test':
        if (value === 'hooks') parameters.testHooks = true;
        else warn(`Kondrela: ignoring test "${value}": expected hooks.`);
        break;
      case 'model':
        if (value === 'page' || value === 'worker') parameters.modelWorker = value === 'worker';
        else warn(`Kondrela: ignoring model "${value}": expected page or worker.`);
        break;
      default:
        parameters.settings.push([name, value]);
    }
  }
  parameters.modelWorker ??= !parameters.manualClock;
  parameters.testHooks ||= parameters.manualClock;
  return parameters;
}

// The language of the page's texts: ?lang= when the page ships it (anything
// else is ignored with a warning), else the first of the browser's
// preferred languages (navigator.languages) that it ships, as the model's
// rule has it (core.offeredLanguageOf: whatever the case; "C", "" and other
// tags of no language name none), else Czech. offered: the codes of
// window.json's languages, Czech first; core: the model, or null when it
// could not be loaded (then only ?lang= or Czech, to say so).
export function chooseLanguage(requested, preferred, offered, core, warn = console.warn) {
  if (requested !== null && requested !== undefined) {
    if (offered.includes(requested)) return requested;
    warn(`Kondrela: ignoring lang "${requested}": expected ${offered.slice(0, -1).join(', ')} or ${offered.at(-1)}.`);
  }
  for (const tag of core === null ? [] : preferred ?? []) {
    const language = core.offeredLanguageOf(tag, offered);
    if (language !== null) return language;
  }
  return offered[0];
}

// The start settings into the model's rule book (core.readStartSetting);
// what it refuses is warned of, with what it expected.
export function readStartSettings(core, settings, warn = console.warn) {
  core.clearStartSettings();
  for (const [name, value] of settings) {
    const answer = core.readStartSetting(name, value);
    if (answer.unknown) warn(`Kondrela: ignoring unknown parameter "${name}".`);
    else if (!answer.taken) warn(`Kondrela: ignoring ${name} "${value}": ${answer.expected}.`);
  }
}

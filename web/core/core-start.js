// The start settings of a link (session/start_settings.h, start_settings_api.h):
// the rule book that takes or refuses each parameter, and the link's query
// written from the session as it stands.
//
//   readStartSetting(name, value)   { taken: true }, { unknown: true } (no start
//                                   setting of that name) or { expected } (the
//                                   refusal's text: "expected a whole number ...")
//   clearStartSettings()            forgets the ones taken
//   startSeed()                     the seed taken, or null
//   applyStartSettings()            the ones taken, to the session just started
//                                   up; returns its changes
//   measureBoxTicked()              the session's measure box, for the form's
//   offeredLanguageOf(tag, offered) the one of offered (codes) that a browser's
//                                   language tag names, whatever the case; null
//                                   for none, or for a tag that is no language's
//   startQuery(language?)           'voltage=60&speed=3&...&seed=7' (lang= too
//                                   when a language is given)

export function startMethods(api, memory) {
  return {
    readStartSetting(name, value) {
      let sizes = memory.input(name, value);
      if (sizes === null) {
        // A value the input cannot hold is refused as too long.
        sizes = memory.input(name);
        if (sizes === null) return { unknown: true };
        sizes.push(memory.inputSize + 1);
      }
      const answer = api.kondrela_read_start_setting(...sizes);
      if (answer === 0) return { taken: true };
      if (answer < 0) return { unknown: true };
      return { expected: memory.text(answer) };
    },
    clearStartSettings: () => api.kondrela_clear_start_settings(),
    startSeed() {
      const seed = api.kondrela_start_seed();
      return seed < 0n ? null : Number(seed);
    },
    applyStartSettings: () => api.kondrela_apply_start_settings(),
    measureBoxTicked: () => api.kondrela_measure_box_ticked() !== 0,
    offeredLanguageOf(tag, offered) {
      const sizes = memory.input(tag ?? '', offered.join(','));
      if (sizes === null) return null;
      const index = api.kondrela_offered_language(...sizes);
      return index < 0 ? null : offered[index];
    },
    startQuery(language = '') {
      const sizes = memory.input(language) ?? [0];
      return memory.text(api.kondrela_start_query(sizes[0]));
    },
  };
}

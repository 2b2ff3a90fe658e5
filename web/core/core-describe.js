// The sentences both front-ends show about the window (session/description.h):
// each one the name of its text among the page's texts and the figures it is
// said with, to be translated and laid out by the page.
//
//   describe(what)               Describe.picture, .pace or .drift, taken now
//   describeLiveStatus(measuring) the live chart's status line
//   sceneTold()                  the scene was told on request: the next telling
//                                unasked (Changes.sceneToTell) waits its gap
//
// Both give [{ text, figures: [{ form, decimals, value }] }], form a FigureForm.

import { DescriptionAt, PhraseText } from './core-constants.js';

export function describeMethods(api) {
  const sentencesAt = (pointer) => {
    const block = new Float64Array(api.memory.buffer, pointer, DescriptionAt.size);
    const sentences = [];
    for (let s = 0; s < block[DescriptionAt.sentenceCount]; ++s) {
      const at = DescriptionAt.sentences + s * DescriptionAt.sentenceSize;
      const figures = [];
      for (let f = 0; f < block[at + DescriptionAt.figureCount]; ++f) {
        const figure = at + DescriptionAt.figures + f * DescriptionAt.figureSize;
        figures.push({
          form: block[figure + DescriptionAt.form],
          decimals: block[figure + DescriptionAt.decimals],
          value: block[figure + DescriptionAt.value],
        });
      }
      sentences.push({ text: PhraseText[block[at + DescriptionAt.phrase]], figures });
    }
    return sentences;
  };
  return {
    describe: (what) => sentencesAt(api.kondrela_describe(what)),
    describeLiveStatus: (measuring) => sentencesAt(api.kondrela_describe_live_status(measuring ? 1 : 0)),
    sceneTold: () => api.kondrela_scene_told(),
  };
}

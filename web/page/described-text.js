// A description from the module (core/core-describe.js) in the page's
// language, as ui/described_text.cpp writes it in the window's: each
// sentence's text translated, its figures written as the window writes them.
//
//   describedText(sentences, { tr, fixed, session })
//     fixed(value, decimals): a number in the window's number format;
//     session: the core, whose readouts the sentences may repeat.

import { FigureForm, WordText } from '../core/kondrela-core.js';

function figureText({ form, decimals, value }, { tr, fixed, session }) {
  switch (form) {
    case FigureForm.decimals: return fixed(value, decimals);
    case FigureForm.integer: return String(Math.trunc(value));
    case FigureForm.voltageCaption: return tr('voltageCaption', value);
    case FigureForm.timeReadout: return session.timeText();
    case FigureForm.passedReadout: return session.passedText();
    case FigureForm.rateReadout: return session.rateText();
    case FigureForm.word: return tr(WordText[value]);
    default: throw new Error(`a figure of no known form (${form})`);
  }
}

export function describedText(sentences, writer) {
  return sentences.map(({ text, figures }) => writer.tr(text, ...figures.map((figure) => figureText(figure, writer))))
    .join(' ');
}

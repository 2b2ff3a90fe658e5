// The session's texts (api/session_api.h): the readouts it writes, and the
// number formats it writes them in.
//
//   timeText(), passedText(), rateText()   the readouts' texts (strings)
//   setDecimalSeparator(text)        the time readout's separator (default ".")
//   numberFormatTag(language, regional)  the well-formed language tag whose
//                                    numbers the window in language writes
//                                    (regional: the browser's language, any text)

import { Readout } from './core-constants.js';

export function textMethods(api, memory) {
  return {
    timeText: () => memory.text(api.kondrela_readout_text(Readout.time)),
    passedText: () => memory.text(api.kondrela_readout_text(Readout.passed)),
    rateText: () => memory.text(api.kondrela_readout_text(Readout.rate)),

    setDecimalSeparator(text) {
      // One too long for the input is too long for the session, which takes ".".
      const [size] = memory.input(text) ?? [memory.inputSize];
      api.kondrela_set_decimal_separator(size);
    },

    // session/number_locale.h: the regional settings' tag as language, script
    // and region, or the window's language; never a tag Intl refuses.
    numberFormatTag(language, regional) {
      // Regional settings too long for the input are no locale's.
      const sizes = memory.input(language, regional ?? '') ?? memory.input(language, '');
      return memory.text(api.kondrela_number_format_tag(...sizes));
    },
  };
}

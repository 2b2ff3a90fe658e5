// The session's texts (api/session_api.h): the readouts it writes, and the
// number formats it writes them in.
//
//   timeText(), passedText(), rateText()   the readouts' texts (strings)
//   setDecimalSeparator(text)        the time readout's separator (default ".")
//   numberFormatTag(language, regional)  the well-formed language tag whose
//                                    numbers the window in language writes
//                                    (regional: the browser's language, any text)
//   windowPictureChunks(date, version)  the text fields of a picture of the
//                                    window now, as PNG chunks (Uint8Array),
//                                    dated date (a Date, its local day), signed
//                                    with version (text or null)
//   withPictureChunks(png, chunks)   the PNG's bytes with those chunks in
//   windowPictureName(date)          the name the picture is offered under

import { PNG_TEXT_CHUNKS_AT, Readout } from './core-constants.js';

const day = (date) => [date.getFullYear(), date.getMonth() + 1, date.getDate()];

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

    windowPictureChunks(date, version) {
      // A version too long for the input is left out.
      const [versionSize] = memory.input(version ?? '') ?? [0];
      return memory.bytes(api.kondrela_window_picture_chunks(...day(date), versionSize));
    },

    withPictureChunks(png, chunks) {
      const out = new Uint8Array(png.length + chunks.length);
      out.set(png.subarray(0, PNG_TEXT_CHUNKS_AT));
      out.set(chunks, PNG_TEXT_CHUNKS_AT);
      out.set(png.subarray(PNG_TEXT_CHUNKS_AT), PNG_TEXT_CHUNKS_AT + chunks.length);
      return out;
    },

    windowPictureName: (date) => memory.text(api.kondrela_window_picture_name(...day(date))),
  };
}

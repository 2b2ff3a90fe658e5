// The module's memory as its functions hand it over: the texts that cross
// (api/text_api.h: handed in through the input, given back in the text
// buffer) and the doubles at the addresses its functions give.

export class ModuleMemory {
  #api;
  #encoder = new TextEncoder();
  #decoder = new TextDecoder();

  constructor(api) {
    this.#api = api;
  }

  // The input's size in bytes.
  get inputSize() { return this.#api.kondrela_input_size(); }

  // Writes texts one after the other into the input: their sizes in bytes,
  // or null when they do not all fit.
  input(...texts) {
    const api = this.#api;
    const buffer = new Uint8Array(api.memory.buffer, api.kondrela_input(), api.kondrela_input_size());
    const sizes = [];
    let at = 0;
    for (const text of texts.map(String)) {
      const { read, written } = this.#encoder.encodeInto(text, buffer.subarray(at));
      if (read !== text.length) return null;
      sizes.push(written);
      at += written;
    }
    return sizes;
  }

  // The text a function gave back, length bytes of UTF-8.
  text(length) {
    return this.#decoder.decode(new Uint8Array(this.#api.memory.buffer, this.#api.kondrela_text(), length));
  }

  // A copy of the bytes a function gave back in the text buffer.
  bytes(length) {
    return new Uint8Array(this.#api.memory.buffer, this.#api.kondrela_text(), length).slice();
  }

  // A copy of count doubles at pointer.
  doubles(pointer, count) {
    return Array.from(new Float64Array(this.#api.memory.buffer, pointer, count));
  }
}

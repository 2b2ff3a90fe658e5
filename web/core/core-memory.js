// Reading and writing the module's memory: texts and doubles at the
// addresses its functions give.

export class ModuleMemory {
  #api;
  #encoder = new TextEncoder();
  #decoder = new TextDecoder();

  constructor(api) {
    this.#api = api;
  }

  // length bytes of UTF-8 at pointer.
  text(pointer, length) {
    return this.#decoder.decode(new Uint8Array(this.#api.memory.buffer, pointer, length));
  }

  // Writes text into the size bytes at pointer; whether it all fitted, and
  // the bytes written.
  write(pointer, size, text) {
    const { read, written } = this.#encoder.encodeInto(String(text), new Uint8Array(this.#api.memory.buffer, pointer, size));
    return { whole: read === String(text).length, written };
  }

  // A copy of count doubles at pointer.
  doubles(pointer, count) {
    return Array.from(new Float64Array(this.#api.memory.buffer, pointer, count));
  }
}

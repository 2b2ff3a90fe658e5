// Loading the module: the few system functions it imports (WASI), its
// compiled form from a URL, a path, bytes, a Response or a Module, and its
// instance.

// The few WASI functions the module imports (the clock for the seed, and
// standard output, which it never writes in practice).
export function wasiImports(getMemory) {
  const ERRNO_SUCCESS = 0;
  const ERRNO_BADF = 8;
  const ERRNO_INVAL = 28;
  const ERRNO_SPIPE = 70;
  const ERRNO_NOSYS = 52;
  const origin = Date.now() - performance.now();
  const view = () => new DataView(getMemory().buffer);
  const pending = { 1: '', 2: '' };
  const decoder = new TextDecoder();
  return {
    clock_time_get(id, _precision, timePointer) {
      let milliseconds;
      if (id === 0) milliseconds = Date.now();                 // realtime
      else if (id === 1) milliseconds = origin + performance.now();  // monotonic
      else return ERRNO_INVAL;
      view().setBigUint64(timePointer, BigInt(Math.round(milliseconds * 1e6)), true);
      return ERRNO_SUCCESS;
    },
    fd_write(fd, iovs, iovsLength, writtenPointer) {
      if (fd !== 1 && fd !== 2) return ERRNO_BADF;
      const memory = view();
      let written = 0;
      for (let i = 0; i < iovsLength; ++i) {
        const base = memory.getUint32(iovs + 8 * i, true);
        const length = memory.getUint32(iovs + 8 * i + 4, true);
        pending[fd] += decoder.decode(new Uint8Array(memory.buffer, base, length), { stream: true });
        written += length;
      }
      const lines = pending[fd].split('\n');
      pending[fd] = lines.pop();
      for (const line of lines) (fd === 1 ? console.log : console.error)(line);
      memory.setUint32(writtenPointer, written, true);
      return ERRNO_SUCCESS;
    },
    fd_close: () => ERRNO_SUCCESS,
    fd_seek: () => ERRNO_SPIPE,
    random_get(pointer, length) {
      crypto.getRandomValues(new Uint8Array(getMemory().buffer, pointer, length));
      return ERRNO_SUCCESS;
    },
    proc_exit(code) {
      throw new Error(`kondrela-core exited with ${code}`);
    },
    sched_yield: () => ERRNO_SUCCESS,
    environ_sizes_get: () => ERRNO_NOSYS,
    args_sizes_get: () => ERRNO_NOSYS,
  };
}

const isNode = typeof process !== 'undefined' && process.versions != null && process.versions.node != null;

export async function moduleFrom(source) {
  if (source instanceof WebAssembly.Module) return source;
  if (source instanceof ArrayBuffer || ArrayBuffer.isView(source)) return WebAssembly.compile(source);
  if (typeof Response !== 'undefined' && source instanceof Response) {
    return WebAssembly.compile(await source.arrayBuffer());
  }
  const base = isNode ? `file://${process.cwd()}/` : (globalThis.document?.baseURI ?? globalThis.location.href);
  const url = source instanceof URL ? source : new URL(String(source), base);
  if (isNode && url.protocol === 'file:') {
    const { readFile } = await import('node:fs/promises');
    return WebAssembly.compile(await readFile(url));
  }
  const response = await fetch(url);
  if (!response.ok) throw new Error(`${url}: ${response.status} ${response.statusText}`);
  return WebAssembly.compileStreaming ? WebAssembly.compileStreaming(response)
    : WebAssembly.compile(await response.arrayBuffer());
}

// The module instantiated with the system functions it asks for and
// initialised: its exports, the C interface of api/.
export async function instantiate(source) {
  const module = await moduleFrom(source);
  let instance;
  const wanted = wasiImports(() => instance.exports.memory);
  // Only what the module asks for; anything else it imports fails loudly.
  const wasi = {};
  for (const { module: from, name } of WebAssembly.Module.imports(module)) {
    if (from !== 'wasi_snapshot_preview1' || !(name in wanted)) {
      throw new Error(`kondrela-core imports ${from}.${name}, which the loader does not supply`);
    }
    wasi[name] = wanted[name];
  }
  instance = await WebAssembly.instantiate(module, { wasi_snapshot_preview1: wasi });
  instance.exports._initialize();
  return instance.exports;
}

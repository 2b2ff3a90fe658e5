// The model in WebAssembly (kondrela-core.wasm, built by scripts/build-wasm.sh)
// as a small JavaScript object. Plain ES module; runs in browsers and in node.
//
//   import { loadCore, Changes } from './kondrela-core.js';
//   const core = await loadCore();          // or loadCore(urlOrBytesOrModule)
//   core.startUp(40, 1);                    // voltage 0..100, speed 1..5, seed (default: the clock)
//   let last = performance.now();
//   requestAnimationFrame(function step(now) {
//     draw(core.advance(now - last));       // the frames and clock ticks that fell due
//     last = now;
//     requestAnimationFrame(step);
//   });
//
// loadCore(source) takes the module's URL (string or URL; by default
// kondrela-core.wasm beside this file), its bytes (ArrayBuffer, typed array),
// a fetch Response or a compiled WebAssembly.Module. In node, file: URLs and
// plain paths are read from disk (core-loading.js). compileCore(source)
// compiles the module once, for loadCore in several workers.
//
// The object holds one session (session/session.h) and the module's memory
// (memory); its methods are described at the top of the files beside this
// one, a job each: the session's calls and what it stands at
// (core-session.js), its readouts' texts and number formats (core-texts.js),
// the field's positions and electrode panels (core-field.js), the followed
// electron and the drift figures (core-follow.js); the measuring window's
// code (api/measure_api.h): the sweep's fields, book and progress
// (core-sweep.js), one headless run (core-run.js), the live current and its
// chart (core-live.js), the charts' rules (core-chart.js); the sentences
// about the window (core-describe.js); the start settings
// of a link and the link written back (core-start.js); frames ahead computed
// by another instance of the module, the page's model worker (core-ahead.js).

import { aheadMethods } from './core-ahead.js';
import { chartMethods } from './core-chart.js';
import { describeMethods } from './core-describe.js';
import { fieldMethods } from './core-field.js';
import { followMethods } from './core-follow.js';
import { liveMethods } from './core-live.js';
import { instantiate, moduleFrom } from './core-loading.js';
import { ModuleMemory } from './core-memory.js';
import { runMethods } from './core-run.js';
import { sessionMethods } from './core-session.js';
import { startMethods } from './core-start.js';
import { sweepMethods } from './core-sweep.js';
import { textMethods } from './core-texts.js';

// The bits and fields of the module's C interface, written from its
// declarations when the site is built (tools/page-constants).
export { Changes, Describe, FigureForm, KeyList, LiveSampled, SweepField, WordText } from './core-constants.js';

const kModule = new URL('kondrela-core.wasm', import.meta.url);

export const compileCore = (source = kModule) => moduleFrom(source);

export async function loadCore(source = kModule) {
  return new Core(await instantiate(source));
}

class Core {
  #api;

  constructor(api) {
    this.#api = api;
    const memory = new ModuleMemory(api);
    Object.assign(this, sessionMethods(api), textMethods(api, memory), fieldMethods(api), followMethods(api),
      sweepMethods(api, memory), runMethods(api), liveMethods(api), chartMethods(api, memory),
      startMethods(api, memory), aheadMethods(api), describeMethods(api));
  }

  get memory() { return this.#api.memory; }
}

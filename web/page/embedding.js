// The page in a frame of another page (a learning platform, a worksheet),
// driven by messages (docs/embedding.md). Every message is an object with
// kondrela: 1 and a type; anything else is not for us and is ignored. The
// settings are the link's and the command line's, read by the same rule book
// (core.readStartSetting); a message that is wrong in any way is answered
// with an error and changes nothing. Answers go to the sender's origin.

import { readPageRelease } from './version.js';

const kVersion = 1;
// The settings a parent may set, as the link names them.
const kSettings = ['voltage', 'speed', 'measure', 'running', 'pace', 'follow'];

class MessageRefused extends Error {}

// A setting's value as the rule book reads it: numbers as they are, yes/no as 1/0.
function settingText(name, value) {
  if (typeof value === 'boolean') return value ? '1' : '0';
  if (typeof value === 'number' && Number.isFinite(value)) return String(value);
  throw new MessageRefused(`${name}: expected a number${name === 'measure' || name === 'running' ? ' or a boolean' : ''}, not ${JSON.stringify(value) ?? typeof value}`);
}

export class Embedding {
  // window_: the page's window (kondrela-window.js); core: its session.
  constructor({ window_, core }) {
    Object.assign(this, { window_, core });
    this.watchers = new Map();  // source: origin, for a state every clock second
    this.lastSecond = null;
    addEventListener('message', (event) => this.#received(event));
  }

  // Once the page runs: the parent hears it is ready, with the page's version
  // (nothing private, so to whichever page holds the frame).
  async announceReady() {
    if (parent === window) return;
    const release = await readPageRelease();
    parent.postMessage({ kondrela: kVersion, type: 'ready', version: release?.version ?? null }, '*');
  }

  // After each displayed frame: a state to the watchers every clock second.
  frameShown() {
    if (this.watchers.size === 0) return;
    const second = Math.floor(this.core.clockTicks() / 10);
    if (second === this.lastSecond) return;
    this.lastSecond = second;
    for (const [source, origin] of this.watchers) this.#answer(source, origin, this.#state());
  }

  #received({ data, source, origin }) {
    if (typeof data !== 'object' || data === null || data.kondrela !== kVersion || source === null) return;
    const target = origin === 'null' ? '*' : origin;
    try {
      const answer = this.#act(data, source, target);
      if (answer) this.#answer(source, target, answer);
    } catch (error) {
      if (!(error instanceof MessageRefused)) throw error;
      this.#answer(source, target, { type: 'error', message: error.message });
    }
  }

  #act(message, source, origin) {
    switch (message.type) {
      case 'set': return this.#set(message.settings);
      case 'reset': this.window_.press('resetButton'); return null;
      case 'regenerate': return this.#regenerate(message.seed);
      case 'get': return this.#state();
      case 'watch': this.watchers.set(source, origin); this.lastSecond = null; return null;
      case 'unwatch': this.watchers.delete(source); return null;
      default: throw new MessageRefused(`unknown type ${JSON.stringify(message.type) ?? typeof message.type}`);
    }
  }

  // All settings read first; only when every one is taken do they apply.
  #set(settings) {
    if (typeof settings !== 'object' || settings === null || Array.isArray(settings)) throw new MessageRefused('settings: expected an object');
    const core = this.core;
    core.clearStartSettings();
    try {
      for (const [name, value] of Object.entries(settings)) {
        if (!kSettings.includes(name)) throw new MessageRefused(`unknown setting "${name}": expected ${kSettings.join(', ')}`);
        const answer = core.readStartSetting(name, settingText(name, value));
        if (!answer.taken) throw new MessageRefused(`${name} ${JSON.stringify(value)}: ${answer.expected}`);
      }
      this.window_.applyStartSettings();
    } finally {
      core.clearStartSettings();
    }
    return null;
  }

  #regenerate(seed) {
    if (seed !== undefined && seed !== null) {
      const answer = this.core.readStartSetting('seed', settingText('seed', seed));
      this.core.clearStartSettings();
      if (!answer.taken) throw new MessageRefused(`seed ${JSON.stringify(seed)}: ${answer.expected}`);
    }
    this.window_.showChanges(this.core.regenerate(seed ?? undefined));
    return null;
  }

  #state() {
    const core = this.core;
    return {
      type: 'state',
      settings: {
        voltage: core.voltage(), speed: core.speed(), measure: core.measureBoxTicked(), running: core.running(),
        pace: core.slowMotion(), follow: core.followedElectron(),
      },
      readouts: { time: core.elapsed(), passed: core.passed(), rate: Number(core.rateText()) },
    };
  }

  #answer(source, origin, message) {
    source.postMessage({ kondrela: kVersion, ...message }, origin);
  }
}

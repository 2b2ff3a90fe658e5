// The session of the core (session/session_api.h) as the page calls it: the
// same calls, with the change bits decoded and texts as strings. It holds no
// state of the model.

export const Change = Object.freeze({
  field: 1 << 0,
  fieldElectrons: 1 << 1,
  electrodes: 1 << 2,
  readoutsLiveChanged: 1 << 3,
  measurementRestarted: 1 << 4,
  runningChanged: 1 << 5,
});
const kCaptionShift = 8;
export const Caption = Object.freeze({ voltage: 1 << 0, speed: 1 << 1, time: 1 << 2, passed: 1 << 3, rate: 1 << 4 });
export const captionsOf = (bits) => (bits >>> kCaptionShift) & 0xff;

export const kAtoms = 18 * 10;
export const kElectrons = 180;

export class Session {
  // exports: the instance's exports, with its memory.
  constructor(exports) {
    this.api = exports;
    this.memory = exports.memory;
    this.decoder = new TextDecoder();
    this.encoder = new TextEncoder();
  }

  // A seed of null takes the clock.
  startUp(voltage, speed, seed) { return this.api.kondrela_start_up(voltage, speed, BigInt(seed ?? -1)); }
  frame() { return this.api.kondrela_frame(); }
  regenerate(seed = null) { return this.api.kondrela_regenerate(BigInt(seed ?? -1)); }
  setVoltage(voltage) { return this.api.kondrela_set_voltage(voltage); }
  setSpeed(speed) { return this.api.kondrela_set_speed(speed); }
  setMeasureBox(ticked) { this.api.kondrela_set_measure_box(ticked ? 1 : 0); }
  toggleRunning() { return this.api.kondrela_toggle_running(); }
  clockTick() { this.api.kondrela_clock_tick(); }
  resetMeasurement() { return this.api.kondrela_reset_measurement(); }
  refreshReadouts() { return this.api.kondrela_refresh_readouts(); }

  setDecimalSeparator(separator) {
    const bytes = this.encoder.encode(separator);
    const size = Math.min(bytes.length, this.api.kondrela_text_buffer_size());
    new Uint8Array(this.memory.buffer, this.api.kondrela_text_buffer(), size).set(bytes.subarray(0, size));
    this.api.kondrela_set_decimal_separator(bytes.length);
  }

  get voltage() { return this.api.kondrela_voltage(); }
  get speed() { return this.api.kondrela_speed(); }
  get running() { return this.api.kondrela_running() !== 0; }
  get measuring() { return this.api.kondrela_measuring() !== 0; }
  get readoutsLive() { return this.api.kondrela_readouts_live() !== 0; }
  get signsShown() { return this.api.kondrela_signs_shown() !== 0; }
  get signScale() { return this.api.kondrela_sign_scale(); }
  get elapsed() { return this.api.kondrela_elapsed(); }
  get passed() { return this.api.kondrela_passed(); }

  readout(which) {
    const length = this.api.kondrela_readout_text(which);
    return this.decoder.decode(new Uint8Array(this.memory.buffer, this.api.kondrela_text_buffer(), length));
  }
  get timeText() { return this.readout(0); }
  get passedText() { return this.readout(1); }
  get rateText() { return this.readout(2); }

  // Views of the world's positions; made anew each time, since the memory
  // may have grown. Atoms [column][row], electrons 1..180 (slot 0 unused).
  positions() {
    const view = (pointer, count) => new Int32Array(this.memory.buffer, pointer, count);
    return {
      atomX: view(this.api.kondrela_atom_x(), kAtoms),
      atomY: view(this.api.kondrela_atom_y(), kAtoms),
      electronX: view(this.api.kondrela_electron_x(), kElectrons + 1),
      electronY: view(this.api.kondrela_electron_y(), kElectrons + 1),
    };
  }
}

// What the browser tests and the page's benchmarks look at, as
// window.kondrelaTest: a module the page loads only with ?test=hooks or
// ?clock=manual. Faults are injected only with ?clock=manual.

import { SweepFaults } from './sweep-faults.js';
import { checkForUpdate } from './version.js';

function extendTestHook(hook, parameters, core, measuring) {
  Object.defineProperty(hook, 'moduleMemoryBytes', { get: () => core.memory.buffer.byteLength });
  hook.checkForUpdate = checkForUpdate;
  const faults = new SweepFaults();
  measuring.characteristic.sweepFaults = faults;
  hook.injectSweepFault = (kind, row) => {
    if (!parameters.manualClock) throw new Error('injectSweepFault() needs ?clock=manual');
    faults.inject(kind, row);
  };
}

// What the browser tests look at; advance() only with ?clock=manual.
export function exposeTestHook(kondrelaWindow, parameters, measuring) {
  const frameLoop = kondrelaWindow.frameLoop;
  window.kondrelaTest = {
    get framesRun() { return kondrelaWindow.session.framesRun(); },
    get clockTicks() { return kondrelaWindow.session.clockTicks(); },
    get modelMs() { return kondrelaWindow.session.modelMs(); },
    get advanceMs() { return frameLoop.advanceMs; },
    // The model worker's share: steps it computed and the time it took,
    // steps waiting for the session and in its ring, and the steps it took.
    get worker() {
      const ahead = frameLoop.ahead;
      return ahead === null ? null : {
        running: ahead.worker !== null, stepsComputed: ahead.stepsComputed, computeMs: ahead.computeMs,
        queuedSteps: ahead.queuedSteps, stepsAhead: kondrelaWindow.session.stepsAhead(),
        stepsTaken: kondrelaWindow.session.stepsTaken(),
      };
    },
    get elapsed() { return kondrelaWindow.session.elapsed(); },
    get passed() { return kondrelaWindow.session.passed(); },
    get followedElectron() { return kondrelaWindow.session.followedElectron(); },
    get driftFigures() { return kondrelaWindow.session.driftFigures(); },
    get settings() {
      const session = kondrelaWindow.session;
      const parts = kondrelaWindow.parts;
      return {
        voltage: parts.voltageBarControl.value, speed: parts.speedBarControl.value, measure: parts.measureBoxInput.checked,
        running: session.running(), pace: session.slowMotion(), follow: session.followedElectron(),
        voltageValue: parts.voltageValue.textContent, speedValue: parts.speedValue.textContent,
        runButton: parts.runButton.textContent, sessionVoltage: session.voltage(), sessionSpeed: session.speed(),
        measuring: session.measuring(),
      };
    },
    electron(k) { return { x: kondrelaWindow.session.electronX()[k], y: kondrelaWindow.session.electronY()[k] }; },
    get measuring() { return measuring; },
    // ms of the manual clock, the page keeping up; or one displayed frame
    // ms late, its frames beyond the catch-up withheld.
    advance(ms) {
      if (!parameters.manualClock) throw new Error('advance() needs ?clock=manual');
      frameLoop.advance(ms);
    },
    stall(ms) {
      if (!parameters.manualClock) throw new Error('stall() needs ?clock=manual');
      frameLoop.stall(ms);
    },
    // Every frame from now on costs ms of the time base's work budget.
    frameCost(ms) {
      if (!parameters.manualClock) throw new Error('frameCost() needs ?clock=manual');
      frameLoop.frameCost(ms);
    },
    get displayIntervalMs() { return frameLoop.displayIntervalMs; },
    // The model worker as if on a processor rate times slower (the page's
    // thread is slowed through the browser's DevTools, which cannot slow a
    // worker): page/model-worker-slowdown.js, which the worker loads with the
    // test hooks.
    slowModelWorker(rate) { frameLoop.ahead?.worker?.postMessage({ type: 'slowdown', rate }); },
    // The model worker sent a new start now if the session forgot its frames
    // ahead, rather than at the next displayed frame (the manual clock).
    syncModelWorker() { frameLoop.ahead?.startIfForgotten(); },
    // The session's pace report as the live tab shows it, without opening
    // the panel (tests and the page's benchmarks).
    get paceReport() { return kondrelaWindow.session.paceReport(); },
  };
  extendTestHook(window.kondrelaTest, parameters, kondrelaWindow.session, measuring);
}

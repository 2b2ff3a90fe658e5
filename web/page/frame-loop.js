// The page's clock for the session's time base (Session::advance in
// session/session_time_base.cpp, which runs the frames and clock ticks that
// fall due): at every displayed frame of the browser (requestAnimationFrame)
// the real time since the last goes to the session and the page draws what
// changed.
// A hidden page gets no displayed frames and passes no time, so it goes on
// where it stood. The session keeps each step's work within the budget of the
// display's interval (the shortest between displayed frames seen: the
// screen's own), so on a computer too slow for the model's pace the model
// slows and the pictures keep coming. A manual clock moves only when a test
// tells it to; the work then costs what the test says (frameCost), nothing
// by default.

// The shortest interval between displayed frames taken for the screen's: a
// 240 Hz display.
const kShortestDisplayIntervalMs = 1000 / 240;

export class FrameLoop {
  // session: the module's Core; draw(changes) shows what the session changed;
  // ahead: the frames a model worker computes ahead (frames-from-worker.js), or null.
  constructor({ session, draw, manual = false, ahead = null }) {
    Object.assign(this, { session, draw, manual, ahead });
    this.manualNow = 0;
    this.advanceMs = 0;  // time spent in the time base (benchmarks)
    this.displayIntervalMs = 1000 / 60;
    if (manual) this.frameCost(0);
    this.lastNow = this.visible() ? this.now() : null;
    document.addEventListener('visibilitychange', () => { this.lastNow = this.visible() ? this.now() : null; });
    if (!manual) {
      const loop = (now) => {
        this.step(now);
        requestAnimationFrame(loop);
      };
      requestAnimationFrame(loop);
    }
  }

  visible() { return document.visibilityState === 'visible'; }
  now() { return this.manual ? this.manualNow : performance.now(); }

  // A displayed frame at `now`: what fell due since the last, then drawn.
  step(now) {
    if (this.lastNow === null || now <= this.lastNow) return;
    const elapsed = now - this.lastNow;
    this.lastNow = now;
    // Browsers call back at most once per refresh; anything shorter is a
    // catch-up before a control acts.
    if (elapsed >= kShortestDisplayIntervalMs) this.displayIntervalMs = Math.min(this.displayIntervalMs, elapsed);
    const started = performance.now();
    this.ahead?.offer();
    const changes = this.session.advance(elapsed, this.displayIntervalMs);
    this.ahead?.shown();
    this.advanceMs += performance.now() - started;
    this.draw(changes);
  }

  // Up to this moment, before a control acts (a start counts from the click).
  catchUp() { this.step(this.now()); }

  // The manual clock: ms pass with a displayed frame at least every catch-up
  // span, as on a page that keeps up.
  advance(ms) {
    for (let left = ms; left > 0; left -= this.session.CATCH_UP_MS) {
      this.manualNow += Math.min(left, this.session.CATCH_UP_MS);
      this.step(this.manualNow);
    }
  }

  // The manual clock: every frame from now on costs ms of work.
  frameCost(ms) { this.session.simulateFrameCost(ms); }

  // The manual clock: one displayed frame ms after the last, as after a stall.
  stall(ms) {
    this.manualNow += ms;
    this.step(this.manualNow);
  }
}

// The model's pace from one time base: frame n falls due at n × 10 ms and
// clock tick m at m × 100 ms of model time; where both fall due together, the
// frame comes first. Model time follows the page's clock (performance.now()
// in requestAnimationFrame) while the page is visible, at most kCatchUpMs
// per displayed frame, so a stall or a hidden tab brings no burst of frames.
// A manual time base moves only when told (tests).

export const kFrameMs = 10;
export const kTickMs = 100;
const kCatchUpMs = 250;

export class Pace {
  // frame() runs one frame (only while frames run), tick() one clock tick,
  // draw() shows what they changed, once per displayed frame.
  constructor({ frame, tick, draw, manual = false }) {
    Object.assign(this, { frame, tick, draw, manual });
    this.modelMs = 0;
    this.frames = 0;       // frames fallen due (run or, while stopped, passed)
    this.ticks = 0;
    this.framesRun = 0;
    this.frameWorkMs = 0;  // time spent in the frames run (benchmarks)
    this.framesRunning = true;
    this.lastNow = null;
    if (!manual) {
      document.addEventListener('visibilitychange', () => { this.lastNow = null; });
      const loop = (now) => {
        this.step(now);
        requestAnimationFrame(loop);
      };
      requestAnimationFrame(loop);
    }
  }

  step(now) {
    if (document.visibilityState !== 'visible' || this.lastNow === null) {
      this.lastNow = document.visibilityState === 'visible' ? now : null;
      return;
    }
    const delta = Math.min(Math.max(0, now - this.lastNow), kCatchUpMs);
    this.lastNow = now;
    this.advance(delta);
  }

  // Runs what falls due in the next ms of model time, then draws.
  advance(ms) {
    this.modelMs += ms;
    const due = Math.floor(this.modelMs + 1e-9);
    for (;;) {
      const nextFrame = (this.frames + 1) * kFrameMs;
      const nextTick = (this.ticks + 1) * kTickMs;
      if (nextFrame <= due && nextFrame <= nextTick) {
        ++this.frames;
        if (this.framesRunning) {
          ++this.framesRun;
          const started = performance.now();
          this.frame();
          this.frameWorkMs += performance.now() - started;
        }
      } else if (nextTick <= due) {
        ++this.ticks;
        this.tick();
      } else {
        break;
      }
    }
    this.draw();
  }
}

// Frames ahead computed by another instance of the module (api/ahead_api.h):
// the page's session hands its start to the model worker, whose session
// computes the steps that follow; the page offers each back to its session.
// Both ends are the same module, so the bytes mean the same to both.
//
//   aheadGeneration()        changes whenever the session forgets its frames ahead
//   aheadStart()             a copy of the session's start for frames ahead (ArrayBuffer)
//   computeFrom(start)       this session continues from a start (the worker's)
//   computeSteps(count)      up to count steps after the last as one ArrayBuffer of
//                            whole steps ([] when the animation stands); count at most
//                            MOST_COMPUTED_STEPS
//   nextFrameMs()            the model time of the next frame this session computes
//   takeStep(steps, index)   offers step index of such a buffer: 'taken', 'notYet'
//                            (offer it again later) or 'outdated' (drop it)
//   setFramesFromElsewhere(yes)  while yes the session computes no frames itself:
//                            it stands when none are offered in time
//   stepsAhead()             the steps computed ahead of the frame on screen
//   stepsTaken()             how many steps from elsewhere the session took
//   COMPUTED_STEP_BYTES      one step's size in bytes

import { StepOffer } from './core-constants.js';

const kTaken = Object.fromEntries(Object.entries(StepOffer).map(([name, answer]) => [answer, name]));

export function aheadMethods(api) {
  const bytes = (at, size) => new Uint8Array(api.memory.buffer, at, size);
  const stepBytes = api.kondrela_computed_step_size();
  return {
    COMPUTED_STEP_BYTES: stepBytes,
    MOST_COMPUTED_STEPS: api.kondrela_most_computed_steps(),
    aheadGeneration: () => api.kondrela_ahead_generation(),
    aheadStart() {
      api.kondrela_write_ahead_start();
      return bytes(api.kondrela_ahead_start(), api.kondrela_ahead_start_size()).slice().buffer;
    },
    computeFrom(start) {
      bytes(api.kondrela_ahead_start(), api.kondrela_ahead_start_size()).set(new Uint8Array(start));
      api.kondrela_compute_from_start();
    },
    computeSteps(count) {
      const computed = api.kondrela_compute_steps(count);
      return bytes(api.kondrela_computed_steps(), computed * stepBytes).slice().buffer;
    },
    nextFrameMs: () => api.kondrela_next_frame_milliseconds(),
    takeStep(steps, index) {
      bytes(api.kondrela_computed_steps(), stepBytes).set(new Uint8Array(steps, index * stepBytes, stepBytes));
      return kTaken[api.kondrela_take_step()];
    },
    setFramesFromElsewhere: (elsewhere) => api.kondrela_set_frames_from_elsewhere(elsewhere ? 1 : 0),
    stepsAhead: () => api.kondrela_steps_ahead(),
    stepsTaken: () => api.kondrela_steps_taken(),
  };
}

// Following one electron (session/follow.h) and the drift figures
// (session/drift.h).
//
//   followAt(x, y), followNext(), letGo()   the electron nearest a field point (or
//                                    letting the followed one go), the next one,
//                                    none; each returns its changes
//   followedElectron()               1..180, or 0 for none
//   followMarks()                    { trail: Int32Array of x, y pairs, trailRgb, spans:
//                                    [{ x, y, width, rgb }] }: the logical pixels that
//                                    mark it on the field (session/follow_marks.h), copies
//   driftFigures()                   { seconds, driftSpeed, pathSpeed, ratio,
//                                    impliedCurrent, countedCurrent, followed: { seconds,
//                                    netAdvance, driftSpeed, pathSpeed } }

import { DriftAt, SpanAt } from './core-constants.js';

export function followMethods(api) {
  return {
    followAt: (x, y) => api.kondrela_follow_at(Math.round(x), Math.round(y)),
    followNext: () => api.kondrela_follow_next(),
    letGo: () => api.kondrela_let_go(),
    followedElectron: () => api.kondrela_followed_electron(),

    followMarks() {
      const pixels = api.kondrela_follow_marks();
      const buffer = api.memory.buffer;
      const trail = new Int32Array(buffer, api.kondrela_follow_trail_pixels(), 2 * pixels).slice();
      const count = api.kondrela_follow_span_count();
      const block = new Int32Array(buffer, api.kondrela_follow_spans(), SpanAt.size * count);
      const spans = Array.from({ length: count }, (_, k) => {
        const span = block.subarray(SpanAt.size * k);
        return { x: span[SpanAt.x], y: span[SpanAt.y], width: span[SpanAt.width], rgb: span[SpanAt.rgb] };
      });
      return { trail, trailRgb: api.kondrela_follow_trail_rgb(), spans };
    },

    driftFigures() {
      const f = new Float64Array(api.memory.buffer, api.kondrela_drift_figures(), DriftAt.size);
      return {
        seconds: f[DriftAt.seconds], driftSpeed: f[DriftAt.driftSpeed], pathSpeed: f[DriftAt.pathSpeed],
        ratio: f[DriftAt.ratio], impliedCurrent: f[DriftAt.impliedCurrent], countedCurrent: f[DriftAt.countedCurrent],
        followed: {
          seconds: f[DriftAt.followedSeconds], netAdvance: f[DriftAt.followedNetAdvance],
          driftSpeed: f[DriftAt.followedDriftSpeed], pathSpeed: f[DriftAt.followedPathSpeed],
        },
      };
    },
  };
}

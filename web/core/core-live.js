// The live current of the page's own measurement (measure/live_current_trace.h)
// and the chart that shows it (measure/chart_rules.h's LiveCurrentPlot).
//
//   liveSample(measuring, seconds, passed)   a sample of the page's measurement
//                                 (measure/live_current.h): LiveSampled.idle (none
//                                 measured), .unchanged, .started (a new measurement,
//                                 the chart anew) or .added (a point more)
//   liveClear()                   the measurement started again
//   liveWindowSeconds()
//   liveSampleIntervalMs()        ms between samples while the chart is shown
//   livePoint()                   the last { seconds, cumulative, sliding }
//   livePoints()                  the points the chart shows, oldest first
//   liveAxes()                    { time: { low, high }, rate: { low, high } }

export function liveMethods(api) {
  return {
    liveSample: (measuring, seconds, passed) => api.kondrela_live_sample(measuring ? 1 : 0, seconds, passed),
    liveClear: () => api.kondrela_live_clear(),
    liveWindowSeconds: () => api.kondrela_live_window_seconds(),
    liveSampleIntervalMs: () => api.kondrela_live_sample_interval_ms(),

    livePoint: () => ({
      seconds: api.kondrela_live_seconds(),
      cumulative: api.kondrela_live_cumulative(),
      sliding: api.kondrela_live_sliding(),
    }),

    livePoints() {
      const points = [];
      const count = api.kondrela_live_point_count();
      for (let n = 0; n < count; ++n) {
        points.push({
          seconds: api.kondrela_live_point_seconds(n),
          cumulative: api.kondrela_live_point_cumulative(n),
          sliding: api.kondrela_live_point_sliding(n),
        });
      }
      return points;
    },

    liveAxes: () => ({
      time: { low: api.kondrela_live_time_low(), high: api.kondrela_live_time_high() },
      rate: { low: api.kondrela_live_rate_low(), high: api.kondrela_live_rate_high() },
    }),
  };
}

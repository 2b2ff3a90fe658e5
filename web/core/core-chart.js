// The charts' rules (measure/chart_rules.h), which the page's SVG charts
// draw by as the desktop's Qt charts do.
//
//   chartTicks(low, high)     the round ticks of an axis from low to high
//   speedColour(speed)        the colour of a speed's series, as CSS
//   liveColours()             { sliding, cumulative }: the live chart's series' colours
//   characteristicAxes()      { voltage: { low, high }, current: { low, high },
//                             capHalfWidth }: for the module's sweep, the
//                             current of its finished settings

import { LiveSeries } from './core-constants.js';

const css = (packed) => `rgb(${(packed >> 16) & 0xff}, ${(packed >> 8) & 0xff}, ${packed & 0xff})`;

export function chartMethods(api, memory) {
  return {
    chartTicks(low, high) {
      const count = api.kondrela_chart_ticks(low, high);
      return memory.doubles(api.kondrela_chart_tick_values(), count);
    },

    speedColour: (speed) => css(api.kondrela_chart_speed_colour(speed)),

    liveColours: () => ({
      sliding: css(api.kondrela_chart_live_colour(LiveSeries.sliding)),
      cumulative: css(api.kondrela_chart_live_colour(LiveSeries.cumulative)),
    }),

    characteristicAxes: () => ({
      voltage: { low: api.kondrela_chart_voltage_low(), high: api.kondrela_chart_voltage_high() },
      current: { low: api.kondrela_chart_current_low(), high: api.kondrela_chart_current_high() },
      capHalfWidth: api.kondrela_chart_cap_half_width(),
    }),
  };
}

#pragma once
// The live chart's measurement as both front-ends take it: the window's own
// measurement sampled every kLiveSampleIntervalMs while the chart is shown,
// its trace and chart started anew whenever the measurement starts again (a
// new voltage, the reset button, or the box ticked after it was unticked).

#include "chart_rules.h"
#include "description.h"
#include "live_current_trace.h"

#include <cstdint>

namespace kondrela {

class LiveCurrent {
public:
    // What a sample did, for the front-end to show.
    enum class Sampled {
        idle,       // no measurement: the chart asks for one
        unchanged,  // the measurement's clock has not moved on
        started,    // a new measurement without a point yet: the chart anew
        added,      // a point more (of a new measurement, perhaps): the chart and its readout anew
    };

    // measuring: whether the window measures; seconds and passed: its
    // measurement clock and passed electrons.
    Sampled sample(bool measuring, double seconds, std::int64_t passed);
    // The measurement started again while it was shown.
    void restart();
    // Whether the chart has a readout for the window's measurement as it
    // stands, rather than asking for one (the readout shown again in a new language).
    bool has_readout(bool measuring) const;
    // The chart's status line: its last point with the electrons passed by
    // then, or, without a readout, the request for a measurement.
    Description status(bool measuring) const;

    const LiveCurrentTrace& trace() const { return trace_; }
    const LiveCurrentPlot& plot() const { return plot_; }

private:
    LiveCurrentTrace trace_;
    LiveCurrentPlot plot_;
    bool was_measuring_ = false;
    std::int64_t passed_ = 0;  // at the last point
};

} // namespace kondrela

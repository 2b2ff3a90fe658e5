#pragma once
// What the benchmarks share: the world they run on, and the comparison of two
// benchmarks' medians that decides whether a program passes.

#include "world.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace kondrela::bench {

// A world that has run a while at 40 V with the circuit closed.
inline const World& settled_world()
{
    static const World world = [] {
        World w{};
        w.hop_length = 2;
        place_atoms(w);
        w.random_state = 20240601;
        seed_electrons(w);
        w.voltage = 40;
        w.circuit_closed = 1;
        for (int frame = 0; frame < 300; ++frame)
            simulate_frame(w);
        return w;
    }();
    return world;
}

// Keeps the median of every benchmark while the console shows the usual table.
class MedianKeeper : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const auto& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians_[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }

    // Prints numerator / denominator of the medians; the exit status is 1 when
    // the ratio is above the limit. Without medians (a run without
    // repetitions, or a filter) there is nothing to compare.
    int compare(const char* numerator, const char* denominator, const char* what, double limit) const
    {
        const auto top = medians_.find(numerator);
        const auto bottom = medians_.find(denominator);
        if (top == medians_.end() || bottom == medians_.end()) {
            std::puts("No medians to compare: run both benchmarks with repetitions.");
            return 0;
        }
        const double ratio = top->second / bottom->second;
        std::printf("%s (medians): %.3f (limit %.2f)\n", what, ratio, limit);
        return ratio <= limit ? 0 : 1;
    }

private:
    std::map<std::string, double> medians_;
};

// Runs the benchmarks the command line asks for (all by default) and
// compares two of them: a benchmark program's whole main().
struct Comparison {
    const char* numerator;
    const char* denominator;
    const char* what;
    double limit;
};

inline int run_and_compare(int& argc, char** argv, const Comparison& comparison)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    MedianKeeper reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.compare(comparison.numerator, comparison.denominator, comparison.what, comparison.limit);
}

} // namespace kondrela::bench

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
            {
                medians_[run.run_name.function_name] = run.GetAdjustedRealTime();
                cpu_medians_[run.run_name.function_name] = run.GetAdjustedCPUTime();
            }
        ConsoleReporter::ReportRuns(runs);
    }

    // Prints numerator / denominator of the medians; the exit status is 1 when
    // the ratio is above the limit. Without medians (a run without
    // repetitions, or a filter) there is nothing to compare.
    int compare(const char* numerator, const char* denominator, const char* what, double limit) const
    {
        return compare_in(medians_, numerator, denominator, what, limit);
    }
    // The same of the processor time the benchmark's thread took: on a
    // machine others share, what the wall clock adds is theirs.
    int compare_cpu(const char* numerator, const char* denominator, const char* what, double limit) const
    {
        return compare_in(cpu_medians_, numerator, denominator, what, limit);
    }

private:
    static int compare_in(const std::map<std::string, double>& medians, const char* numerator,
                          const char* denominator, const char* what, double limit)
    {
        const auto top = medians.find(numerator);
        const auto bottom = medians.find(denominator);
        if (top == medians.end() || bottom == medians.end()) {
            std::puts("No medians to compare: run both benchmarks with repetitions.");
            return 0;
        }
        const double ratio = top->second / bottom->second;
        std::printf("%s (medians): %.3f (limit %.2f)\n", what, ratio, limit);
        return ratio <= limit ? 0 : 1;
    }

    std::map<std::string, double> medians_;
    std::map<std::string, double> cpu_medians_;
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

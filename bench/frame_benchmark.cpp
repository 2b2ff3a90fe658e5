// The cost of one simulation frame (atoms placed, thermal hops, motion pass)
// with the hardware extended-precision functions, against the same frame with
// the standard library's long double functions. Prints the ratio of the
// medians at the end and fails when the frame costs more than half the
// library one.

#include "world.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

using kondrela::World;

// A world that has run a while at 40 V with the circuit closed.
const World& settled_world()
{
    static World world = [] {
        World w{};
        w.jitter_step = 2;
        kondrela::place_atoms(w);
        w.rand_seed = 20240601;
        kondrela::seed_electrons(w);
        w.voltage = 40;
        w.circuit_closed = 1;
        for (int frame = 0; frame < 300; ++frame)
            kondrela::simulate_frame(w);
        return w;
    }();
    return world;
}

template <void (*frame)(World&)>
void run_frames(benchmark::State& state)
{
    static World world;
    world = settled_world();
    for (auto _ : state) {
        frame(world);
        benchmark::DoNotOptimize(world.elec_x);
        benchmark::ClobberMemory();
    }
}

void BM_Frame(benchmark::State& state)
{
    run_frames<kondrela::simulate_frame>(state);
}
void BM_FrameWithLibm(benchmark::State& state)
{
    run_frames<kondrela::simulate_frame_with_libm>(state);
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameWithLibm)->Unit(benchmark::kMillisecond);

// Keeps the median of every benchmark while the console shows the usual table.
class MedianKeeper : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> medians;

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const auto& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    MedianKeeper reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto fast = reporter.medians.find("BM_Frame");
    const auto libm = reporter.medians.find("BM_FrameWithLibm");
    if (fast == reporter.medians.end() || libm == reporter.medians.end()) {
        std::puts("Run with --benchmark_repetitions=N (N > 1) to compare the medians.");
        return 0;
    }
    const double ratio = fast->second / libm->second;
    std::printf("frame / frame with library functions (medians): %.3f (limit 0.5)\n", ratio);
    return ratio <= 0.5 ? 0 : 1;
}

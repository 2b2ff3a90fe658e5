// A sweep's pace against the simulation's own: the same 400 frames at 40 V,
// from four start-ups, simulated in one loop, run as a sweep of four
// one-second runs on one worker, and on two. Prints how a worker's frame rate compares with the
// plain loop's (at least 0.9) and how much faster two workers are than one
// (at least 1.8 on two idle cores); fails when either falls short.

#include "bench_support.h"
#include "measurement.h"
#include "pair_force_table.h"
#include "sweep.h"

#include <cstdio>
#include <map>
#include <string>

namespace {

constexpr int kRuns = 4;
constexpr int kFramesPerRun = 100;

kondrela::SweepSettings four_runs_at_40_volts()
{
    kondrela::SweepSettings settings;
    settings.voltages = {40};
    settings.speeds = {1};
    settings.runs = kRuns;
    settings.warmup_seconds = 0;
    settings.measuring_seconds = kFramesPerRun / 100;
    return settings;
}

// The very frames the sweep runs, from the same four start-ups, in a plain
// loop: what is left between the two is the sweep's own cost. (A settled
// world is no fair match: its electrons bunch together, so its pair pushes
// come from fewer lines of the table than a fresh world's do.)
void BM_SimulationFrames(benchmark::State& state)
{
    const kondrela::SweepSettings settings = four_runs_at_40_volts();
    static kondrela::World world;
    for (auto _ : state) {
        for (int run = 0; run < kRuns; ++run) {
            world = kondrela::World{};
            world.hop_length = settings.speeds.front() + 1;
            kondrela::place_atoms(world);
            world.random_state = settings.seed + static_cast<std::uint32_t>(run);
            kondrela::seed_electrons(world);
            kondrela::apply_voltage(world, settings.voltages.front());
            for (int frame = 0; frame < kFramesPerRun; ++frame)
                kondrela::simulate_frame(world);
        }
        benchmark::DoNotOptimize(world.electron_x);
        benchmark::ClobberMemory();
    }
}

void BM_Sweep(benchmark::State& state)
{
    const int workers = static_cast<int>(state.range(0));
    const kondrela::SweepSettings settings = four_runs_at_40_volts();
    for (auto _ : state) {
        const auto rows = kondrela::run_sweep(settings, workers);
        benchmark::DoNotOptimize(rows.data());
    }
}

BENCHMARK(BM_SimulationFrames)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(10);
BENCHMARK(BM_Sweep)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(10);

// Keeps the median wall time of every benchmark beside the usual table.
class Medians : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const auto& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians_[key(run.run_name)] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }

    double of(const std::string& name) const
    {
        const auto found = medians_.find(name);
        return found == medians_.end() ? 0 : found->second;
    }

private:
    // The function and its argument, as in "BM_Sweep/2".
    static std::string key(const benchmark::BenchmarkName& name)
    {
        return name.args.empty() ? name.function_name : name.function_name + "/" + name.args;
    }

    std::map<std::string, double> medians_;
};

// Prints the ratio; false when it is below its floor.
bool check(const char* what, double ratio, double floor)
{
    std::printf("%s (medians): %.3f (at least %.2f)\n", what, ratio, floor);
    return ratio >= floor;
}

} // namespace

int main(int argc, char** argv)
{
    // Neither side should pay for the table's first use.
    kondrela::fill_pair_force_table();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    Medians medians;
    benchmark::RunSpecifiedBenchmarks(&medians);
    benchmark::Shutdown();

    const double frames = medians.of("BM_SimulationFrames");
    const double one = medians.of("BM_Sweep/1");
    const double two = medians.of("BM_Sweep/2");
    if (frames == 0 || one == 0 || two == 0) {
        std::puts("No medians to compare: run all benchmarks with repetitions.");
        return 0;
    }
    // Same frames in each: a worker's frame rate over the loop's is the
    // inverse ratio of their times.
    const bool pace = check("sweep frames per second per worker / simulation frames per second", frames / one, 0.9);
    const bool scaling = check("sweep speed with 2 workers / with 1", one / two, 1.8);
    return pace && scaling ? 0 : 1;
}

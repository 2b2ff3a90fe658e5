// The cost of drawing one frame on the window's field (the white fill, 180
// atoms and 180 electrons) against the cost of simulating one frame, in the
// same run. Drawing must take at most a fifth of the simulation: the program
// exits with status 1 when it takes more.
//
// Runs on Qt's offscreen platform unless another is asked for.

#include "field_drawing.h"
#include "form1.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdio>
#include <map>
#include <string>

namespace {

using kondrela::World;

constexpr double kLimit = 0.2;

// A world that has run a while at 40 V with the circuit closed.
const World& settled_world()
{
    static const World world = [] {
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

void BM_FrameDrawing(benchmark::State& state)
{
    TForm1 form;
    ImageCanvas& field = *form.findChild<ImageCanvas*>(QStringLiteral("Image1"));
    const World& world = settled_world();
    for (auto _ : state) {
        clearField(field);
        drawAtoms(field, world);
        drawElectrons(field, world);
        // What the window does before it shows the frame: the drawing is done.
        benchmark::DoNotOptimize(field.image().constBits());
    }
}

void BM_SimulationFrame(benchmark::State& state)
{
    static World world;
    world = settled_world();
    for (auto _ : state) {
        kondrela::simulate_frame(world);
        benchmark::DoNotOptimize(world.elec_x);
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BM_FrameDrawing)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_SimulationFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5);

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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    MedianKeeper reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto drawing = reporter.medians.find("BM_FrameDrawing");
    const auto simulation = reporter.medians.find("BM_SimulationFrame");
    if (drawing == reporter.medians.end() || simulation == reporter.medians.end())
        return 0;
    const double ratio = drawing->second / simulation->second;
    std::printf("drawing / simulation of a frame (medians): %.3f (limit %.1f)\n", ratio, kLimit);
    return ratio <= kLimit ? 0 : 1;
}

// The cost of drawing one frame on the window's field (the white fill, 180
// atoms and 180 electrons) against the cost of simulating one frame, in the
// same run. Drawing must take at most 0.3 of the simulation: the program exits
// with status 1 when it takes more.
//
// Runs on Qt's offscreen platform unless another is asked for.

#include "bench_support.h"
#include "field_drawing.h"
#include "main_window.h"

#include <benchmark/benchmark.h>

#include <QApplication>

namespace {

using kondrela::World;

constexpr double kLimit = 0.3;

void BM_FrameDrawing(benchmark::State& state)
{
    MainWindow mainWindow;
    ImageCanvas& field = *mainWindow.findChild<ImageCanvas*>(QStringLiteral("field"));
    const World& world = kondrela::bench::settled_world();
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
    world = kondrela::bench::settled_world();
    for (auto _ : state) {
        kondrela::simulate_frame(world);
        benchmark::DoNotOptimize(world.electron_x);
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BM_FrameDrawing)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_SimulationFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return kondrela::bench::run_and_compare(
        argc, argv, {"BM_FrameDrawing", "BM_SimulationFrame", "drawing / simulation of a frame", kLimit});
}

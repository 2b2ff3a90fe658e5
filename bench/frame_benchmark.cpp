// The cost of one simulation frame (atoms placed, thermal hops, motion pass)
// with the hardware extended-precision functions, against the same frame with
// the standard library's long double functions. Prints the ratio of the
// medians at the end and fails when the frame costs more than half the
// library one.

#include "bench_support.h"

namespace {

using kondrela::World;

template <void (*frame)(World&)>
void run_frames(benchmark::State& state)
{
    static World world;
    world = kondrela::bench::settled_world();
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
BENCHMARK(BM_Frame)->Unit(benchmark::kMillisecond)->Repetitions(10);
BENCHMARK(BM_FrameWithLibm)->Unit(benchmark::kMillisecond)->Repetitions(10);

} // namespace

int main(int argc, char** argv)
{
    return kondrela::bench::run_and_compare(
        argc, argv, {"BM_Frame", "BM_FrameWithLibm", "frame / frame with library functions", 0.5});
}

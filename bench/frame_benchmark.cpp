// The cost of one simulation frame (atoms placed, thermal hops, motion pass)
// with the pair pushes taken from the filled table, against the same frame
// with every pair computed on the spot by the standard library's long double
// functions. Prints the ratio of the medians at the end and fails when the
// frame costs more than 0.12 of the direct one.
//
// BM_FrameAfterIdle runs the tabled frame as the window does, one every
// 10 ms with the process idle between: the processor's caches and address
// translations then hold what others ran meanwhile, so a frame costs more
// than back to back (BM_Frame), and that is the figure a window's processor
// share is made of.

#include "bench_support.h"
#include "pair_force_table.h"

#include <chrono>
#include <thread>

namespace {

using kondrela::World;

template <void (*frame)(World&), int idle_ms = 0>
void run_frames(benchmark::State& state)
{
    static World world;
    world = kondrela::bench::settled_world();
    for (auto _ : state) {
        if constexpr (idle_ms > 0) {
            state.PauseTiming();
            std::this_thread::sleep_for(std::chrono::milliseconds(idle_ms));
            state.ResumeTiming();
        }
        frame(world);
        benchmark::DoNotOptimize(world.electron_x);
        benchmark::ClobberMemory();
    }
}

void BM_Frame(benchmark::State& state)
{
    kondrela::fill_pair_force_table();
    run_frames<kondrela::simulate_frame>(state);
}
void BM_FrameWithLibm(benchmark::State& state)
{
    run_frames<kondrela::simulate_frame_with_libm>(state);
}
void BM_FrameAfterIdle(benchmark::State& state)
{
    kondrela::fill_pair_force_table();
    run_frames<kondrela::simulate_frame, 10>(state);
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMillisecond)->Repetitions(10);
BENCHMARK(BM_FrameAfterIdle)->Unit(benchmark::kMillisecond)->Iterations(300)->Repetitions(3);
BENCHMARK(BM_FrameWithLibm)->Unit(benchmark::kMillisecond)->Repetitions(10);

} // namespace

int main(int argc, char** argv)
{
    return kondrela::bench::run_and_compare(
        argc, argv, {"BM_Frame", "BM_FrameWithLibm", "frame with table / frame computed directly", 0.12});
}

// The model's frame as the window runs it against the same frames back to
// back. The window's timer asks the session for what fell due every 10 ms,
// and the process idles between: a frame run alone then finds the pair table
// gone from the processor's caches. The session therefore computes its frames
// ahead in runs (session/frames_ahead.h); this prints what a frame costs
//   - one at a time, a frame and its tick every 10 ms as they fall due
//     (BM_WindowFrameOneAtATime: what the window paid before the runs),
//   - through the time base every 10 ms as the window calls it, with the
//     window's work budget (BM_WindowFrame),
//   - back to back (BM_FramesBackToBack),
// each at 100 V with the measurement ticked, and the ratios to back to back.
// The window's work budget is half its screen's picture interval: a 60 Hz
// screen here.
// Fails when the window's frame takes more than 1.3 times the processor time
// of a frame back to back (the thread's own time: the wall clock's ratio,
// printed too, holds the load of whatever else the machine runs).

#include "bench_support.h"
#include "pair_force_table.h"
#include "session.h"

#include <chrono>
#include <memory>
#include <thread>

namespace {

using kondrela::Session;

std::unique_ptr<Session> measuring_session()
{
    kondrela::fill_pair_force_table();
    auto session = std::make_unique<Session>();
    session->start_up(100, 2, 20240601u);
    session->set_voltage(100);
    session->set_measure_box(true);
    session->advance(3'000'000);  // settled, the first run computed
    return session;
}

void idle_a_frame_interval(benchmark::State& state)
{
    state.PauseTiming();
    std::this_thread::sleep_for(std::chrono::microseconds(kondrela::kFrameMicroseconds));
    state.ResumeTiming();
}

void BM_WindowFrameOneAtATime(benchmark::State& state)
{
    const auto session = measuring_session();
    int frame = 0;
    for (auto _ : state) {
        idle_a_frame_interval(state);
        benchmark::DoNotOptimize(session->frame());
        if (++frame % kondrela::kFramesPerClockTick == 0)
            session->clock_tick();
    }
}

constexpr std::int64_t kSixtyHertz = 16'667;  // microseconds between pictures

void BM_WindowFrame(benchmark::State& state)
{
    const auto session = measuring_session();
    for (auto _ : state) {
        idle_a_frame_interval(state);
        benchmark::DoNotOptimize(
            session->advance(kondrela::kFrameMicroseconds, kondrela::work_budget_for(kSixtyHertz)));
    }
    state.counters["frames"] = static_cast<double>(session->frames_run());
}

void BM_FramesBackToBack(benchmark::State& state)
{
    const auto session = measuring_session();
    for (auto _ : state)
        benchmark::DoNotOptimize(session->frame());
}

// Whole runs of frames: a multiple of the run's length.
constexpr int kWindowFrames = 50 * kondrela::FramesAhead::kRunFrames;
BENCHMARK(BM_WindowFrameOneAtATime)->Unit(benchmark::kMillisecond)->Iterations(kWindowFrames)->Repetitions(3);
BENCHMARK(BM_WindowFrame)->Unit(benchmark::kMillisecond)->Iterations(kWindowFrames)->Repetitions(3);
BENCHMARK(BM_FramesBackToBack)->Unit(benchmark::kMillisecond)->Repetitions(5);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    kondrela::bench::MedianKeeper reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    reporter.compare_cpu("BM_WindowFrameOneAtATime", "BM_FramesBackToBack",
                         "processor time: one frame at a time / back to back", 1e9);
    reporter.compare("BM_WindowFrame", "BM_FramesBackToBack", "wall clock: the window's frame / back to back", 1e9);
    return reporter.compare_cpu("BM_WindowFrame", "BM_FramesBackToBack",
                                "processor time: the window's frame / back to back", 1.3);
}

// Soak: a long run of the simulation at 100 V with the measurement on, as the
// window runs it (the readout step after every frame, a clock tick every tenth
// frame), from a fixed seed. It checks that memory does not grow, that `passed`
// grows steadily and changes by exactly the wrap-arounds, that the clock sums
// its ticks and that the readouts say what the measurement rules give, and it
// prints its figures. Exits with 1 when a check fails.
//
//   soak [FRAMES [SEED]]        defaults: 200000 frames, seed 20261215

#include "measurement.h"
#include "motion.h"
#include "pair_force_table.h"
#include "world.h"

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

using kondrela::Real;
using kondrela::World;

constexpr int kFramesPerTick = 10;
constexpr int kFramesPerBlock = 10'000;  // `passed` must grow in every block
constexpr int kAuditEvery = 100;         // frames taken apart to count wraps
// Memory is measured from the end of the first block on, when every path of
// the run, the block's own check included, has run once.
constexpr int kWarmUpFrames = kFramesPerBlock;
constexpr long kMemorySlackKb = 64;

int failures = 0;

void check(bool holds, const char* what, long long frame)
{
    if (holds)
        return;
    if (++failures <= 10)
        std::fprintf(stderr, "soak: frame %lld: %s\n", frame, what);
}

// --- memory ------------------------------------------------------------------

struct Memory {
    long rss_kb = -1;   // resident now
    long peak_kb = -1;  // highest resident so far
};

long status_field_kb(const std::string& line, const char* name)
{
    return line.rfind(name, 0) == 0 ? std::strtol(line.c_str() + std::char_traits<char>::length(name), nullptr, 10)
                                    : -1;
}

Memory memory_now()
{
    Memory memory;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (const long kb = status_field_kb(line, "VmRSS:"); kb >= 0)
            memory.rss_kb = kb;
        if (const long kb = status_field_kb(line, "VmHWM:"); kb >= 0)
            memory.peak_kb = kb;
    }
    return memory;
}

// --- an independent count of the wrap-arounds --------------------------------

// The same frame taken apart into the motion pass's steps, so that each
// electron can be seen just before the wrap-around: left of -5 it is about to
// count +1, right of 926 it is about to count -1.
std::int64_t frame_counting_wraps(World& world)
{
    kondrela::place_atoms(world);
    kondrela::thermal_hops(world);
    std::int64_t wraps = 0;
    for (int i = 1; i <= kondrela::kElectrons; ++i) {
        kondrela::add_repulsion(world, i);
        kondrela::add_wall_forces(world, i);
        kondrela::apply_drag(world, i);
        kondrela::advance(world, i);
        kondrela::damp(world, i);
        kondrela::reflect_at_side_walls(world, i);
        if (world.electron_x[i] < -5)
            ++wraps;
        else if (world.electron_x[i] > 926)
            --wraps;
        kondrela::wrap_around(world, i);
        kondrela::reflect_at_top_and_bottom(world, i);
        kondrela::scatter_off_atoms(world, i);
    }
    return wraps;
}

bool same_electrons(const World& a, const World& b)
{
    for (int k = 1; k <= kondrela::kElectrons; ++k)
        if (a.electron_x[k] != b.electron_x[k] || a.electron_y[k] != b.electron_y[k] || a.electron_vx[k] != b.electron_vx[k]
            || a.electron_vy[k] != b.electron_vy[k] || a.electron_ax[k] != b.electron_ax[k] || a.electron_ay[k] != b.electron_ay[k])
            return false;
    return a.random_state == b.random_state && a.passed == b.passed;
}

// --- the measurement ---------------------------------------------------------

// What the time readout must show after this many ticks: whole seconds, then
// the separator and the tenths only when they are not 0.
std::string time_text_after(long long ticks)
{
    std::string text = std::to_string(ticks / 10);
    if (ticks % 10 != 0) {
        text += '.';
        text += std::to_string(ticks % 10);
    }
    return text;
}

std::string expected_rate_text(const World& world)
{
    if (world.elapsed == 0)
        return std::to_string(world.passed);
    return std::to_string(kondrela::truncate(static_cast<Real>(world.passed) / static_cast<Real>(world.elapsed)));
}

struct Clock {
    long long ticks = 0;
    double summed = 0;  // 0.1 added in extended precision, stored as a double

    void tick()
    {
        ++ticks;
        summed = static_cast<double>(static_cast<Real>(summed) + 0.1L);
    }
};

void check_readouts(const World& world, const Clock& clock, long long frame)
{
    check(world.circuit_closed == 1, "the ticked box keeps the circuit closed", frame);
    check(world.elapsed == clock.summed, "elapsed is the sum of the ticks", frame);
    const kondrela::Readouts texts = kondrela::readouts(world, ".");
    check(texts.passed == std::to_string(world.passed), "passed readout", frame);
    check(texts.rate == expected_rate_text(world), "rate readout is trunc(passed / elapsed)", frame);
    check(texts.time == time_text_after(clock.ticks), "time readout shows the ticks counted", frame);
}

// --- the run -----------------------------------------------------------------

struct Figures {
    double simulation_seconds = 0;      // wall clock
    double simulation_cpu_seconds = 0;  // this thread's processor time
    std::int64_t fewest_in_block = INT64_MAX;
    std::int64_t most_in_block = INT64_MIN;
    std::int64_t audited_wraps = 0;
    long long audited_frames = 0;
    Memory warm;
    Memory middle;
    Memory end;
};

// As the window starts: the start-up lattice, then electrons seeded from a
// fixed seed in place of the clock; the voltage moved to 100 and the box ticked.
void start(World& world, std::uint32_t seed)
{
    world = World{};
    world.hop_length = 2;
    world.running = true;
    kondrela::place_atoms(world);
    world.random_state = seed;
    kondrela::seed_electrons(world);
    kondrela::apply_voltage(world, 100);
}

double thread_cpu_seconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Other programs on the machine take wall-clock time from the run, so the
// processor time is kept as well.
void timed_frame(World& world, Figures& figures)
{
    const auto before = std::chrono::steady_clock::now();
    const double cpu_before = thread_cpu_seconds();
    kondrela::simulate_frame(world);
    figures.simulation_cpu_seconds += thread_cpu_seconds() - cpu_before;
    figures.simulation_seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count();
}

// Runs the shadow frame on a copy first, then the real one, and compares.
void audited_frame(World& world, World& shadow, Figures& figures, long long frame)
{
    shadow = world;
    const std::int64_t wraps = frame_counting_wraps(shadow);
    const std::int64_t passed_before = world.passed;
    timed_frame(world, figures);
    check(same_electrons(world, shadow), "the frame equals its steps taken one by one", frame);
    check(world.passed - passed_before == wraps, "passed changes by exactly the wrap-arounds", frame);
    figures.audited_wraps += wraps;
    ++figures.audited_frames;
}

void close_block(std::int64_t& passed_at_block_start, const World& world, Figures& figures, long long frame)
{
    const std::int64_t grown = world.passed - passed_at_block_start;
    check(grown > 0, "passed grows in every block of frames at 100 V", frame);
    figures.fewest_in_block = std::min(figures.fewest_in_block, grown);
    figures.most_in_block = std::max(figures.most_in_block, grown);
    passed_at_block_start = world.passed;
}

void sample_memory(long long frame, long long frames, Figures& figures)
{
    if (frame == kWarmUpFrames)
        figures.warm = memory_now();
    if (frame == frames / 2)
        figures.middle = memory_now();
    if (frame == frames)
        figures.end = memory_now();
}

Figures run(World& world, World& shadow, long long frames, std::uint32_t seed)
{
    Figures figures;
    Clock clock;
    // Reading the status file allocates its buffers; a first reading here
    // keeps them from showing up as growth between the samples. The table of
    // pair pushes grows as offsets are first met, up to its fixed size; it is
    // filled here so that its pages do not pass for growth either.
    kondrela::fill_pair_force_table();
    memory_now();
    start(world, seed);
    std::int64_t passed_at_block_start = 0;
    for (long long frame = 1; frame <= frames; ++frame) {
        if (frame % kAuditEvery == 0)
            audited_frame(world, shadow, figures, frame);
        else
            timed_frame(world, figures);
        check(kondrela::readout_step(world, true), "the ticked box asks for the readouts", frame);
        check_readouts(world, clock, frame);
        if (frame % kFramesPerBlock == 0)
            close_block(passed_at_block_start, world, figures, frame);
        if (frame % kFramesPerTick == 0) {
            kondrela::clock_tick(world);
            clock.tick();
        }
        sample_memory(frame, frames, figures);
    }
    return figures;
}

void check_memory(const Figures& figures, long long frames)
{
    const bool sampled = figures.warm.rss_kb > 0 && figures.end.rss_kb > 0;
    check(sampled, "memory sampled from /proc/self/status", frames);
    check(figures.end.rss_kb <= figures.warm.rss_kb + kMemorySlackKb, "resident memory did not grow", frames);
    check(figures.end.peak_kb <= figures.warm.peak_kb + kMemorySlackKb, "peak memory did not grow", frames);
}

void report(const World& world, const Figures& figures, long long frames, std::uint32_t seed)
{
    const kondrela::Readouts texts = kondrela::readouts(world, ".");
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("soak: %lld frames at %d V, measuring, seed %u, a clock tick every %d frames\n", frames,
                world.voltage, seed, kFramesPerTick);
    std::printf("memory (kB)      VmRSS   VmHWM\n");
    std::printf("  frame %-7d %7ld %7ld\n", kWarmUpFrames, figures.warm.rss_kb, figures.warm.peak_kb);
    std::printf("  frame %-7lld %7ld %7ld\n", frames / 2, figures.middle.rss_kb, figures.middle.peak_kb);
    std::printf("  frame %-7lld %7ld %7ld\n", frames, figures.end.rss_kb, figures.end.peak_kb);
    std::printf("  getrusage peak  %ld kB\n", usage.ru_maxrss);
    std::printf("passed %lld, elapsed %.17g s; readouts: passed \"%s\", rate \"%s\", time \"%s\"\n",
                static_cast<long long>(world.passed), world.elapsed, texts.passed.c_str(), texts.rate.c_str(),
                texts.time.c_str());
    std::printf("passed per %d frames: fewest %lld, most %lld\n", kFramesPerBlock,
                static_cast<long long>(figures.fewest_in_block), static_cast<long long>(figures.most_in_block));
    std::printf("audited %lld frames: %lld wrap-arounds counted step by step, all matching passed\n",
                figures.audited_frames, static_cast<long long>(figures.audited_wraps));
    std::printf("simulation alone: %.1f s wall, %.0f frames/s (%.3f ms a frame); %.1f s processor, %.0f frames/s\n",
                figures.simulation_seconds, static_cast<double>(frames) / figures.simulation_seconds,
                1000 * figures.simulation_seconds / static_cast<double>(frames), figures.simulation_cpu_seconds,
                static_cast<double>(frames) / figures.simulation_cpu_seconds);
}

} // namespace

int main(int argc, char** argv)
{
    const long long frames = argc > 1 ? std::atoll(argv[1]) : 200'000;
    const auto seed = static_cast<std::uint32_t>(argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 20261215);
    if (frames < 2 * kFramesPerBlock) {
        std::fprintf(stderr, "soak: at least %d frames\n", 2 * kFramesPerBlock);
        return 2;
    }
    // Two worlds of fixed size for the whole run; nothing else is kept.
    static World world;
    static World shadow;
    const Figures figures = run(world, shadow, frames, seed);
    check_memory(figures, frames);
    report(world, figures, frames, seed);
    if (failures > 0) {
        std::printf("soak: FAILED (%d checks)\n", failures);
        return 1;
    }
    std::printf("soak: all checks held\n");
    return 0;
}

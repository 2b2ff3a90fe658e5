#pragma once
// One measurement of the current without a window: the window's start-up with
// a chosen seed, a voltage and a speed, a warm-up, then a measured stretch at
// the nominal pace of 100 frames and 10 clock ticks a second.

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>

namespace kondrela {

class Session;

struct RunSettings {
    std::int32_t voltage = 0;            // 0..100 V, applied as the voltage bar applies it
    std::int32_t speed = 1;              // 1..5, the speed bar's setting (hop length speed + 1)
    std::int32_t warmup_seconds = 2;     // frames run before the measurement is reset
    std::int32_t measuring_seconds = 20; // frames run after the reset
    std::uint32_t seed = 1;              // the random source after the start-up lattice
};

struct RunResult {
    std::int64_t passed = 0;           // net electrons through the field
    double seconds = 0;                // the measurement clock at the end
    double electrons_per_second = 0;   // passed / seconds, not truncated
};

// Exactly what the window does from start-up with the measurement ticked, its
// time base advanced one frame interval at a time (so the clock ticks after
// every tenth frame) and the reset button pressed once the warm-up is over. Returns nothing when *cancel becomes true, which is looked
// at before every frame. Every finished frame adds one to *frames_done, which
// others may read while the run goes on (a progress count).
std::optional<RunResult> run_headless(const RunSettings& settings,
                                      const std::atomic<bool>* cancel = nullptr,
                                      std::atomic<std::uint64_t>* frames_done = nullptr);

// The frames of a whole run: warm-up and measuring time at 100 frames a second.
std::int64_t frames_of_run(const RunSettings& settings);

// The same run taken a few frames at a time, for a caller that must come up
// for air between them (a web worker reporting its progress). run_headless()
// is this run from start to end.
class HeadlessRun {
public:
    explicit HeadlessRun(const RunSettings& settings);
    ~HeadlessRun();
    HeadlessRun(const HeadlessRun&) = delete;
    HeadlessRun& operator=(const HeadlessRun&) = delete;

    // Runs up to `frames` more frames, fewer when the run ends first;
    // returns how many it ran.
    std::int64_t run_frames(std::int64_t frames);
    bool finished() const;
    std::int64_t frames_run() const;
    std::int64_t total_frames() const;
    // The measurement as it stands; the run's result once finished().
    RunResult result() const;

private:
    RunSettings settings_;
    std::unique_ptr<Session> session_;  // a world is large: on the heap
    std::int64_t frames_run_ = 0;
};

namespace detail {
// The run with two cancel flags, either of which stops it (nullptr: none).
std::optional<RunResult> run_headless(const RunSettings& settings,
                                      const std::atomic<bool>* cancel,
                                      const std::atomic<bool>* also_cancel,
                                      std::atomic<std::uint64_t>* frames_done);
} // namespace detail

} // namespace kondrela

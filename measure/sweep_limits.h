#pragma once
// What a sweep may be asked for: the lowest and highest voltage, speed, number
// of runs, warm-up, measuring time and seed. The sweep tool takes the whole
// range; the measuring window keeps to narrower ones where it says why.

#include "sweep_plan.h"

#include <cstdint>
#include <limits>

namespace kondrela {

// The workers of the measuring window's sweep on a computer with `cores`
// (0 when it does not say): one per core but one, which the window's
// animation keeps; at least one.
constexpr int window_sweep_workers(int cores)
{
    return cores > 2 ? cores - 1 : 1;
}

struct Limits {
    std::int64_t lowest = 0;
    std::int64_t highest = 0;

    constexpr bool contains(const Limits& other) const
    {
        return lowest <= other.lowest && other.highest <= highest;
    }
};

struct SweepLimits {
    Limits voltage;            // V
    Limits speed;              // the speed setting of the thermal motion
    Limits runs;               // per setting
    Limits warmup_seconds;
    Limits measuring_seconds;
    Limits seed;               // of run 0
};

// The sweep tool's: everything the model and the sweep take.
inline constexpr SweepLimits kSweepLimits{
    .voltage = {0, 100},
    .speed = {1, 5},
    .runs = {1, 1000},
    .warmup_seconds = {0, 3600},
    .measuring_seconds = {1, 3600},
    .seed = {0, std::numeric_limits<std::uint32_t>::max()},
};

// The measuring window's.
inline constexpr SweepLimits kWindowSweepLimits{
    .voltage = kSweepLimits.voltage,
    .speed = kSweepLimits.speed,
    // The window's sweep leaves a core to the animation, which keeps its
    // pace; so the window takes sweeps short enough to wait for beside it,
    // and longer ones are the tool's.
    .runs = {1, 100},
    .warmup_seconds = {0, 600},
    .measuring_seconds = kSweepLimits.measuring_seconds,
    // The window's field is a spin box, which holds an int: its seeds stop
    // at 2^31 - 1.
    .seed = {0, std::numeric_limits<std::int32_t>::max()},
};

namespace detail {

template <class Number>
constexpr Limits whole_range()
{
    return {std::numeric_limits<Number>::min(), std::numeric_limits<Number>::max()};
}

} // namespace detail

// Every limit fits the settings of a sweep, and the window asks for nothing
// the sweep would refuse.
static_assert(detail::whole_range<decltype(SweepSettings::voltages)::value_type>().contains(kSweepLimits.voltage));
static_assert(detail::whole_range<decltype(SweepSettings::speeds)::value_type>().contains(kSweepLimits.speed));
static_assert(detail::whole_range<decltype(SweepSettings::runs)>().contains(kSweepLimits.runs));
static_assert(detail::whole_range<decltype(SweepSettings::warmup_seconds)>().contains(kSweepLimits.warmup_seconds));
static_assert(detail::whole_range<decltype(SweepSettings::measuring_seconds)>().contains(kSweepLimits.measuring_seconds));
static_assert(detail::whole_range<decltype(SweepSettings::seed)>().contains(kSweepLimits.seed));
static_assert(kSweepLimits.runs.lowest >= 1 && kSweepLimits.measuring_seconds.lowest >= 1);
static_assert(kSweepLimits.voltage.contains(kWindowSweepLimits.voltage)
              && kSweepLimits.speed.contains(kWindowSweepLimits.speed)
              && kSweepLimits.runs.contains(kWindowSweepLimits.runs)
              && kSweepLimits.warmup_seconds.contains(kWindowSweepLimits.warmup_seconds)
              && kSweepLimits.measuring_seconds.contains(kWindowSweepLimits.measuring_seconds)
              && kSweepLimits.seed.contains(kWindowSweepLimits.seed));

} // namespace kondrela

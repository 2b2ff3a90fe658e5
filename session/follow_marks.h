#pragma once
// How the followed electron is marked on the field, in field pixels, so that
// every front-end draws the very same pixels: its trail as a thin black line
// (joined points only, so no line runs across the field where the electron
// wrapped), then a black ring around a yellow disc where it stands, a mark
// told apart from the red electrons by brightness as well as by hue.
// Nothing is marked while no electron is followed.

#include "follow.h"

#include <array>
#include <cstdint>

namespace kondrela {

constexpr std::uint32_t kTrailRgb = 0x000000;
constexpr std::uint32_t kFollowedRingRgb = 0x000000;
constexpr std::uint32_t kFollowedRgb = 0xffdc00;
constexpr std::int32_t kFollowedRingRadius = 9;
constexpr std::int32_t kFollowedRadius = 6;

// A row of pixels [x, x + width) on row y.
struct MarkSpan {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::uint32_t rgb = 0;
};

struct FollowMarks {
    // The trail's lines end at its points; a trail this many pixels long
    // (far beyond 10 s at the highest voltage) is cut at its oldest end.
    static constexpr int kMostTrailPixels = 32768;
    static constexpr int kMostSpans = 2 * (2 * kFollowedRingRadius + 1);

    std::array<std::int32_t, 2 * kMostTrailPixels> trail{};  // x, y pairs
    int trail_pixels = 0;
    std::array<MarkSpan, kMostSpans> spans{};  // drawn in order, over the trail
    int span_count = 0;
};

// Fills `marks` for the electron followed; both counts are 0 for none.
void mark_followed(const ElectronFollow& follow, FollowMarks& marks);

} // namespace kondrela

#include "follow_marks.h"

#include <cstdlib>

namespace kondrela {

namespace {

// The line's pixels from `from` to `to`, the end point left out, as the
// next line starts there (Bresenham's rule).
void add_line(FollowMarks& marks, TrailPoint from, TrailPoint to)
{
    const std::int32_t dx = std::abs(to.x - from.x);
    const std::int32_t dy = -std::abs(to.y - from.y);
    const std::int32_t step_x = from.x < to.x ? 1 : -1;
    const std::int32_t step_y = from.y < to.y ? 1 : -1;
    std::int32_t error = dx + dy;
    std::int32_t x = from.x;
    std::int32_t y = from.y;
    while ((x != to.x || y != to.y) && marks.trail_pixels < FollowMarks::kMostTrailPixels) {
        const auto at = static_cast<std::size_t>(2 * marks.trail_pixels);
        marks.trail[at] = x;
        marks.trail[at + 1] = y;
        ++marks.trail_pixels;
        const std::int32_t twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += step_x;
        }
        if (twice <= dx) {
            error += dx;
            y += step_y;
        }
    }
}

// A disc as rows: the pixels whose centres lie within the radius.
void add_disc(FollowMarks& marks, std::int32_t x, std::int32_t y, std::int32_t radius, std::uint32_t rgb)
{
    for (std::int32_t row = -radius; row <= radius; ++row) {
        std::int32_t half = 0;
        while ((half + 1) * (half + 1) + row * row <= radius * radius)
            ++half;
        marks.spans[static_cast<std::size_t>(marks.span_count++)] = {x - half, y + row, 2 * half + 1, rgb};
    }
}

} // namespace

void mark_followed(const ElectronFollow& follow, FollowMarks& marks)
{
    marks.trail_pixels = 0;
    marks.span_count = 0;
    const int size = follow.trail_size();
    if (size == 0)
        return;
    // Newest first, so a cut trail loses its oldest end.
    for (int k = size - 1; k > 0; --k) {
        const TrailPoint point = follow.trail_point(k);
        if (point.joined)
            add_line(marks, point, follow.trail_point(k - 1));
    }
    const TrailPoint here = follow.trail_point(size - 1);
    add_disc(marks, here.x, here.y, kFollowedRingRadius, kFollowedRingRgb);
    add_disc(marks, here.x, here.y, kFollowedRadius, kFollowedRgb);
}

} // namespace kondrela

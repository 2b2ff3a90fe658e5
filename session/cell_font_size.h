#pragma once
// A font chosen by the height of its character cell, ascent and descent
// together, the way texts are set by cell height on both front-ends: the
// largest pixel size whose cell is no taller.

#include <concepts>
#include <cstdint>
#include <limits>
#include <span>

namespace kondrela {

// cell_height_at(pixels) measures the face's cell at a pixel size. The cell
// grows with the pixel size but not in step with it, so the search runs
// downwards from the height itself, which is always too large; a height that
// no size above 1 fits gets size 1.
template <std::invocable<int> CellHeightAt>
int pixel_size_for_cell(int cell_height, CellHeightAt cell_height_at)
{
    for (int pixels = cell_height; pixels > 1; --pixels)
        if (cell_height_at(pixels) <= cell_height)
            return pixels;
    return 1;
}

// The same over cells measured in advance: cells[pixels] for the pixel sizes
// the span holds; a size beyond it counts as too tall.
inline int pixel_size_for_cell(int cell_height, std::span<const std::int32_t> cells)
{
    return pixel_size_for_cell(cell_height, [cells](int pixels) {
        const auto index = static_cast<std::size_t>(pixels);
        return index < cells.size() ? cells[index] : std::numeric_limits<std::int32_t>::max();
    });
}

} // namespace kondrela

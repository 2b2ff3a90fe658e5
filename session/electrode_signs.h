#pragma once
// Where the two electrode panels beside the field put their edge lines and
// signs. Both front-ends draw from this: white panels, each with a black line
// one pixel wide down the column that meets the field, and from 1 V up nine
// rows of green bold signs, "-" on the negative panel right of the field and
// "+" on the positive one left of it, one size step larger every 8 V.

#include <array>
#include <cstdint>

namespace kondrela {

// 1 from 1 to 7 V, 2 from 8 to 15 V, ... 13 from 96 V up.
constexpr std::int32_t sign_scale_for(std::int32_t voltage) { return voltage / 8 + 1; }

// The character cell of a sign, ascent and descent together: it grows by 3
// pixels a step, so from 64 V up neighbouring cells overlap and each lower
// sign's white cell covers the strip of the one above it.
constexpr int sign_cell_height(std::int32_t sign_scale) { return 3 * sign_scale + 30; }

// The tallest cell any voltage asks for: a front-end that measures its face
// in advance measures it up to this height.
inline constexpr int kLargestSignCell = sign_cell_height(sign_scale_for(100));

inline constexpr int kSignRows = 9;
inline constexpr std::uint32_t kElectrodePanelRgb = 0xffffff;
inline constexpr std::uint32_t kEdgeLineRgb = 0x000000;
inline constexpr std::uint32_t kSignRgb = 0x008000;

struct ElectrodePanel {
    int edge_column = 0;  // the line where the panel meets the field, full height
    char sign = ' ';
    int sign_left = 0;    // every sign cell's left edge
};

struct ElectrodeSigns {
    bool shown = false;   // no signs at 0 V, whatever the scale
    int cell_height = 0;
    std::array<int, kSignRows> row_tops{};  // each row's cell top, the same on both panels
    ElectrodePanel negative;
    ElectrodePanel positive;
};

ElectrodeSigns electrode_signs(bool shown, std::int32_t sign_scale);

} // namespace kondrela

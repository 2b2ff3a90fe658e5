#include "electrode_signs.h"

namespace kondrela {

ElectrodeSigns electrode_signs(bool shown, std::int32_t sign_scale)
{
    ElectrodeSigns signs;
    signs.shown = shown;
    signs.cell_height = sign_cell_height(sign_scale);
    // Rows 55 pixels apart; a larger sign moves up by its scale.
    for (int row = 0; row < kSignRows; ++row)
        signs.row_tops[static_cast<std::size_t>(row)] = 55 * (row + 1) - sign_scale - 40;
    // The "-" moves left by half a step per scale, the wider "+" by a whole one.
    signs.negative = {0, '-', 20 - sign_scale / 2};
    signs.positive = {48, '+', 20 - sign_scale};
    return signs;
}

} // namespace kondrela

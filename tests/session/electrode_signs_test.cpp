// The electrode panels' geometry both front-ends draw from, the cell font
// rule, and the block the web page reads them from.

#include "cell_font_size.h"
#include "electrode_signs.h"
#include "session_api.h"
#include "world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace kondrela {
namespace {

TEST(ElectrodeSigns, SizeAndPlaceFollowTheVoltage)
{
    struct Case {
        std::int32_t voltage;
        std::int32_t scale;
        int cell_height;
        int minus_left;
        int plus_left;
        int first_top;
    };
    for (const Case c : {Case{1, 1, 33, 20, 19, 14}, Case{7, 1, 33, 20, 19, 14}, Case{8, 2, 36, 19, 18, 13},
                         Case{63, 8, 54, 16, 12, 7}, Case{64, 9, 57, 16, 11, 6}, Case{100, 13, 69, 14, 7, 2}}) {
        SCOPED_TRACE(testing::Message() << c.voltage << " V");
        ASSERT_EQ(sign_scale_for(c.voltage), c.scale);
        const ElectrodeSigns signs = electrode_signs(true, c.scale);
        EXPECT_TRUE(signs.shown);
        EXPECT_EQ(signs.cell_height, c.cell_height);
        EXPECT_EQ(signs.negative.sign, '-');
        EXPECT_EQ(signs.negative.sign_left, c.minus_left);
        EXPECT_EQ(signs.positive.sign, '+');
        EXPECT_EQ(signs.positive.sign_left, c.plus_left);
        // Nine rows 55 pixels apart; the lowest cell ends inside the panel.
        for (int row = 0; row < kSignRows; ++row)
            EXPECT_EQ(signs.row_tops[static_cast<std::size_t>(row)], c.first_top + 55 * row) << "row " << row;
        EXPECT_LE(signs.row_tops.back() + signs.cell_height, kFieldHeight);
        // From 64 V up the cells are taller than the rows' pitch.
        EXPECT_EQ(signs.cell_height > 55, c.voltage >= 64);
    }
}

TEST(ElectrodeSigns, EdgeLinesMeetTheFieldWhetherSignsShowOrNot)
{
    for (const bool shown : {false, true}) {
        const ElectrodeSigns signs = electrode_signs(shown, 3);
        EXPECT_EQ(signs.shown, shown);
        EXPECT_EQ(signs.negative.edge_column, 0) << "the negative panel lies right of the field";
        EXPECT_EQ(signs.positive.edge_column, 48) << "the positive panel lies left of it";
    }
    EXPECT_EQ(kLargestSignCell, electrode_signs(true, sign_scale_for(100)).cell_height);
}

TEST(CellFontSize, IsTheLargestWhoseCellFitsTheHeight)
{
    // A face whose cell grows unevenly: 8/7 of the size, rounded up, with a
    // dip at 30 that lets that size fit a cell of 33 but not 32.
    std::vector<std::int32_t> cells(71);
    for (std::size_t pixels = 0; pixels < cells.size(); ++pixels)
        cells[pixels] = static_cast<std::int32_t>((8 * pixels + 6) / 7);
    cells[30] = 33;
    struct Case {
        int cell_height;
        int pixels;
    };
    for (const Case c : {Case{33, 30}, Case{32, 28}, Case{36, 31}, Case{69, 60}, Case{2, 1}, Case{1, 1}}) {
        SCOPED_TRACE(c.cell_height);
        EXPECT_EQ(pixel_size_for_cell(c.cell_height, cells), c.pixels);
        EXPECT_EQ(pixel_size_for_cell(c.cell_height, [&cells](int pixels) { return cells[static_cast<std::size_t>(pixels)]; }),
                  c.pixels);
    }
    EXPECT_EQ(pixel_size_for_cell(40, std::span<const std::int32_t>(cells).first(10)), 9)
        << "sizes beyond the cells measured count as too tall";
    EXPECT_EQ(pixel_size_for_cell(40, std::vector<std::int32_t>(41, 99)), 1) << "nothing fits: size 1";
}

TEST(ElectrodePanelsExport, HandsThePageTheSessionsSignsAndItsFontSize)
{
    kondrela_new_session();
    kondrela_start_up(0, 1, 4);
    KondrelaElectrodePanels* panels = kondrela_electrode_panels();
    EXPECT_EQ(panels->shown, 0);
    EXPECT_EQ(panels->negative_edge_column, 0);
    EXPECT_EQ(panels->positive_edge_column, 48);

    // The page measures its face once into the block, which stays put.
    ASSERT_EQ(panels->largest_cell, kLargestSignCell);
    for (int pixels = 1; pixels <= panels->largest_cell; ++pixels)
        panels->face_cells[pixels] = pixels + pixels / 8;

    kondrela_set_voltage(100);
    ASSERT_EQ(kondrela_electrode_panels(), panels);
    EXPECT_EQ(panels->shown, 1);
    EXPECT_EQ(panels->cell_height, 69);
    EXPECT_EQ(panels->font_pixels, 62) << "62 + 7 = 69";
    EXPECT_EQ(panels->negative_sign, '-');
    EXPECT_EQ(panels->negative_sign_left, 14);
    EXPECT_EQ(panels->positive_sign, '+');
    EXPECT_EQ(panels->positive_sign_left, 7);
    ASSERT_EQ(panels->rows, kSignRows);
    EXPECT_EQ(panels->row_tops[0], 2);
    EXPECT_EQ(panels->row_tops[8], 442);
    EXPECT_EQ(panels->panel_rgb, 0xffffff);
    EXPECT_EQ(panels->edge_rgb, 0x000000);
    EXPECT_EQ(panels->sign_rgb, 0x008000);

    kondrela_set_voltage(0);
    kondrela_electrode_panels();
    EXPECT_EQ(panels->shown, 0) << "0 V: no signs";
    kondrela_new_session();
}

} // namespace
} // namespace kondrela

// The table of pair pushes against the direct computation, bit for bit, for
// every offset it covers and beyond.

#include "pair_force_table.h"
#include "world_bits.h"

#include <gtest/gtest.h>

#include <array>
#include <thread>
#include <vector>

namespace kondrela {
namespace {

using testing::same_bits;

::testing::AssertionResult same_push(std::int32_t dx, std::int32_t dy, bool self = false)
{
    const ForceComponents looked_up = tabled_pair_force(dx, dy);
    const PairForce direct = pair_force<LibmFunctions>(dx, dy, self);
    if (same_bits(looked_up.fx, direct.fx) && same_bits(looked_up.fy, direct.fy))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "offset (" << dx << ", " << dy << ")" << (self ? ", self" : "")
                                         << ": table " << static_cast<double>(looked_up.fx) << ", "
                                         << static_cast<double>(looked_up.fy) << "; direct "
                                         << static_cast<double>(direct.fx) << ", " << static_cast<double>(direct.fy);
}

// Every signed offset within the table's reach: on a cold table the first of
// the four signs of an entry fills it and the other three read it; after a
// full fill all four read it. Zero components must keep the sign the direct
// computation gives them (fx of (0, -5) is +0, not -0).
class EveryOffset : public ::testing::TestWithParam<bool> {};

TEST_P(EveryOffset, GivesTheDirectPushBitForBit)
{
    if (GetParam())
        fill_pair_force_table();
    for (std::int32_t dx = -kTableReachX; dx <= kTableReachX; ++dx)
        for (std::int32_t dy = -kTableReachY; dy <= kTableReachY; ++dy)
            ASSERT_TRUE(same_push(dx, dy));
    EXPECT_TRUE(same_push(0, 0, true)) << "the self pair";
}

INSTANTIATE_TEST_SUITE_P(Table, EveryOffset, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& param_info) { return param_info.param ? "Filled" : "Cold"; });

// All partners of an electron at once, as the module's pass reads them:
// every signed offset within reach and some beyond, 180 to a call, the ones
// beyond and the same entry twice among those within.
class EveryOffsetGathered : public ::testing::TestWithParam<bool> {};

TEST_P(EveryOffsetGathered, GivesTheDirectPushBitForBit)
{
    if (GetParam())
        fill_pair_force_table();
    constexpr int kPartners = 180;
    // The four signs of one entry first, so that on a cold table all four
    // find it empty within one call.
    std::vector<std::array<std::int32_t, 2>> offsets = {{5, 7}, {-5, 7}, {5, -7}, {-5, -7}};
    for (std::int32_t dy = -kTableReachY - 1; dy <= kTableReachY + 1; ++dy)
        for (std::int32_t dx = -kTableReachX - 2; dx <= kTableReachX + 2; ++dx)
            offsets.push_back({dx, dy});
    offsets.push_back({40000, -30000});
    offsets.push_back({-46340, 46340});
    // The last call is filled up with offsets from the start.
    for (std::size_t k = 0; offsets.size() % kPartners != 0; ++k)
        offsets.push_back(offsets[k]);
    // The electron sits at (x, y); partner j at (x - dx, y - dy).
    const std::int32_t x = 300;
    const std::int32_t y = -200;
    for (std::size_t first = 0; first < offsets.size(); first += kPartners) {
        std::int32_t partner_x[kPartners + 1] = {};
        std::int32_t partner_y[kPartners + 1] = {};
        for (int j = 1; j <= kPartners; ++j) {
            const auto& offset = offsets[first + static_cast<std::size_t>(j - 1)];
            partner_x[j] = x - offset[0];
            partner_y[j] = y - offset[1];
        }
        ForceComponents pushes[kPartners + 1];
        tabled_pair_forces<kPartners>(x, y, partner_x, partner_y, pushes);
        for (int j = 1; j <= kPartners; ++j) {
            const std::int32_t dx = x - partner_x[j];
            const std::int32_t dy = y - partner_y[j];
            const PairForce direct = pair_force<LibmFunctions>(dx, dy, false);
            ASSERT_TRUE(same_bits(pushes[j].fx, direct.fx) && same_bits(pushes[j].fy, direct.fy))
                << "offset (" << dx << ", " << dy << ")";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, EveryOffsetGathered, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& param_info) { return param_info.param ? "Filled" : "Cold"; });

TEST(PairForceTable, OffsetsBeyondItsReachAreComputedDirectly)
{
    const std::int32_t x = kTableReachX;
    const std::int32_t y = kTableReachY;
    const std::int32_t offsets[][2] = {
        {x + 1, 0}, {-x - 1, 0}, {0, y + 1}, {0, -y - 1}, {x + 1, y}, {-x - 1, -y}, {x, y + 1},
        {-x, -y - 1}, {x + 1, y + 1}, {-5000, 3}, {3, -4000}, {40000, -30000}, {-46340, 46340},
    };
    for (const auto& offset : offsets)
        EXPECT_TRUE(same_push(offset[0], offset[1]));
}

// Threads meeting on a cold table claim, write and read entries at the same
// time; each must see only whole, exact entries.
TEST(PairForceTable, ThreadsFillingItAtOnceSeeExactPushes)
{
    constexpr int kThreads = 4;
    std::vector<std::thread> threads;
    std::vector<int> wrong(kThreads, 0);
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &wrong] {
            // The threads walk the same rows in different orders, so they
            // keep running into each other's entries.
            for (std::int32_t row = 0; row <= 80; ++row) {
                const std::int32_t dy = (t % 2 == 0 ? row : 80 - row) * (t < 2 ? 1 : -1);
                for (std::int32_t dx = -kTableReachX; dx <= kTableReachX; dx += 7)
                    if (!same_push(t < 2 ? dx : -dx, dy))
                        ++wrong[static_cast<std::size_t>(t)];
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    for (int t = 0; t < kThreads; ++t)
        EXPECT_EQ(wrong[static_cast<std::size_t>(t)], 0) << "thread " << t;
}

TEST(PairForceTable, FitsInSixteenMegabytes)
{
    EXPECT_LE(pair_force_table_bytes(), 16u << 20);
}

} // namespace
} // namespace kondrela

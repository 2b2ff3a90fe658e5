#include "repulsion.h"
#include "worlds.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kondrela {
namespace {

constexpr Real strength = 56250000;

// Units in the last place between two extended reals of the same magnitude.
Real ulps_apart(Real a, Real b)
{
    const Real unit = std::nextafter(std::fabs(b), Real(INFINITY)) - std::fabs(b);
    return std::fabs(a - b) / unit;
}

struct PairCase {
    const char* what;
    int dx;
    int dy;
    Real fx;
    Real fy;
};

TEST(PairForce, Examples)
{
    const PairCase cases[] = {
        {"partner straight above pushes down", 0, 10, 0, strength / 99.1L},
        {"3-4-5 below right", 3, 4, strength / 24.1L * 3 / 5, strength / 24.1L * 4 / 5},
        {"3-4-5 above right", 3, -4, strength / 24.1L * 3 / 5, -strength / 24.1L * 4 / 5},
        {"one pixel below", 0, -1, 0, -strength / 0.1L},
        {"one pixel above", 0, 1, 0, strength / 0.1L},
        {"same row, three apart", 3, 0, 0, 0},
        {"same row, one apart", -1, 0, 0, 0},
        {"same place", 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const PairForce pair = pair_force<LibmFunctions>(c.dx, c.dy, false);
        EXPECT_LE(ulps_apart(pair.fx, c.fx), 4) << c.what << ": fx " << static_cast<double>(pair.fx);
        EXPECT_LE(ulps_apart(pair.fy, c.fy), 4) << c.what << ": fy " << static_cast<double>(pair.fy);
    }
}

TEST(PairForce, SelfAndSamePlaceExertNothing)
{
    for (const bool self : {true, false}) {
        const PairForce pair = pair_force<LibmFunctions>(0, 0, self);
        EXPECT_EQ(pair.dist, 0);
        EXPECT_EQ(pair.force, 0);
        EXPECT_EQ(pair.fx, 0);
        EXPECT_EQ(pair.fy, 0);
    }
}

TEST(Repulsion, AddsEveryPartnersPushToTheAccumulators)
{
    auto world = testing::lattice_world();
    // Seen from electron 1, electron 2 lies (3, 4) away and electron 3
    // (3, 14); all others share electron 1's row.
    for (int k = 1; k <= kElectrons; ++k) {
        world->electron_x[k] = 300 + k;
        world->electron_y[k] = 204;
    }
    world->electron_x[1] = 103;
    world->electron_y[1] = 204;
    world->electron_x[2] = 100;
    world->electron_y[2] = 200;
    world->electron_x[3] = 100;
    world->electron_y[3] = 190;
    world->electron_ax[1] = 5;
    world->electron_ay[1] = -7;

    add_repulsion(*world, 1);

    const PairForce from2 = pair_force<LibmFunctions>(3, 4, false);
    const PairForce from3 = pair_force<LibmFunctions>(3, 14, false);
    EXPECT_EQ(world->pair_fx[1], 0);
    EXPECT_EQ(world->pair_fy[1], 0);
    EXPECT_LE(ulps_apart(world->pair_fy[2], from2.fy), 4);
    EXPECT_LE(ulps_apart(world->pair_fx[3], from3.fx), 4);
    for (int k = 4; k <= kElectrons; ++k)
        ASSERT_EQ(world->pair_fy[k], 0);
    EXPECT_LE(ulps_apart(world->electron_ax[1], 5 + from2.fx + from3.fx), 8);
    EXPECT_LE(ulps_apart(world->electron_ay[1], -7 + from2.fy + from3.fy), 8);
    // Only electron 1's accumulators change.
    EXPECT_EQ(world->electron_ax[2], 0);
    // The last pair was the electron with partner 180, on its own row.
    EXPECT_EQ(world->pair_angle, 0);
    EXPECT_EQ(world->pair_force, 0);
}

TEST(Repulsion, PartnersOnTheSameRowOrPlaceLeaveTheAccumulatorsAlone)
{
    auto world = testing::lattice_world();
    for (int k = 1; k <= kElectrons; ++k) {
        world->electron_x[k] = 100 + (k % 7) * 3;
        world->electron_y[k] = 200;
    }
    world->electron_ax[9] = 1.25L;
    world->electron_ay[9] = -3.5L;
    add_repulsion(*world, 9);
    EXPECT_EQ(world->electron_ax[9], 1.25L);
    EXPECT_EQ(world->electron_ay[9], -3.5L);
}

} // namespace
} // namespace kondrela

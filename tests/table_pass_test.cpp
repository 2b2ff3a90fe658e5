// The motion pass with the table of pair pushes must leave every field of the
// world exactly as the pass that computes every pair on the spot.
//
// Direct frames cost far too much for tens of thousands of them, so the long
// runs and the many random states compare the table pass with the same pass
// fed by a memo of the direct computation: every signed offset is computed
// directly once, on first use, and no symmetry is assumed. The memo itself is
// checked against the direct pass on shorter runs.

#include "measurement.h"
#include "motion_pass.h"
#include "pair_force_table.h"
#include "world_bits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <ostream>
#include <random>

namespace kondrela {
namespace {

using testing::first_difference;

class DirectMemo {
public:
    DirectMemo() : slots_(static_cast<Slot*>(std::calloc(kCount, sizeof(Slot))))
    {
        if (slots_ == nullptr)
            throw std::bad_alloc();
        const PairForce self = pair_force<LibmFunctions>(0, 0, true);
        self_ = {self.fx, self.fy};
    }

    ForceComponents push(std::int32_t dx, std::int32_t dy, bool self)
    {
        if (self)
            return self_;
        Slot* slot = slot_of(dx, dy);
        if (slot == nullptr) {
            const PairForce pair = pair_force<LibmFunctions>(dx, dy, false);
            return {pair.fx, pair.fy};
        }
        if (!slot->known) {
            const PairForce pair = pair_force<LibmFunctions>(dx, dy, false);
            std::memcpy(slot->fx, &pair.fx, kBytes);
            std::memcpy(slot->fy, &pair.fy, kBytes);
            slot->known = true;
            return {pair.fx, pair.fy};
        }
        return {pair_table::unpack(slot->fx), pair_table::unpack(slot->fy)};
    }

    // Like the table, the memo is far larger than the caches.
    void prefetch(std::int32_t dx, std::int32_t dy) const
    {
        if (const Slot* slot = slot_of(dx, dy))
            prefetch_object(slot, sizeof *slot);
    }

private:
    // Only the significant bytes of each component are kept, as in the
    // table: at 48 bytes a slot, the memo would take more than twice the
    // memory and its reads would miss the caches as often again.
    static constexpr std::size_t kBytes = pair_table::kStoredBytes;
    struct Slot {
        bool known;
        unsigned char fx[kBytes];
        unsigned char fy[kBytes];
    };
    struct Free {
        void operator()(Slot* slots) const { std::free(slots); }
    };

    // Wider than any offset of the reachable states; positions far outside
    // are computed each time.
    static constexpr std::int32_t kReachX = 1000;
    static constexpr std::int32_t kReachY = 600;
    static constexpr std::size_t kCount = (2 * kReachX + 1) * (2 * kReachY + 1);

    Slot* slot_of(std::int32_t dx, std::int32_t dy) const
    {
        if (std::abs(dx) > kReachX || std::abs(dy) > kReachY)
            return nullptr;
        return &slots_.get()[(dy + kReachY) * (2 * kReachX + 1) + dx + kReachX];
    }

    // Zeroed by calloc page by page as they are first touched: every slot
    // starts unknown without the whole memo being written up front.
    std::unique_ptr<Slot[], Free> slots_;
    ForceComponents self_{};
};

DirectMemo& memo()
{
    static DirectMemo instance;
    return instance;
}

struct MemoPairs {
    ForceComponents operator()(std::int32_t dx, std::int32_t dy, bool self) const
    {
        return memo().push(dx, dy, self);
    }
    void prefetch(std::int32_t dx, std::int32_t dy) const { memo().prefetch(dx, dy); }
};

void simulate_frame_with_memo(World& world)
{
    place_atoms(world);
    thermal_hops(world);
    motion_pass_from(world, MemoPairs{});
}

// The pass the WebAssembly module runs: every partner's push of an electron
// read from the table at once.
struct GatheredPairs {
    void all(std::int32_t x, std::int32_t y, const std::int32_t* partner_x, const std::int32_t* partner_y,
             ForceComponents* pushes) const
    {
        tabled_pair_forces<kElectrons>(x, y, partner_x, partner_y, pushes);
    }
};

void simulate_frame_gathered(World& world)
{
    place_atoms(world);
    thermal_hops(world);
    motion_pass_from(world, GatheredPairs{});
}

// Worlds anywhere a running program can leave them at the start of a frame,
// and some beyond: electrons in tight clusters, stacked on one spot, at and
// beyond the walls, a few far outside the field (offsets beyond the table);
// every voltage class, every hop length, both circuit states, velocities and
// accelerations from 0 to far beyond what the damping lets them reach.
class StateMaker {
public:
    explicit StateMaker(std::uint64_t seed) : random_(seed) {}

    World make()
    {
        World world{};
        world.random_state = draw32();
        place_atoms(world);
        world.random_state = draw32();
        seed_electrons(world);
        constexpr std::int32_t voltages[] = {0, 1, 40, 100};
        world.voltage = voltages[between(0, 3)];
        world.hop_length = between(2, 6);
        world.circuit_closed = between(0, 1);
        world.running = true;
        world.passed = between(-1000, 1000);
        const std::int32_t centre_x = between(-17, 938);
        const std::int32_t centre_y = between(-12, 527);
        for (int k = 1; k <= kElectrons; ++k) {
            place_electron(world, k, centre_x, centre_y);
            push_out_of_atoms(world, k);
            if (between(0, 1) == 1) {
                world.electron_vx[k] = dynamic();
                world.electron_vy[k] = dynamic();
                world.electron_ax[k] = dynamic();
                world.electron_ay[k] = dynamic();
            }
        }
        // Now and then one electron far outside, at offsets beyond the table.
        if (between(0, 9) == 0) {
            const int k = between(1, kElectrons);
            world.electron_x[k] = between(0, 1) == 0 ? between(-4000, -1000) : between(1900, 5000);
            world.electron_y[k] = between(-3000, 3500);
        }
        return world;
    }

private:
    void place_electron(World& world, int k, std::int32_t centre_x, std::int32_t centre_y)
    {
        std::int32_t& x = world.electron_x[k];
        std::int32_t& y = world.electron_y[k];
        switch (between(0, 9)) {
        case 0:
        case 1:
            return;  // where seeding put it
        case 2:
        case 3:  // a cluster around the state's centre
            x = centre_x + between(-4, 4);
            y = centre_y + between(-4, 4);
            return;
        case 4:  // stacked on the centre itself
            x = centre_x;
            y = centre_y;
            return;
        case 5:  // on top of the previous electron
            x = world.electron_x[k > 1 ? k - 1 : kElectrons];
            y = world.electron_y[k > 1 ? k - 1 : kElectrons];
            return;
        case 6:  // at or beyond a side wall
            x = between(0, 1) == 0 ? between(-17, 8) : between(912, 938);
            y = between(-12, 527);
            return;
        case 7:  // at or beyond the top or bottom wall
            x = between(-17, 938);
            y = between(0, 1) == 0 ? between(-12, 8) : between(512, 527);
            return;
        default:  // anywhere in reach
            x = between(-17, 938);
            y = between(-12, 527);
            return;
        }
    }

    // A frame never starts with an electron inside an atom's box (its thermal
    // hop could not get it out): such an electron is moved along its
    // shallower axis onto the box's edge, which lies clear of every other box.
    static void push_out_of_atoms(World& world, int k)
    {
        std::int32_t& x = world.electron_x[k];
        std::int32_t& y = world.electron_y[k];
        for (int column = 0; column < kColumns; ++column) {
            for (int row = 0; row < kRows; ++row) {
                const std::int32_t dx = x - world.atom_x[column][row];
                const std::int32_t dy = y - world.atom_y[column][row];
                if (std::abs(dx) >= kBoxReach || std::abs(dy) >= kBoxReach)
                    continue;
                if (std::abs(dx) >= std::abs(dy))
                    x = world.atom_x[column][row] + (dx < 0 ? -kBoxReach : kBoxReach);
                else
                    y = world.atom_y[column][row] + (dy < 0 ? -kBoxReach : kBoxReach);
                return;
            }
        }
    }

    Real dynamic()
    {
        switch (between(0, 3)) {
        case 0:
            return 0;
        case 1:
            return between(-202, 202) / 2.0L;  // around the damping threshold
        case 2:
            return between(-1000000, 1000000) * 1e4L;
        default: {
            const Real significand = static_cast<Real>(static_cast<std::int64_t>(random_()));
            return std::fmax(-1e12L, std::fmin(1e12L, std::ldexp(significand, between(-100, -23))));
        }
        }
    }

    std::int32_t between(std::int32_t low, std::int32_t high)
    {
        return std::uniform_int_distribution<std::int32_t>(low, high)(random_);
    }
    std::uint32_t draw32() { return static_cast<std::uint32_t>(random_()); }

    std::mt19937_64 random_;
};

TEST(MemoPass, MatchesTheDirectPassBitForBit)
{
    StateMaker maker(7);
    for (int state = 0; state < 40; ++state) {
        World direct = maker.make();
        World memoised = direct;
        simulate_frame_with_libm(direct);
        simulate_frame_with_memo(memoised);
        ASSERT_EQ(first_difference(memoised, direct), "") << "state " << state;
    }
    for (const std::int32_t voltage : {0, 40, 100}) {
        World direct{};
        direct.hop_length = 2;
        place_atoms(direct);
        direct.random_state = 99;
        seed_electrons(direct);
        apply_voltage(direct, voltage);
        World memoised = direct;
        for (int frame = 0; frame < 60; ++frame) {
            simulate_frame_with_libm(direct);
            simulate_frame_with_memo(memoised);
            ASSERT_EQ(first_difference(memoised, direct), "") << voltage << " V, frame " << frame;
        }
    }
}

TEST(TablePass, MatchesTheDirectComputationOnThousandsOfStates)
{
    StateMaker maker(20261216);
    for (int state = 0; state < 3000; ++state) {
        World tabled = maker.make();
        World gathered = tabled;
        World memoised = tabled;
        for (int frame = 0; frame < 2; ++frame) {
            simulate_frame(tabled);
            simulate_frame_gathered(gathered);
            simulate_frame_with_memo(memoised);
            ASSERT_EQ(first_difference(tabled, memoised), "") << "state " << state << ", frame " << frame;
            ASSERT_EQ(first_difference(gathered, memoised), "") << "gathered, state " << state << ", frame " << frame;
        }
    }
}

// From start-up as the window leaves it, the measurement running as a user
// would leave it, until the electrons have long settled into their drift.
struct LongRun {
    std::int32_t voltage;
    std::int32_t hop_length;
    bool measuring;
};

void PrintTo(const LongRun& run, std::ostream* out)
{
    *out << run.voltage << " V, hop " << run.hop_length << (run.measuring ? ", measuring" : "");
}

class TablePassLongRun : public ::testing::TestWithParam<LongRun> {};

// Both ways of reading the table: partner by partner (the desktop's) and all
// partners of an electron at once (the module's).
TEST_P(TablePassLongRun, MatchesTheDirectComputationAfterEveryFrame)
{
    World tabled{};
    tabled.hop_length = GetParam().hop_length;
    tabled.running = true;
    place_atoms(tabled);
    tabled.random_state = 0x5eed0000u + static_cast<std::uint32_t>(GetParam().voltage);
    seed_electrons(tabled);
    apply_voltage(tabled, GetParam().voltage);
    World gathered = tabled;
    World memoised = tabled;
    for (int frame = 0; frame < 20000; ++frame) {
        for (World* world : {&tabled, &gathered, &memoised}) {
            if (frame % 10 == 0)
                clock_tick(*world);
        }
        simulate_frame(tabled);
        simulate_frame_gathered(gathered);
        simulate_frame_with_memo(memoised);
        for (World* world : {&tabled, &gathered, &memoised})
            readout_step(*world, GetParam().measuring);
        ASSERT_EQ(first_difference(tabled, memoised), "") << "frame " << frame;
        ASSERT_EQ(first_difference(gathered, memoised), "") << "gathered, frame " << frame;
    }
}

INSTANTIATE_TEST_SUITE_P(FromStartUp, TablePassLongRun,
                         ::testing::Values(LongRun{0, 2, false}, LongRun{40, 4, true}, LongRun{100, 6, true}),
                         [](const ::testing::TestParamInfo<LongRun>& param_info) {
                             return std::to_string(param_info.param.voltage) + "V";
                         });

} // namespace
} // namespace kondrela

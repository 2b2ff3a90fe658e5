// A frame of the simulation allocates nothing: every global operator new is
// counted while frames run.

#include "measurement.h"
#include "session.h"
#include "world.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> allocations{0};
int* volatile kept;  // keeps the probe allocation from being optimised away
}

// The library's array forms come through these.
void* operator new(std::size_t size)
{
    ++allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

// Kept out of line: inlined into a delete-expression, the free() would look
// to the compiler like a mismatched pairing with new.
[[gnu::noinline]] void operator delete(void* memory) noexcept
{
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace kondrela {
namespace {

TEST(Frame, AllocatesNothing)
{
    static World world{};
    world.hop_length = 3;
    place_atoms(world);
    reseed_from_clock(world);
    seed_electrons(world);
    world.voltage = 60;
    world.circuit_closed = 1;

    const long before = allocations.load();
    for (int frame = 0; frame < 100; ++frame) {
        simulate_frame(world);
        if (frame % 10 == 0)
            clock_tick(world);
        readout_step(world, true);
    }
    EXPECT_EQ(allocations.load() - before, 0);

    // The counter does see allocations, so a zero above means something.
    const long probe_before = allocations.load();
    kept = new int(7);
    delete kept;
    EXPECT_EQ(allocations.load() - probe_before, 1);
}

// What a front-end calls while it runs: frames with changing readouts, the
// clock, the reset, the controls.
TEST(SessionFrame, AllocatesNothing)
{
    static Session session;
    session.start_up(0, 2, 5u);
    session.set_decimal_separator(",");
    session.set_measure_box(true);

    const long before = allocations.load();
    session.set_voltage(100);
    for (int frame = 1; frame <= 300; ++frame) {
        session.advance(kFrameMicroseconds);
        if (frame == 150) {
            session.reset_measurement();
            session.set_speed(4);
            session.set_measure_box(false);
        }
        if (frame == 200)
            session.set_measure_box(true);
    }
    session.regenerate(9u);
    EXPECT_EQ(allocations.load() - before, 0);
    EXPECT_NE(session.passed_text(), "0") << "the readouts did change";
}

} // namespace
} // namespace kondrela

/*
 * Checks the lower limit on an IntervalTimer's interval and when its ticks arrive. Handlers are
 * connected before the timer is enabled, and ticks are counted while the test runs the event loop
 * through processEvents or qWaitFor.
 */
#include "interval_timer.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <thread>

namespace {

TEST(IntervalTimer, RaisesIntervalsUnderTenMilliseconds)
{
    struct Case {
        int asked;
        int kept;
    };
    for (const Case c : {Case{1, 10}, Case{9, 10}, Case{10, 10}, Case{100, 100}}) {
        IntervalTimer timer;
        timer.setInterval(c.asked);
        EXPECT_EQ(timer.interval(), c.kept) << c.asked;
    }
}

// A handler that runs far past several intervals gives one tick, not many.
TEST(IntervalTimer, TicksDoNotPileUp)
{
    IntervalTimer timer;
    timer.setInterval(10);
    int ticks = 0;
    QObject::connect(&timer, &IntervalTimer::tick, [&ticks] { ++ticks; });
    timer.setEnabled(true);

    // Sleeping blocks this thread's event loop for about twelve intervals of 10 ms, standing in
    // for the slow handler; the single processEvents call then delivers whatever is due.
    std::this_thread::sleep_for(std::chrono::milliseconds(120));
    QCoreApplication::processEvents();
    EXPECT_EQ(ticks, 1);
}

TEST(IntervalTimer, TicksOnlyWhileEnabled)
{
    IntervalTimer timer;
    timer.setInterval(10);
    int ticks = 0;
    QObject::connect(&timer, &IntervalTimer::tick, [&ticks] { ++ticks; });
    EXPECT_FALSE(timer.isEnabled());

    timer.setEnabled(true);
    EXPECT_TRUE(timer.isEnabled());
    EXPECT_TRUE(QTest::qWaitFor([&ticks] { return ticks >= 2; }, 2000));

    timer.setEnabled(false);
    EXPECT_FALSE(timer.isEnabled());
    const int when_disabled = ticks;
    // Several of its intervals pass, as a second timer started now counts them.
    IntervalTimer witness;
    // Waiting for three ticks of an equal interval keeps the event loop running, so a timer that
    // had not really stopped would have raised the count.
    witness.setInterval(timer.interval());
    QSignalSpy witnessTicks(&witness, &IntervalTimer::tick);
    witness.setEnabled(true);
    EXPECT_TRUE(QTest::qWaitFor([&witnessTicks] { return witnessTicks.count() >= 3; }, 2000));
    EXPECT_EQ(ticks, when_disabled);
}

} // namespace

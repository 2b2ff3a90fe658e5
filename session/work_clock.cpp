/*
 * Builds clocks as plain values around a function pointer; the lambdas capture nothing, so a
 * clock's state lives in the WorkClock passed to them.
 */
#include "work_clock.h"

#include <chrono>

namespace kondrela {

WorkClock WorkClock::steady()
{
    WorkClock clock;
    clock.now = [](WorkClock&) -> std::int64_t {
        const auto since = std::chrono::steady_clock::now().time_since_epoch();
        return std::chrono::duration_cast<std::chrono::microseconds>(since).count();
    };
    return clock;
}

WorkClock WorkClock::stepping(std::int64_t step_microseconds)
{
    WorkClock clock;
    clock.step = step_microseconds;
    // The reading moves before it is returned: step 5 gives 5, 10, 15.
    clock.now = [](WorkClock& self) { return self.reading += self.step; };
    return clock;
}

} // namespace kondrela

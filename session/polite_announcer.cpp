/*
 * Debounces changes into one pending due time, which due() polls and told() clears.
 */
#include "polite_announcer.h"

#include <algorithm>

namespace kondrela {

void PoliteAnnouncer::changed(std::int64_t now)
{
    const std::int64_t settled = now + kSettleMicroseconds;
    // Told at 0 s and changed at 1 s, it falls due at 5 s, not 2.5 s.
    due_at_ = last_told_ ? std::max(settled, *last_told_ + kGapMicroseconds) : settled;
}

bool PoliteAnnouncer::due(std::int64_t now)
{
    if (!due_at_ || now < *due_at_)
        return false;
    told(now);
    return true;
}

void PoliteAnnouncer::told(std::int64_t now)
{
    due_at_.reset();
    last_told_ = now;
}

} // namespace kondrela

#pragma once
// When the scene's summary is told again unasked: a change worth telling
// (the voltage, the speed, the followed electron) is told once things have
// settled for a moment, never sooner than kGap after the summary was last
// told, and changes close together are told once: never a stream.

#include <cstdint>
#include <optional>

namespace kondrela {

class PoliteAnnouncer {
public:
    static constexpr std::int64_t kSettleMicroseconds = 1'500'000;
    static constexpr std::int64_t kGapMicroseconds = 5'000'000;

    // Times in microseconds of real time, from any start.
    void changed(std::int64_t now);
    // Whether the summary is to be told now; once it says so, it counts as told.
    bool due(std::int64_t now);
    // Told on request: counts as told, changes before it included.
    void told(std::int64_t now);

private:
    std::optional<std::int64_t> due_at_;
    std::optional<std::int64_t> last_told_;
};

} // namespace kondrela

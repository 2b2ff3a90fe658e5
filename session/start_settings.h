#pragma once
// The settings a worksheet opens the program at: the page's link
// (?voltage=60&speed=3&measure=1&running=0&pace=5&follow=12&seed=7) and the
// desktop's command line take the same names, values and ranges, and a link
// is written back from the session as it stands. Both front-ends read and
// write them only through here.

#include "session.h"
#include "world.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace kondrela {

// The ranges of the window's bars, and of the random source's seed.
struct SettingRange {
    std::int64_t lowest = 0;
    std::int64_t highest = 0;
};
inline constexpr SettingRange kVoltageRange{0, 100};
inline constexpr SettingRange kSpeedRange{1, 5};
inline constexpr SettingRange kFollowRange{1, kElectrons};
inline constexpr SettingRange kSeedRange{0, std::numeric_limits<std::uint32_t>::max()};

enum class StartSetting { voltage, speed, measure, running, pace, follow, seed };
inline constexpr std::array<StartSetting, 7> kStartSettings{
    StartSetting::voltage, StartSetting::speed, StartSetting::measure, StartSetting::running,
    StartSetting::pace,    StartSetting::follow, StartSetting::seed,
};

// What was asked for; a setting not given keeps the start it has without.
struct StartSettings {
    std::optional<std::int32_t> voltage;
    std::optional<std::int32_t> speed;
    std::optional<bool> measure;
    std::optional<bool> running;
    std::optional<std::int32_t> pace;    // the slow motion's divisor (kSlowMotionDivisors)
    std::optional<std::int32_t> follow;  // an electron, 1..kElectrons
    std::optional<std::uint32_t> seed;

    bool operator==(const StartSettings&) const = default;
};

// The setting of that name (as in the link, or the option without its
// dashes), or none.
std::optional<StartSetting> start_setting_named(std::string_view name);
std::string_view name_of(StartSetting setting);

// What a value of the setting must be, as the end of a message:
// "expected a whole number from 0 to 100".
std::string_view expected_value(StartSetting setting);

// Takes the value into settings; false, leaving them as they were, when it
// is malformed or out of range. Whole numbers are plain decimal digits; on
// and off read 1, on, true, yes and 0, off, false, no.
bool read_start_setting(StartSettings& settings, StartSetting setting, std::string_view value);

// The settings a session stands at, as a link would open it again: the seed
// is the one its present electrons came from, and follow is given only while
// an electron is followed.
StartSettings current_start_settings(const Session& session);

// What of the settings differs from a plain start-up's, applied to a session
// just started up (with settings.seed, which this does not read): the
// voltage as the bar's move would set it (closing the circuit), the speed,
// the measure box, the slow motion, the followed electron, and a stop last.
// Returns the changes to draw; the front-end then puts its controls where
// the session stands.
Changes apply_start_settings(Session& session, const StartSettings& settings);

// A link's query, without its "?": name=value pairs in the order of
// kStartSettings, then lang when language is not empty. Running and pace are
// left out where they are the start-up's own (running, pace 1), and follow
// when none is followed.
class StartQuery {
public:
    static constexpr std::size_t kCapacity = 160;

    StartQuery(const StartSettings& settings, std::string_view language);
    std::string_view view() const { return {chars_.data(), size_}; }

private:
    void append(std::string_view text);
    void append_pair(std::string_view name, std::int64_t value);

    std::array<char, kCapacity> chars_{};
    std::size_t size_ = 0;
};

} // namespace kondrela

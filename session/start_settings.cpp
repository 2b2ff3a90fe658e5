/*
 * Turns setting names and texts into typed values, applies them to a session, and writes a
 * session's values back as a query. A text is parsed, checked against its range or list, and only
 * then stored by take(), so a refused value never touches the settings. The names and messages
 * come from one table, while StartQuery spells the names again in its constructor, so a renamed
 * setting has to change in both places. An empty optional means "not given" throughout: applying
 * and writing both skip it.
 */
#include "start_settings.h"

#include <algorithm>
#include <charconv>

namespace kondrela {

namespace {

// The views point at string literals, so the names and messages handed out from the table stay
// valid for the whole run.
struct SettingRule {
    StartSetting setting;
    std::string_view name;
    std::string_view expected;
};

// The messages name the ranges above; the rule book's test holds them to it.
constexpr std::array<SettingRule, 7> kRules{{
    {StartSetting::voltage, "voltage", "expected a whole number of volts from 0 to 100"},
    {StartSetting::speed, "speed", "expected a whole number from 1 to 5"},
    {StartSetting::measure, "measure", "expected 1 or 0 (on or off)"},
    {StartSetting::running, "running", "expected 1 or 0 (running or stopped)"},
    {StartSetting::pace, "pace", "expected 1, 2, 5 or 10 (the model at 1, 1/2, 1/5 or 1/10 of its pace)"},
    {StartSetting::follow, "follow", "expected an electron's number from 1 to 180"},
    {StartSetting::seed, "seed", "expected a whole number from 0 to 4294967295"},
}};

// The search result is dereferenced unchecked, so each StartSetting needs its row in kRules.
const SettingRule& rule_of(StartSetting setting)
{
    return *std::find_if(kRules.begin(), kRules.end(), [setting](const SettingRule& rule) { return rule.setting == setting; });
}

// Plain decimal digits, no sign, no spaces; the digits of the largest seed
// and a few leading zeros at most.
std::optional<std::int64_t> whole_number(std::string_view text, SettingRange range)
{
    // The largest seed, 4294967295, has ten digits, which leaves room for two leading zeros:
    // 004294967295 is read, one more zero is refused. Twelve digits always fit in 64 bits, so
    // from_chars() below can't overflow and its result needs no check.
    constexpr std::size_t kLongest = 12;
    if (text.empty() || text.size() > kLongest
        || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::int64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    if (value < range.lowest || value > range.highest)
        return std::nullopt;
    return value;
}

std::optional<bool> on_or_off(std::string_view text)
{
    // The words match exactly, in lower case only: "On" or an empty text falls through to none.
    for (std::string_view on : {"1", "on", "true", "yes"})
        if (text == on)
            return true;
    for (std::string_view off : {"0", "off", "false", "no"})
        if (text == off)
            return false;
    return std::nullopt;
}

// The cast narrows without a check, so the value must already have passed a range that fits the
// slot, as a seed up to 4294967295 fits 32 unsigned bits.
template <class Value>
bool take(std::optional<Value>& slot, std::optional<std::int64_t> value)
{
    if (!value)
        return false;
    slot = static_cast<Value>(*value);
    return true;
}

// For on_or_off() results this overload is the exact match, so they are stored without a detour
// through an integer.
bool take(std::optional<bool>& slot, std::optional<bool> value)
{
    if (!value)
        return false;
    slot = value;
    return true;
}

std::optional<std::int64_t> slow_motion_divisor(std::string_view text)
{
    // Using the first and last divisors as the range needs the list in ascending order. The range
    // alone is not enough: with 1, 2, 5 and 10, a 3 lies inside it and is refused by the search
    // that follows.
    const auto value = whole_number(text, {kSlowMotionDivisors.front(), kSlowMotionDivisors.back()});
    if (!value || std::find(kSlowMotionDivisors.begin(), kSlowMotionDivisors.end(), *value) == kSlowMotionDivisors.end())
        return std::nullopt;
    return value;
}

} // namespace

std::optional<StartSetting> start_setting_named(std::string_view name)
{
    for (const SettingRule& rule : kRules)
        if (rule.name == name)
            return rule.setting;
    return std::nullopt;
}

std::string_view name_of(StartSetting setting)
{
    return rule_of(setting).name;
}

std::string_view expected_value(StartSetting setting)
{
    return rule_of(setting).expected;
}

bool read_start_setting(StartSettings& settings, StartSetting setting, std::string_view value)
{
    switch (setting) {
    case StartSetting::voltage:
        return take(settings.voltage, whole_number(value, kVoltageRange));
    case StartSetting::speed:
        return take(settings.speed, whole_number(value, kSpeedRange));
    case StartSetting::measure:
        return take(settings.measure, on_or_off(value));
    case StartSetting::running:
        return take(settings.running, on_or_off(value));
    case StartSetting::pace:
        return take(settings.pace, slow_motion_divisor(value));
    case StartSetting::follow:
        return take(settings.follow, whole_number(value, kFollowRange));
    case StartSetting::seed:
        return take(settings.seed, whole_number(value, kSeedRange));
    }
    // Reached only by a value that is none of the enumerators. With no default above, compilers
    // can warn when a new setting lacks its case.
    return false;
}

StartSettings current_start_settings(const Session& session)
{
    StartSettings settings;
    settings.voltage = session.voltage();
    settings.speed = session.speed();
    settings.measure = session.measure_box_ticked();
    settings.running = session.running();
    settings.pace = session.slow_motion();
    // The session reports 0 when no electron is followed. That lies outside kFollowRange, so it is
    // left out rather than written to a link that could not be read back.
    if (session.followed_electron() != 0)
        settings.follow = session.followed_electron();
    settings.seed = session.electron_seed();
    return settings;
}

Changes apply_start_settings(Session& session, const StartSettings& settings)
{
    Changes changes;
    if (settings.voltage)
        changes.merge(session.set_voltage(*settings.voltage));
    if (settings.speed)
        changes.merge(session.set_speed(*settings.speed));
    if (settings.measure)
        session.set_measure_box(*settings.measure);
    // The returned bool is not needed: a divisor outside the list leaves the session's slow motion
    // as it was.
    if (settings.pace)
        session.set_slow_motion(*settings.pace);
    if (settings.follow)
        changes.merge(session.follow(*settings.follow));
    // The session offers a toggle here, not a setter, so the present state is compared first;
    // otherwise running=1 would stop a session that already runs.
    if (settings.running && *settings.running != session.running())
        changes.merge(session.toggle_running());
    return changes;
}

// Voltage 60, stopped, with language "de" and nothing else given, becomes
// voltage=60&running=0&lang=de.
StartQuery::StartQuery(const StartSettings& settings, std::string_view language)
{
    if (settings.voltage)
        append_pair("voltage", *settings.voltage);
    if (settings.speed)
        append_pair("speed", *settings.speed);
    if (settings.measure)
        append_pair("measure", *settings.measure ? 1 : 0);
    if (settings.running && !*settings.running)
        append_pair("running", 0);
    if (settings.pace && *settings.pace != kSlowMotionDivisors.front())
        append_pair("pace", *settings.pace);
    if (settings.follow)
        append_pair("follow", *settings.follow);
    if (settings.seed)
        append_pair("seed", *settings.seed);
    if (!language.empty()) {
        append(size_ == 0 ? "lang=" : "&lang=");
        append(language);
    }
}

void StartQuery::append(std::string_view text)
{
    // Text that doesn't fit is cut off at the capacity. size_ never exceeds kCapacity, so the
    // subtraction can't wrap. With all values in range the settings take at most 74 of the 160
    // characters, leaving 80 for the language after "&lang=".
    const std::size_t room = std::min(text.size(), kCapacity - size_);
    std::copy_n(text.begin(), room, chars_.begin() + static_cast<std::ptrdiff_t>(size_));
    size_ += room;
}

void StartQuery::append_pair(std::string_view name, std::int64_t value)
{
    if (size_ != 0)
        append("&");
    append(name);
    append("=");
    // A 64-bit number needs at most 20 characters with its sign, so to_chars() has room for any
    // value.
    std::array<char, 24> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    append({digits.data(), static_cast<std::size_t>(end - digits.data())});
}

} // namespace kondrela

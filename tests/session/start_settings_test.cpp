// The start settings' rule book: every name with good and bad values and the
// message a bad one gets, the link written from a session, and the settings
// applied to a session as a link or command line asks for them.

#include "start_settings.h"

#include "session.h"
#include "start_settings_api.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace kondrela {
namespace {

// Runs the start settings through tables of texts, then through whole sessions. A text goes by
// name through start_setting_named and read_start_setting into a StartSettings, which is compared
// as a whole, so a setting touched by mistake shows as clearly as a wrong value. Links are checked
// first as exact text, then by a round trip from session to settings to query and back.
// apply_start_settings works on a session that start_up has already prepared. The C functions at
// the end share one input and keep the settings taken between calls, so their test clears them
// before and after.
struct GoodValue {
    std::string_view name;
    std::string_view value;
    StartSettings expected;
};

// Lambdas without captures convert to this plain function pointer, so a table row can build its
// expected settings in one expression. The rest stays at the defaults, so each row also states
// that no other setting was touched.
StartSettings with(void (*set)(StartSettings&))
{
    StartSettings settings;
    set(settings);
    return settings;
}

TEST(StartSettings, GoodValuesAreTaken)
{
    // Both ends of the ranges are here, such as 0 and 100 for the voltage. "060" must read as 60:
    // a leading zero is neither refused nor taken as the sign of an octal number, which would give
    // 48.
    const std::vector<GoodValue> cases{
        {"voltage", "0", with([](StartSettings& s) { s.voltage = 0; })},
        {"voltage", "60", with([](StartSettings& s) { s.voltage = 60; })},
        {"voltage", "100", with([](StartSettings& s) { s.voltage = 100; })},
        {"voltage", "060", with([](StartSettings& s) { s.voltage = 60; })},
        {"speed", "1", with([](StartSettings& s) { s.speed = 1; })},
        {"speed", "5", with([](StartSettings& s) { s.speed = 5; })},
        {"measure", "1", with([](StartSettings& s) { s.measure = true; })},
        {"measure", "on", with([](StartSettings& s) { s.measure = true; })},
        {"measure", "0", with([](StartSettings& s) { s.measure = false; })},
        {"measure", "off", with([](StartSettings& s) { s.measure = false; })},
        {"running", "0", with([](StartSettings& s) { s.running = false; })},
        {"running", "false", with([](StartSettings& s) { s.running = false; })},
        {"running", "yes", with([](StartSettings& s) { s.running = true; })},
        {"pace", "1", with([](StartSettings& s) { s.pace = 1; })},
        {"pace", "2", with([](StartSettings& s) { s.pace = 2; })},
        {"pace", "5", with([](StartSettings& s) { s.pace = 5; })},
        {"pace", "10", with([](StartSettings& s) { s.pace = 10; })},
        {"follow", "1", with([](StartSettings& s) { s.follow = 1; })},
        {"follow", "180", with([](StartSettings& s) { s.follow = 180; })},
        {"seed", "0", with([](StartSettings& s) { s.seed = 0u; })},
        {"seed", "7", with([](StartSettings& s) { s.seed = 7u; })},
        {"seed", "4294967295", with([](StartSettings& s) { s.seed = 4294967295u; })},
    };
    for (const GoodValue& good : cases) {
        SCOPED_TRACE(std::string(good.name) + "=" + std::string(good.value));
        const auto setting = start_setting_named(good.name);
        // The optional is dereferenced below, so an unknown name has to end the test here instead
        // of only noting a failure.
        ASSERT_TRUE(setting);
        EXPECT_EQ(name_of(*setting), good.name);
        StartSettings settings;
        EXPECT_TRUE(read_start_setting(settings, *setting, good.value));
        EXPECT_EQ(settings, good.expected);
    }
}

TEST(StartSettings, BadValuesAreRefusedWithWhatWasExpected)
{
    // Most values lie just outside a range or are nearly a number: "6O" ends in a letter. The
    // seeds also look for wrapping: 4294967296 is 2^32 and would become 0 in 32 bits, and
    // 18446744073709551617 is 2^64 + 1 and would pass as 1 in 64 bits.
    const std::vector<std::pair<std::string_view, std::vector<std::string_view>>> cases{
        {"voltage", {"", "-1", "101", "+60", " 60", "60 ", "6O", "60.0", "1e2", "0x10", "99999999999999999999"}},
        {"speed", {"0", "6", "-1", "3.5", "three", ""}},
        {"measure", {"2", "-1", "ON", "maybe", ""}},
        {"running", {"2", "stopped", " 1", ""}},
        {"pace", {"0", "3", "4", "20", "1/5", "0.5", "-5", ""}},
        {"follow", {"0", "181", "-12", "12a", ""}},
        {"seed", {"-1", "4294967296", "12x", "1.5", "18446744073709551617", ""}},
    };
    const std::vector<std::pair<std::string_view, std::string_view>> messages{
        {"voltage", "expected a whole number of volts from 0 to 100"},
        {"speed", "expected a whole number from 1 to 5"},
        {"measure", "expected 1 or 0 (on or off)"},
        {"running", "expected 1 or 0 (running or stopped)"},
        {"pace", "expected 1, 2, 5 or 10 (the model at 1, 1/2, 1/5 or 1/10 of its pace)"},
        {"follow", "expected an electron's number from 1 to 180"},
        {"seed", "expected a whole number from 0 to 4294967295"},
    };
    // The message depends on the setting alone, not on the value refused, so one comparison for
    // each name is enough.
    for (const auto& [name, message] : messages)
        EXPECT_EQ(expected_value(*start_setting_named(name)), message) << name;
    for (const auto& [name, values] : cases) {
        const StartSetting setting = *start_setting_named(name);
        for (std::string_view value : values) {
            StartSettings settings;
            // A seed already present gives a refusal something to spoil. In the seed's own cases,
            // a reader that stored the number before checking it, or cleared the old one on
            // failure, would differ from the copy taken next.
            settings.seed = 3u;
            const StartSettings before = settings;
            EXPECT_FALSE(read_start_setting(settings, setting, value)) << name << "=" << value;
            EXPECT_EQ(settings, before) << name << "=" << value << " changed the settings";
        }
    }
}

// The messages tell the ranges the rule book keeps, and those are the
// session's: a slow motion it refuses is refused here too.
TEST(StartSettings, MessagesNameTheRangesKept)
{
    // Builds the words from the range's own limits, "from 0 to 100" for the voltage, and looks for
    // them in the message. Changing a range without its message, or the reverse, fails here. The
    // on and off settings and the pace have no such words, so they are not asked.
    const auto names = [](StartSetting setting, SettingRange range) {
        const std::string text(expected_value(setting));
        return text.find("from " + std::to_string(range.lowest) + " to " + std::to_string(range.highest))
               != std::string::npos;
    };
    EXPECT_TRUE(names(StartSetting::voltage, kVoltageRange));
    EXPECT_TRUE(names(StartSetting::speed, kSpeedRange));
    EXPECT_TRUE(names(StartSetting::follow, kFollowRange));
    EXPECT_TRUE(names(StartSetting::seed, kSeedRange));
    auto session = std::make_unique<Session>();
    // Runs past both ends of the accepted paces 1, 2, 5 and 10 and through the gaps between them.
    // Only the two answers are compared, so one session can serve every divisor: 3, for example,
    // has to be refused by both.
    for (int divisor = -1; divisor <= 12; ++divisor) {
        StartSettings settings;
        EXPECT_EQ(read_start_setting(settings, StartSetting::pace, std::to_string(divisor)),
                  session->set_slow_motion(divisor))
            << divisor;
    }
}

TEST(StartSettings, OnlyItsOwnNamesAreStartSettings)
{
    // Names must match whole and in their exact case: "Voltage" differs in one letter, "voltage "
    // has a space too many, and "seeds" begins with a real name.
    for (std::string_view name : {"lang", "clock", "workers", "Voltage", "voltage ", "", "seeds"})
        EXPECT_FALSE(start_setting_named(name)) << name;
    // Going from setting to name and back must end at the same setting, so two settings sharing a
    // name would fail for one of them.
    for (StartSetting setting : kStartSettings)
        EXPECT_EQ(start_setting_named(name_of(setting)), setting);
}

TEST(StartQuery, WritesTheGivenSettingsInOrderAndLeavesOutTheStartUpsOwn)
{
    StartSettings all;
    all.voltage = 60;
    all.speed = 3;
    all.measure = true;
    all.running = false;
    all.pace = 5;
    all.follow = 12;
    all.seed = 7u;
    // An empty language adds no lang at all, and the on and off settings are written as 1 and 0.
    EXPECT_EQ(StartQuery(all, "").view(), "voltage=60&speed=3&measure=1&running=0&pace=5&follow=12&seed=7");
    EXPECT_EQ(StartQuery(all, "en").view(), "voltage=60&speed=3&measure=1&running=0&pace=5&follow=12&seed=7&lang=en");

    StartSettings plain;
    plain.voltage = 0;
    plain.speed = 1;
    plain.measure = false;
    plain.running = true;
    plain.pace = 1;
    plain.seed = 4294967295u;
    // Running and a pace of 1 are how a session starts anyway, so they are left out, and follow
    // was never set. Voltage 0, speed 1 and measure 0 are written although they are the lowest
    // values. The seed shows that the full unsigned range is written, not -1.
    EXPECT_EQ(StartQuery(plain, "").view(), "voltage=0&speed=1&measure=0&seed=4294967295");
    // With no setting before it, lang comes without a leading ampersand.
    EXPECT_EQ(StartQuery(StartSettings{}, "uk").view(), "lang=uk");
}

// A link written from a session and read back asks for what it stands at.
TEST(StartQuery, ReadsBackAsTheSettingsItWasWrittenFrom)
{
    auto session = std::make_unique<Session>();
    // Without a seed given, the session finds its own, which the test can only learn by asking for
    // it afterwards.
    session->start_up(0, 1, std::nullopt);
    StartSettings asked;
    asked.voltage = 60;
    asked.speed = 3;
    asked.measure = true;
    asked.running = false;
    asked.pace = 10;
    asked.follow = 12;
    apply_start_settings(*session, asked);
    const StartSettings current = current_start_settings(*session);

    StartSettings read;
    const std::string query(StartQuery(current, "").view());
    std::size_t at = 0;
    while (at < query.size()) {
        // After the last pair find gives npos, which min brings back to the query's size. For
        // "voltage=60&speed=3" the first pair ends at 10 and the next starts at 11; that one ends
        // at 18, which sets the start to 19 and ends the loop.
        const std::size_t end = std::min(query.find('&', at), query.size());
        const std::string pair = query.substr(at, end - at);
        const std::size_t equals = pair.find('=');
        const auto setting = start_setting_named(std::string_view(pair).substr(0, equals));
        ASSERT_TRUE(setting) << pair;
        EXPECT_TRUE(read_start_setting(read, *setting, std::string_view(pair).substr(equals + 1))) << pair;
        at = end + 1;
    }
    // The link carries the session's seed, which was never asked for, so it is filled in before
    // the settings are compared whole.
    asked.seed = session->electron_seed();
    EXPECT_EQ(read, asked) << query;
}

TEST(ApplyStartSettings, SetsTheSessionAsTheControlsWould)
{
    auto session = std::make_unique<Session>();
    session->start_up(0, 1, 7u);
    StartSettings settings;
    settings.voltage = 60;
    settings.speed = 3;
    settings.measure = true;
    settings.running = false;
    settings.pace = 5;
    settings.follow = 12;
    const Changes changes = apply_start_settings(*session, settings);
    EXPECT_EQ(session->voltage(), 60);
    // The circuit was open after the start-up at 0 V, as the plain session below shows, so it is
    // applying the voltage that closes it.
    EXPECT_EQ(session->world().circuit_closed, 1) << "as a move of the voltage bar";
    EXPECT_EQ(session->speed(), 3);
    // The ticked box and the measurement itself are asked separately, and the one setting has to
    // bring about both.
    EXPECT_TRUE(session->measure_box_ticked());
    EXPECT_TRUE(session->measuring());
    EXPECT_FALSE(session->running());
    EXPECT_EQ(session->slow_motion(), 5);
    EXPECT_EQ(session->followed_electron(), 12);
    // No seed was among the settings applied, so the one from the start-up must still stand.
    EXPECT_EQ(session->electron_seed(), 7u);
    EXPECT_TRUE(changes.running_changed);
    EXPECT_TRUE(changes.electrodes);
    // The labels are bits in one number, so each is tested with its own mask and others may be set
    // beside it.
    EXPECT_NE(changes.value_labels & kVoltageValue, 0u);
    EXPECT_NE(changes.value_labels & kSpeedValue, 0u);

    // Nothing asked: the start-up as it was.
    auto plain = std::make_unique<Session>();
    plain->start_up(0, 1, 7u);
    const Changes none = apply_start_settings(*plain, StartSettings{});
    // Any single change reported would make the caller act on settings nobody asked for, so all of
    // them are checked together.
    EXPECT_FALSE(none.field || none.electrodes || none.running_changed || none.value_labels != 0);
    EXPECT_EQ(plain->world().circuit_closed, 0);
    EXPECT_TRUE(plain->running());
    EXPECT_EQ(plain->slow_motion(), 1);
    EXPECT_EQ(plain->followed_electron(), 0);
}

// The seed of a start from the clock is kept, and a start-up from it seeds
// the same electrons.
TEST(ApplyStartSettings, TheElectronSeedOfAClockStartSeedsTheSameElectrons)
{
    auto from_clock = std::make_unique<Session>();
    from_clock->start_up(40, 2, std::nullopt);
    auto again = std::make_unique<Session>();
    again->start_up(40, 2, from_clock->electron_seed());
    // Compares the whole arrays byte for byte, so one electron placed differently is enough to
    // fail.
    EXPECT_EQ(std::memcmp(from_clock->world().electron_x, again->world().electron_x, sizeof again->world().electron_x), 0);
    EXPECT_EQ(std::memcmp(from_clock->world().electron_y, again->world().electron_y, sizeof again->world().electron_y), 0);
}

// The module's interface: a parameter's name and value in the input.
std::int32_t read_parameter(std::string_view name, std::string_view value)
{
    char* input = kondrela_input();
    // Name and value lie back to back without separator or terminator, and only the two sizes tell
    // them apart: "seed" and "7" become "seed7" with sizes 4 and 1. Together they must fit the
    // input; the longest pair used here takes 254 bytes.
    std::memcpy(input, name.data(), name.size());
    std::memcpy(input + name.size(), value.data(), value.size());
    return kondrela_read_start_setting(static_cast<std::int32_t>(name.size()), static_cast<std::int32_t>(value.size()));
}

TEST(StartSettingsApi, TakesRefusesAndPassesOnParameters)
{
    // Settings taken stay in the module between calls, so the test must not start from what an
    // earlier one left.
    kondrela_clear_start_settings();
    // The result has three meanings: 0 for a value taken, -1 for a name that is no start setting,
    // and a positive number for a refusal, being the length of the message in the text buffer.
    EXPECT_EQ(read_parameter("seed", "7"), 0);
    EXPECT_EQ(kondrela_start_seed(), 7);
    EXPECT_EQ(read_parameter("lang", "en"), -1) << "not a start setting";
    const std::int32_t length = read_parameter("voltage", "101");
    EXPECT_EQ(std::string_view(kondrela_text(), static_cast<std::size_t>(length)),
              expected_value(StartSetting::voltage));
    EXPECT_GT(read_parameter("seed", std::string(250, '1')), 0);
    std::memcpy(kondrela_input(), "seed", 4);
    // The value would start at byte 4 and so end four bytes beyond the input; the sizes alone have
    // to bring the refusal.
    EXPECT_GT(kondrela_read_start_setting(4, kondrela_input_size()), 0) << "a value past the input";
    EXPECT_EQ(kondrela_start_seed(), 7) << "a refused value leaves the one taken";
    kondrela_clear_start_settings();
    // With the settings cleared, -1 stands for no seed, which keeps it apart from a seed of 0.
    EXPECT_EQ(kondrela_start_seed(), -1);
}

} // namespace
} // namespace kondrela

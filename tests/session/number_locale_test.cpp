// Whose decimal separator a window's numbers take: the regional settings'
// (as both front-ends name them: Qt's "de_CH", a browser's "de-CH") or the
// window language's own.

#include "number_locale.h"

#include <gtest/gtest.h>

#include <string_view>

namespace kondrela {
namespace {

TEST(NumberLocale, TheRegionalSettingsOnlyInTheirOwnLanguageOrForTheCzechWindow)
{
    struct Case {
        const char* window;
        const char* regional;
        bool follows;
    };
    const Case cases[] = {
        {"cs", "en_US", true}, {"cs", "C", true},      {"cs", "", true},        {"de", "de_CH", true},
        {"de", "de-CH", true}, {"en", "EN-za", true},  {"pl", "pl", true},      {"uk", "uk_UA.UTF-8", true},
        {"en", "de_DE", false}, {"de", "en-US", false}, {"sk", "cs_CZ", false}, {"en", "C", false},
        {"en", "", false},      {"de", "deu", false},   {"", "", false},        {"", "en_US", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(numbers_follow_region(c.window, c.regional), c.follows) << c.window << " under " << c.regional;
}

// The locale names of both front-ends (POSIX's, the browser's tags) and names
// that are no language's, which leave the choice to what comes next.
TEST(NumberLocale, TheOfferedLanguageALocaleNames)
{
    const std::string_view offered[] = {"cs", "en", "sk", "uk", "de", "pl"};
    struct Case {
        const char* locale;
        const char* language;
    };
    const Case cases[] = {
        {"de_AT.UTF-8", "de"}, {"de-AT", "de"},   {"DE-at", "de"},        {"UK_ua", "uk"},    {"uk", "uk"},
        {"pl_PL.UTF-8@euro", "pl"}, {"SK", "sk"}, {"en-Latn-GB", "en"},   {"cs_CZ", "cs"},
        {"fr_FR.UTF-8", ""},   {"deu", ""},       {"d", ""},              {"C", ""},          {"C.UTF-8", ""},
        {"C@euro", ""},        {"POSIX", ""},     {"", ""},               {"x-!!", ""},       {"-de", ""},
        {"d3-DE", ""},         {"_", ""},         {"cs;q=0.9", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(offered_language_of(c.locale, offered), c.language) << '"' << c.locale << '"';
}

TEST(NumberLocale, TheTagWhoseNumbersTheWindowWrites)
{
    struct Case {
        const char* window;
        const char* regional;
        const char* tag;
    };
    const Case cases[] = {
        // A German page in an English browser writes as German does, 1,5.
        {"de", "en-US", "de"},
        {"de", "de-CH", "de-CH"},
        {"de", "de_CH.UTF-8@euro", "de-CH"},
        {"en", "de_DE", "en"},
        {"cs", "en-US", "en-US"},
        {"cs", "EN_us", "en-US"},
        {"cs", "sr-latn-rs", "sr-Latn-RS"},
        {"cs", "es-419", "es-419"},
        {"cs", "en-US-posix", "en-US"},
        {"cs", "en-!!", "en"},
        {"uk", "uk_UA.UTF-8", "uk-UA"},
        // The C locale writes as English does; a name of no language leaves
        // the window's own.
        {"cs", "C", "en"},
        {"cs", "C.UTF-8", "en"},
        {"cs", "POSIX", "en"},
        {"de", "C", "de"},
        {"cs", "", "cs"},
        {"cs", "x-!!", "cs"},
        {"pl", "", "pl"},
        {"", "en-US", ""},
        {"!!", "C", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(number_format_tag(c.window, c.regional), c.tag) << c.window << " under \"" << c.regional << '"';
}

} // namespace
} // namespace kondrela

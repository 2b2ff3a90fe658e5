// Whose decimal separator a window's numbers take: the regional settings'
// (as both front-ends name them: Qt's "de_CH", a browser's "de-CH") or the
// window language's own.

#include "number_locale.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace kondrela

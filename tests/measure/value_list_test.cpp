// Value lists as typed on the command line: ranges, comma lists, and the
// mistakes that must be refused with a message.

#include "value_list.h"

#include <gtest/gtest.h>

namespace kondrela {
namespace {

using Values = std::vector<std::int32_t>;

// An accepted text must leave the error empty and give its values in the order typed: "20,+3"
// stays 20, 3 and is not sorted.
TEST(ValueList, RangesListsAndSingleValues)
{
    struct Case {
        const char* text;
        Values values;
    };
    // A range adds the step until the next value would pass the end: 0:100:30 stops at 90 because
    // 120 lies beyond 100. With equal ends the sign of the step does not matter.
    const Case cases[] = {
        {"0:100:10", {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}},
        {"0:100:30", {0, 30, 60, 90}},  // the end need not be reached exactly
        {"100:0:-50", {100, 50, 0}},
        {"5:5:1", {5}},
        {"5:5:-3", {5}},
        {"3:4:1000000", {3}},
        {"3,10,20", {3, 10, 20}},
        {"20,+3", {20, 3}},
        {"0", {0}},
        {"100", {100}},
    };
    for (const Case& c : cases) {
        const ValueList list = parse_value_list(c.text, 0, 100);
        EXPECT_EQ(list.error, "") << c.text;
        EXPECT_EQ(list.values, c.values) << c.text;
    }
}

TEST(ValueList, MistakesAreRefusedWithAMessage)
{
    struct Case {
        const char* text;
        const char* message_part;
    };
    // Both ends must lie within the limits, even when no produced value would break them: 0:101:10
    // would stop at 100 and is still refused. The step is not held to 0..100, but 9999999999 is
    // refused as too large.
    const Case cases[] = {
        {"0:100:0", "step must not be 0"},
        {"100:0:10", "leads away"},
        {"0:100:-10", "leads away"},
        {"0:100", "from:to:step"},
        {"0:100:10:5", "from:to:step"},
        {"0:101:10", "out of range"},
        {"-1:100:10", "out of range"},
        {"0:100:x", "not a whole number"},
        {"0:100:9999999999", "out of range"},
        {"", "no values"},
        {"ten", "not a whole number"},
        {"1.5", "not a whole number"},
        {"3,,4", "not a whole number"},
        {"3,", "not a whole number"},
        {" 3", "not a whole number"},
        {"3,101", "out of range"},
        {"99999999999999999999", "out of range"},
        {"3,10,3", "given twice"},
    };
    for (const Case& c : cases) {
        const ValueList list = parse_value_list(c.text, 0, 100);
        EXPECT_NE(list.error.find(c.message_part), std::string::npos) << "'" << c.text << "' gave: " << list.error;
        // A refused text hands out nothing, not even the good values before the mistake, such as
        // the 3 in "3,101".
        EXPECT_TRUE(list.values.empty()) << c.text;
    }
}

TEST(ValueList, SingleIntegersKeepToTheirRange)
{
    // 4294967295 is 2^32 - 1, so the value and both limits need a type wider than 32 signed bits.
    EXPECT_EQ(parse_integer("4294967295", 0, 4294967295).value, 4294967295);
    EXPECT_EQ(parse_integer("4294967295", 0, 4294967295).error, "");
    EXPECT_NE(parse_integer("4294967296", 0, 4294967295).error, "");
    EXPECT_NE(parse_integer("-1", 0, 10).error, "");
    EXPECT_NE(parse_integer("1e3", 0, 10000).error, "");
}

} // namespace
} // namespace kondrela

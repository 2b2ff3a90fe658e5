// The C interface's texts: handed in through its one input, given back in its
// one text buffer whole whatever their length, the parsers' messages with
// them; sizes that reach past the input are refused, never read past it.

#include "measure_api.h"
#include "module_sweep.h"
#include "session_api.h"
#include "start_settings_api.h"
#include "text_api.h"
#include "value_list.h"
#include "window_picture_api.h"

#include <api_session.h>
#include <window_picture.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace {

// Writes text at the start of the input; its size.
std::int32_t hand_in(std::string_view text)
{
    // No terminator is written, so the returned size is the only mark of where the text ends. Each
    // call overwrites the start of the input, so a text must be used before the next is handed in.
    std::memcpy(kondrela_input(), text.data(), text.size());
    return static_cast<std::int32_t>(text.size());
}

std::string given(std::int32_t length)
{
    // Takes the length as given instead of looking for a terminator, so zero bytes survive, and
    // copies the text out before another call can replace it.
    return {kondrela_text(), static_cast<std::size_t>(length)};
}

TEST(TextApi, TheSweepsFieldsGiveTheParsersMessagesAndItsCsvComesWhole)
{
    // The refused texts come first, so the accepted ones after them are what the plan below is
    // made from.
    const struct {
        std::int32_t field;
        std::string_view text;
        std::string refusal;  // empty: the field reads
    } fields[] = {
        {kApiSweepVoltages, "0:100:", kondrela::parse_value_list("0:100:", 0, 100).error},
        {kApiSweepSpeeds, "1,6", kondrela::parse_value_list("1,6", 1, 5).error},
        {kApiSweepRuns, "ten", kondrela::parse_integer("ten", 1, 100).error},
        {99, "1", "no such field"},
        {kApiSweepVoltages, "0:100:10", ""},
        {kApiSweepSpeeds, "1:5:1", ""},
        {kApiSweepRuns, "10", ""},
        {kApiSweepWarmup, "0", ""},
        {kApiSweepSeconds, "1", ""},
        {kApiSweepSeed, "7", ""},
    };
    for (const auto& [field, text, refusal] : fields) {
        SCOPED_TRACE(std::string(text));
        EXPECT_EQ(given(kondrela_sweep_field(field, hand_in(text))), refusal);
    }
    // The expected refusals come from the parsers themselves. Were one empty, its case would
    // quietly turn into a test of an accepted value.
    EXPECT_FALSE(fields[0].refusal.empty() || fields[1].refusal.empty() || fields[2].refusal.empty())
        << "the parser refuses what the first cases refuse";

    const std::int32_t rows = kondrela_sweep_plan();
    // 0 to 100 in steps of 10 makes 11 voltages, with 5 speeds and 10 runs of each: 550 rows.
    ASSERT_EQ(rows, 11 * 5 * 10);
    for (std::int32_t row = 0; row < rows; ++row)
        kondrela_sweep_set_result(row, 1000 + row, 1.0, 1000.0 + row);
    const std::string csv = given(kondrela_sweep_csv());
    EXPECT_GT(csv.size(), static_cast<std::size_t>(kondrela_input_size())) << "a text longer than any fixed block";
    EXPECT_EQ(csv, module_sweep_book().csv());
}

TEST(TextApi, SizesPastTheInputAreRefused)
{
    kondrela_new_session();
    kondrela_start_up(40, 2, 7);
    const std::int32_t room = kondrela_input_size();
    const std::string plain_query = given(kondrela_start_query(0));

    hand_in("cs");
    EXPECT_EQ(kondrela_number_format_tag(2, 0), 2) << "the window's language, for none regional";
    // The second text starts after the first, so 2 and room - 1 add up to one byte too many,
    // although each size would fit alone.
    EXPECT_EQ(kondrela_number_format_tag(2, room - 1), 0);
    EXPECT_EQ(kondrela_number_format_tag(-1, 2), 0);
    // Two texts without a gap: "en" in 2 bytes, then "cs,en" in 5.
    hand_in("encs,en");
    EXPECT_EQ(kondrela_offered_language(2, 5), 1);
    EXPECT_EQ(kondrela_offered_language(2, room - 1), -1);
    EXPECT_EQ(kondrela_offered_language(1, -1), -1);
    hand_in("de");
    EXPECT_EQ(given(kondrela_start_query(2)), plain_query + "&lang=de");
    // A size one past the input counts as no language given: the query still comes, only without
    // lang.
    EXPECT_EQ(given(kondrela_start_query(room + 1)), plain_query);

    // A picture's fields are bytes, not text: they come whole, zeros and all.
    const kondrela::PictureDate date{2026, 12, 18};
    hand_in("1.0");
    EXPECT_EQ(given(kondrela_window_picture_chunks(2026, 12, 18, 3)),
              kondrela::png_text_chunks(kondrela::window_picture_fields(api_session(), date, "1.0")));
    // Here too the oversized text is dropped, not the whole answer: the fields are those of an
    // empty version.
    EXPECT_EQ(given(kondrela_window_picture_chunks(2026, 12, 18, room + 1)),
              kondrela::png_text_chunks(kondrela::window_picture_fields(api_session(), date, "")));
    EXPECT_EQ(given(kondrela_window_picture_name(2026, 12, 18)), "kondrela-40V-2026-12-18.png");
}

} // namespace

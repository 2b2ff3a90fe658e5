// The picture of the window: its text fields and name at several settings,
// and the fields written as PNG chunks into a picture's bytes.

#include "window_picture.h"

#include "session.h"
#include "start_settings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace kondrela {
namespace {

// Checks what is written into a saved picture of the window, from the session's state down to the
// bytes. Sessions are started, given settings and run for some frames, and their fields and file
// name are compared with a table. The PNG tests need no session: they take fields directly,
// compare the chunks built from them with bytes put together by hand, and insert them into a tiny
// picture. The checksum is tested on known values first, because the chunk test then relies on it.
struct PictureCase {
    std::string_view what;
    StartSettings settings;
    int frames;
    PictureDate date;
    std::string_view version;
    std::vector<PictureField> fields;  // without the readouts
    std::string_view name;
};

// Running, pace and seed stay unset, so the session keeps what its start-up gave it. Without a
// followed electron, the "Followed electron" field and the "-e12" part of the name are expected to
// be missing.
StartSettings settings_of(std::int32_t voltage, std::int32_t speed, bool measure, std::optional<std::int32_t> follow)
{
    StartSettings settings;
    settings.voltage = voltage;
    settings.speed = speed;
    settings.measure = measure;
    settings.follow = follow;
    return settings;
}

TEST(WindowPicture, FieldsAndNameFollowTheSettings)
{
    // The dates include months and days below 10, which must be padded: 2027, 1, 5 becomes
    // 2027-01-05. An empty version must leave "Kondrela" without a trailing space.
    const std::vector<PictureCase> cases{
        {"measuring at 60 V",
         settings_of(60, 3, true, std::nullopt),
         30,
         {2026, 12, 18},
         "1.0",
         {{"Software", "Kondrela 1.0"},
          {"Creation Time", "2026-12-18"},
          {"Voltage", "60 V"},
          {"Speed", "3"},
          {"Measuring", "on"}},
         "kondrela-60V-2026-12-18.png"},
        {"following an electron, not measuring, no version known",
         settings_of(0, 1, false, 12),
         0,
         {2027, 1, 5},
         "",
         {{"Software", "Kondrela"},
          {"Creation Time", "2027-01-05"},
          {"Voltage", "0 V"},
          {"Speed", "1"},
          {"Measuring", "off"},
          {"Followed electron", "12"}},
         "kondrela-0V-e12-2027-01-05.png"},
        {"at the highest settings",
         settings_of(100, 5, true, 1),
         5,
         {2026, 3, 9},
         "2.3",
         {{"Software", "Kondrela 2.3"},
          {"Creation Time", "2026-03-09"},
          {"Voltage", "100 V"},
          {"Speed", "5"},
          {"Measuring", "on"},
          {"Followed electron", "1"}},
         "kondrela-100V-e1-2026-03-09.png"},
    };
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto session = std::make_unique<Session>();
        session->start_up(0, 1, 7u);
        apply_start_settings(*session, c.settings);
        for (int frame = 0; frame < c.frames; ++frame)
            session->frame();
        session->refresh_readouts();
        std::vector<PictureField> expected = c.fields;
        // The readouts are the window's texts of the moment, whatever they say.
        expected.push_back({"Time", std::string(session->time_text())});
        // The order counts, since the field lists are compared whole: the three readouts come
        // last, after the followed electron if there is one.
        expected.push_back({"Electrons passed", std::string(session->passed_text())});
        expected.push_back({"Electrons per second", std::string(session->rate_text())});
        // Both sides take the readouts from the same session, so empty texts would agree as well;
        // this rules that out for the time.
        EXPECT_FALSE(session->time_text().empty());
        EXPECT_EQ(window_picture_fields(*session, c.date, c.version), expected);
        EXPECT_EQ(window_picture_name(*session, c.date), c.name);
    }
}

// The readouts are those the window shows, with its decimal separator.
TEST(WindowPicture, ReadoutsAreTheWindowsTexts)
{
    auto session = std::make_unique<Session>();
    session->start_up(60, 1, 7u);
    session->set_measure_box(true);
    session->set_decimal_separator(",");
    for (int tick = 0; tick < 15; ++tick) {
        session->frame();
        session->clock_tick();
    }
    session->refresh_readouts();
    const std::vector<PictureField> fields = window_picture_fields(*session, {2026, 12, 18}, "1.0");
    // The indexing below counts back from the end, and with fewer than three fields the unsigned
    // subtraction would wrap around.
    ASSERT_GE(fields.size(), 3u);
    // Third from the end is the time, followed by the electrons passed and their rate.
    EXPECT_EQ(fields[fields.size() - 3].value, session->time_text());
    EXPECT_NE(fields[fields.size() - 3].value.find(','), std::string::npos) << fields[fields.size() - 3].value;
}

// Takes ints so that values above 127, such as 0x89, can stand in a braced list without a
// narrowing error; the cast turns each into one byte.
std::string bytes(std::initializer_list<int> values)
{
    std::string out;
    for (const int value : values)
        out.push_back(static_cast<char>(value));
    return out;
}

// A 1 × 1 PNG's signature, header and end, as an encoder writes them.
std::string tiny_png()
{
    return bytes({0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'})
           + bytes({0, 0, 0, 13, 'I', 'H', 'D', 'R', 0, 0, 0, 1, 0, 0, 0, 1, 8, 6, 0, 0, 0, 0x1f, 0x15, 0xc4, 0x89})
           + bytes({0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xae, 0x42, 0x60, 0x82});
}

TEST(PngText, CrcIsTheOnePngsCarry)
{
    const std::string png = tiny_png();
    // The 8 bytes of signature and 4 of length come before offset 12. The 17 bytes from there are
    // the type IHDR and its 13 bytes of data, which is what the checksum covers.
    EXPECT_EQ(png_crc(png.substr(12, 17)), 0x1f15c489u);  // the header's
    EXPECT_EQ(png_crc("IEND"), 0xae426082u);
    EXPECT_EQ(png_crc("123456789"), 0xcbf43926u);  // CRC-32's check value
}

TEST(PngText, ChunksAreWrittenAfterTheHeader)
{
    const std::vector<PictureField> fields{{"Voltage", "60 V"}, {"Time", "1,5"}, {"Title", "Kondrela – čas"}};
    const std::string chunks = png_text_chunks(fields);
    // The zero is appended as a char, because one inside the literal would end the string there.
    // The data is 7 + 1 + 4 = 12 bytes long.
    const std::string text_data = std::string("Voltage") + '\0' + "60 V";
    // The length counts the data only, not the type. It is put in the last of four bytes, which is
    // enough for data shorter than 256 bytes.
    const std::string first = bytes({0, 0, 0, static_cast<int>(text_data.size())}) + "tEXt" + text_data;
    ASSERT_GE(chunks.size(), first.size() + 4);
    EXPECT_EQ(chunks.substr(0, first.size()), first);
    // Skips the four length bytes, as the checksum is taken over type and data.
    const std::uint32_t crc = png_crc(std::string_view(first).substr(4));
    // The checksum is stored with its highest byte first, whatever the byte order of the machine.
    EXPECT_EQ(chunks.substr(first.size(), 4), bytes({static_cast<int>(crc >> 24), static_cast<int>((crc >> 16) & 0xff),
                                                     static_cast<int>((crc >> 8) & 0xff), static_cast<int>(crc & 0xff)}));
    // Beyond ASCII, UTF-8 in an uncompressed iTXt without language.
    const std::string itxt_data = std::string("Title") + std::string(5, '\0') + "Kondrela – čas";
    // The five zeros are the end of the keyword, the compression flag, the compression method, and
    // the ends of an empty language tag and an empty translated keyword.
    EXPECT_NE(chunks.find(std::string("iTXt") + itxt_data), std::string::npos);
    EXPECT_NE(chunks.find(std::string("tEXtTime") + '\0' + "1,5"), std::string::npos);

    const std::string png = tiny_png();
    const std::optional<std::string> with = png_with_text(png, fields);
    ASSERT_TRUE(with);
    // The original bytes must all survive on both sides of the insertion, with nothing replaced.
    EXPECT_EQ(*with, png.substr(0, kPngTextChunksAt) + chunks + png.substr(kPngTextChunksAt));
}

TEST(PngText, RefusesWhatIsNotAPng)
{
    const std::string png = tiny_png();
    std::string other_first_chunk = png;
    // Byte 12 is the first letter of the chunk type, so IHDR becomes XHDR while the signature
    // stays right.
    other_first_chunk[12] = 'X';
    // The other three are an empty text, a picture cut off inside its header's data, and one with
    // a foreign signature but the right size.
    for (const std::string& bad : {std::string(), png.substr(0, 20), std::string("GIF89a") + png.substr(6), other_first_chunk})
        EXPECT_FALSE(png_with_text(bad, {{"Voltage", "60 V"}})) << bad.size();
}

} // namespace
} // namespace kondrela

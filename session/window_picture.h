#pragma once
// A picture of the window, saved as PNG: which text fields it carries (the
// settings and readouts of the moment it was taken, its date, the program)
// and the name it is offered under, and those fields written as PNG text
// chunks into the picture's bytes. Both front-ends take the picture with
// their own toolkit and hand it here for the rest.

#include "session.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kondrela {

// The local calendar day the picture was taken.
struct PictureDate {
    std::int32_t year = 0;
    std::int32_t month = 0;
    std::int32_t day = 0;
};

struct PictureField {
    std::string key;    // a PNG keyword: 1 to 79 Latin letters, digits and spaces
    std::string value;  // UTF-8

    bool operator==(const PictureField&) const = default;
};

// The fields in their order: the program and its version ("Kondrela 1.0",
// or "Kondrela" when the version is not known), the date (YYYY-MM-DD), the
// voltage, the speed, the measure box, the followed electron while one is
// followed, and the three readouts as the window shows them.
std::vector<PictureField> window_picture_fields(const Session& session, PictureDate date, std::string_view version);

// The name offered for the picture: kondrela-60V-2026-12-18.png, with
// -e12 after the voltage while electron 12 is followed.
std::string window_picture_name(const Session& session, PictureDate date);

// Where text chunks go in a PNG: after its signature and its header chunk,
// which every PNG starts with and which is always as long.
inline constexpr std::size_t kPngTextChunksAt = 8 + 4 + 4 + 13 + 4;

// The fields as PNG chunks, each with its length and CRC: tEXt for a value
// in printable ASCII, iTXt (uncompressed, no language) for any other.
std::string png_text_chunks(const std::vector<PictureField>& fields);

// The PNG with the fields' chunks after its header, or none when the bytes
// do not start as a PNG does.
std::optional<std::string> png_with_text(std::string_view png, const std::vector<PictureField>& fields);

// The CRC-32 of PNG chunks (ISO 3309, as zlib's crc32).
std::uint32_t png_crc(std::string_view bytes);

} // namespace kondrela

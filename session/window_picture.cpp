/*
 * Describes a session as key and value fields and splices them into a finished PNG without
 * decoding the image. png_with_text() checks the start of the bytes, has png_text_chunks() build
 * one chunk for each field, and puts them between the header chunk and the rest, which is copied
 * unchanged. The file name is made separately, from the same session and date.
 */
#include "window_picture.h"

#include <array>
#include <cstdio>

namespace kondrela {
namespace {

std::string date_text(PictureDate date)
{
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%04d-%02d-%02d", static_cast<int>(date.year), static_cast<int>(date.month),
                  static_cast<int>(date.day));
    return text.data();
}

// Any byte of a multi-byte UTF-8 character fails here whether char is signed or not: it is either
// negative, so below 0x20, or above 0x7e. An empty text passes.
bool printable_ascii(std::string_view text)
{
    for (const char c : text)
        if (c < 0x20 || c > 0x7e)
            return false;
    return true;
}

// PNG stores its numbers with the highest byte first: 13 becomes 00 00 00 0d.
void append_big_endian(std::string& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((value >> shift) & 0xffu));
}

void append_chunk(std::string& out, std::string_view type, std::string_view data)
{
    append_big_endian(out, static_cast<std::uint32_t>(data.size()));
    // The length counts the data alone, while the CRC covers type and data but not the length, so
    // its start is marked here.
    const std::size_t typed_at = out.size();
    out.append(type);
    out.append(data);
    append_big_endian(out, png_crc(std::string_view(out).substr(typed_at)));
}

// Entry n is what eight single-bit steps make of the byte n, with the lowest bit first. For 128,
// seven shifts leave 1 and the eighth gives 0xedb88320.
constexpr std::array<std::uint32_t, 256> crc_table()
{
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1u) != 0 ? 0xedb88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

constexpr std::string_view kPngSignature("\x89PNG\r\n\x1a\n", 8);

} // namespace

std::vector<PictureField> window_picture_fields(const Session& session, PictureDate date, std::string_view version)
{
    std::vector<PictureField> fields;
    std::string software = "Kondrela";
    if (!version.empty())
        software.append(" ").append(version);
    fields.push_back({"Software", software});
    fields.push_back({"Creation Time", date_text(date)});
    fields.push_back({"Voltage", std::to_string(session.voltage()) + " V"});
    fields.push_back({"Speed", std::to_string(session.speed())});
    fields.push_back({"Measuring", session.measure_box_ticked() ? "on" : "off"});
    if (session.followed_electron() != 0)
        fields.push_back({"Followed electron", std::to_string(session.followed_electron())});
    fields.push_back({"Time", std::string(session.time_text())});
    fields.push_back({"Electrons passed", std::string(session.passed_text())});
    fields.push_back({"Electrons per second", std::string(session.rate_text())});
    return fields;
}

std::string window_picture_name(const Session& session, PictureDate date)
{
    std::string name = "kondrela-" + std::to_string(session.voltage()) + "V";
    if (session.followed_electron() != 0)
        name += "-e" + std::to_string(session.followed_electron());
    return name + "-" + date_text(date) + ".png";
}

std::string png_text_chunks(const std::vector<PictureField>& fields)
{
    std::string chunks;
    for (const PictureField& field : fields) {
        std::string data = field.key;
        // A zero byte ends the keyword in both kinds of chunk.
        data.push_back('\0');
        // Readers take tEXt as Latin-1, so UTF-8 beyond ASCII would come out garbled there; iTXt
        // is defined as UTF-8.
        if (printable_ascii(field.value)) {
            data += field.value;
            append_chunk(chunks, "tEXt", data);
        } else {
            // Not compressed, no language tag, no translated keyword.
            data.append(std::string_view("\0\0\0\0", 4));
            data += field.value;
            append_chunk(chunks, "iTXt", data);
        }
    }
    return chunks;
}

std::optional<std::string> png_with_text(std::string_view png, const std::vector<PictureField>& fields)
{
    // The size is tested first, since substr() throws when it starts past the end. The header's
    // length must be 13, because the insertion point at byte 33 counts on it.
    if (png.size() < kPngTextChunksAt || png.substr(0, kPngSignature.size()) != kPngSignature
        || png.substr(12, 4) != "IHDR" || png.substr(8, 4) != std::string_view("\0\0\0\x0d", 4))
        return std::nullopt;
    std::string out(png.substr(0, kPngTextChunksAt));
    out += png_text_chunks(fields);
    out += png.substr(kPngTextChunksAt);
    return out;
}

std::uint32_t png_crc(std::string_view bytes)
{
    static constexpr std::array<std::uint32_t, 256> table = crc_table();
    // The register starts with all bits set and is inverted at the end, as PNG requires; the type
    // IEND with no data gives 0xae426082.
    std::uint32_t c = 0xffffffffu;
    for (const char byte : bytes)
        c = table[(c ^ static_cast<std::uint8_t>(byte)) & 0xffu] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

} // namespace kondrela

#include "text_api.h"

#include "api_text.h"

#include <array>
#include <cstddef>
#include <string>

namespace {

// Room for the longest list of the measuring window's fields.
std::array<char, 4096> input{};

// Kept between calls, so that a readout's text, given every frame, needs no
// allocation once the buffer has its size; the sweep's CSV grows it.
std::string& text()
{
    static std::string the_text;
    return the_text;
}

} // namespace

std::optional<std::string_view> api_input(std::int32_t first, std::int32_t size)
{
    if (first < 0 || size < 0 || static_cast<std::size_t>(first) + static_cast<std::size_t>(size) > input.size())
        return std::nullopt;
    return std::string_view(input.data() + first, static_cast<std::size_t>(size));
}

std::int32_t api_text(std::string_view given)
{
    text().assign(given);
    return static_cast<std::int32_t>(given.size());
}

extern "C" {

char* kondrela_input() { return input.data(); }
std::int32_t kondrela_input_size() { return static_cast<std::int32_t>(input.size()); }
const char* kondrela_text() { return text().data(); }
}

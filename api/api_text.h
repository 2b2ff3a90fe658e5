#pragma once
// The two buffers of text_api.h, for the interface's other files.

#include <cstdint>
#include <optional>
#include <string_view>

// The input's bytes from first on, size of them; nothing when they do not lie
// within the input buffer.
std::optional<std::string_view> api_input(std::int32_t first, std::int32_t size);
// Leaves text in the text buffer; returns its length.
std::int32_t api_text(std::string_view text);

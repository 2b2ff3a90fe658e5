#pragma once
// The values a sweep goes through, as a person writes them on a command line
// or in a field: "from:to:step" ("0:100:10"), a comma list ("3,10,20") or one
// value. Whole numbers only; every value must lie in [lowest, highest].

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kondrela {

struct ValueList {
    std::vector<std::int32_t> values;
    std::string error;  // empty when the text was read; a short sentence otherwise
};

ValueList parse_value_list(std::string_view text, std::int32_t lowest, std::int32_t highest);

struct Integer {
    std::int64_t value = 0;
    std::string error;
};

// One whole number in [lowest, highest], nothing before or after it.
Integer parse_integer(std::string_view text, std::int64_t lowest, std::int64_t highest);

} // namespace kondrela

/*
 * Turns a typed range, comma list or single value into numbers, or into a sentence saying what is
 * wrong. parse_value_list picks the form by looking for a colon; both forms split the text and
 * pass the parts through parse_integer, which holds them to the given bounds. The first part that
 * fails ends the reading with its message and no values, so callers must look at the error before
 * they use the values.
 */
#include "value_list.h"

#include <algorithm>
#include <charconv>

namespace kondrela {

namespace {

constexpr std::int64_t kLargestStep = 2147483647;

std::string quoted(std::string_view text)
{
    return "'" + std::string(text) + "'";
}

std::string range_text(std::int64_t lowest, std::int64_t highest)
{
    return std::to_string(lowest) + " to " + std::to_string(highest);
}

enum class Reading { number, too_large, no_number };

// A whole number, without the range check.
Reading read_number(std::string_view text, std::int64_t& value)
{
    // from_chars takes a minus sign but no plus, so a leading plus is dropped first.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // For a number too big for 64 bits from_chars still stops after the last digit, so
    // 99999999999999999999 counts as too large, while 12x stops early and is no number.
    if (text.empty() || stop != end)
        return Reading::no_number;
    return error == std::errc::result_out_of_range ? Reading::too_large
        : error == std::errc{}                     ? Reading::number
                                                   : Reading::no_number;
}

// Empty parts are kept: "3,,10" gives three, and the empty one is then refused as no number. The
// parts are views into the text and hold only as long as it does.
std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    for (;;) {
        const auto at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos)
            return parts;
        text.remove_prefix(at + 1);
    }
}

ValueList failed(std::string message)
{
    return {{}, std::move(message)};
}

ValueList parse_range(const std::vector<std::string_view>& parts, std::int32_t lowest, std::int32_t highest)
{
    if (parts.size() != 3)
        return failed("a range is from:to:step, as in 0:100:10");
    const Integer from = parse_integer(parts[0], lowest, highest);
    if (!from.error.empty())
        return failed(from.error);
    const Integer to = parse_integer(parts[1], lowest, highest);
    if (!to.error.empty())
        return failed(to.error);
    const Integer step_read = parse_integer(parts[2], -kLargestStep, kLargestStep);
    if (!step_read.error.empty())
        return failed("step " + step_read.error);
    const std::int64_t step = step_read.value;
    if (step == 0)
        return failed("step must not be 0");
    // Equal ends pass with a step of either sign and give that one value.
    if ((to.value > from.value && step < 0) || (to.value < from.value && step > 0))
        return failed("step " + std::to_string(step) + " leads away from " + std::to_string(to.value));
    // The values from `from` towards `to`, as far as whole steps reach; the
    // remaining distance is compared with the step, so no sum can overflow.
    ValueList list;
    // 0:100:30 gives 0, 30, 60 and 90: at 90 only 10 is left, less than the stride. The value
    // stays between the two checked ends, so the cast to 32 bits loses nothing.
    std::int64_t value = from.value;
    for (;;) {
        list.values.push_back(static_cast<std::int32_t>(value));
        const std::int64_t left = step > 0 ? to.value - value : value - to.value;
        const std::int64_t stride = step > 0 ? step : -step;
        if (left < stride)
            return list;
        value += step;
    }
}

} // namespace

Integer parse_integer(std::string_view text, std::int64_t lowest, std::int64_t highest)
{
    Integer result;
    const Reading reading = read_number(text, result.value);
    // A number beyond 64 bits leaves no value to print, so its message repeats the text instead.
    if (reading == Reading::no_number)
        result.error = quoted(text) + " is not a whole number";
    else if (reading == Reading::too_large)
        result.error = std::string(text) + " is out of range " + range_text(lowest, highest);
    else if (result.value < lowest || result.value > highest)
        result.error = std::to_string(result.value) + " is out of range " + range_text(lowest, highest);
    return result;
}

ValueList parse_value_list(std::string_view text, std::int32_t lowest, std::int32_t highest)
{
    if (text.empty())
        return failed("no values given");
    if (text.find(':') != std::string_view::npos)
        return parse_range(split(text, ':'), lowest, highest);
    ValueList list;
    for (const std::string_view part : split(text, ',')) {
        const Integer value = parse_integer(part, lowest, highest);
        if (!value.error.empty())
            return failed(value.error);
        const auto number = static_cast<std::int32_t>(value.value);
        // A setting given twice would be measured twice with the same seeds.
        if (std::find(list.values.begin(), list.values.end(), number) != list.values.end())
            return failed(std::to_string(number) + " is given twice");
        list.values.push_back(number);
    }
    return list;
}

} // namespace kondrela

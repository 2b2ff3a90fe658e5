/*
 * Reads a sweep's CSV strictly: the header must match, and one bad line drops every row read so
 * far, so a caller gets the whole sweep or an error. Each line is split into views on its commas
 * and each field must be a number from its first to its last character. Line ends may be "\n" or
 * "\r\n", and blank lines are skipped.
 */
#include "sweep_csv.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace kondrela {

namespace {

template <typename Number>
bool read_field(std::string_view text, Number& value)
{
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars() stops at the first character that does not fit, so "12x", or "12.5" for an
    // integer, is caught by comparing the stop with the end.
    return !text.empty() && error == std::errc{} && stop == end;
}

std::vector<std::string_view> fields_of(std::string_view line)
{
    std::vector<std::string_view> fields;
    for (;;) {
        const auto comma = line.find(',');
        // Empty fields are kept: "1,,2" gives three and a trailing comma adds one, so the count of
        // eight catches both missing and extra commas. The views point into `line` and must not
        // outlive it.
        fields.push_back(line.substr(0, comma));
        if (comma == std::string_view::npos)
            return fields;
        line.remove_prefix(comma + 1);
    }
}

bool read_row(std::string_view line, SweepRow& row)
{
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    const auto fields = fields_of(line);
    if (fields.size() != 8)
        return false;
    RunSettings& settings = row.settings;
    RunResult& result = row.result;
    if (!read_field(fields[0], settings.voltage) || !read_field(fields[1], settings.speed)
        || !read_field(fields[2], row.run) || !read_field(fields[3], settings.seed)
        || !read_field(fields[4], settings.warmup_seconds) || !read_field(fields[5], result.seconds)
        || !read_field(fields[6], result.passed) || !read_field(fields[7], result.electrons_per_second))
        return false;
    const double whole_seconds = std::round(result.seconds);
    // Written as a negation so that NaN, for which both comparisons are false, is refused too. The
    // range must be checked before the cast, which is undefined for values that do not fit; 59.98
    // seconds become 60.
    if (!(whole_seconds >= 0 && whole_seconds <= std::numeric_limits<std::int32_t>::max()))
        return false;
    settings.measuring_seconds = static_cast<std::int32_t>(whole_seconds);
    return true;
}

} // namespace

SweepCsv read_sweep_csv(std::istream& in)
{
    SweepCsv csv;
    std::string line;
    if (!std::getline(in, line) || (line != kSweepCsvHeader && line != std::string(kSweepCsvHeader) + '\r')) {
        csv.error = "line 1: the header is not " + std::string(kSweepCsvHeader);
        return csv;
    }
    for (int number = 2; std::getline(in, line); ++number) {
        if (line.empty() || line == "\r")
            continue;
        SweepRow row;
        if (!read_row(line, row)) {
            csv.rows.clear();
            csv.error = "line " + std::to_string(number) + ": not a row of eight numbers";
            return csv;
        }
        csv.rows.push_back(row);
    }
    return csv;
}

} // namespace kondrela

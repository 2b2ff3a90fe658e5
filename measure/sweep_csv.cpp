/*
 * Turns rows into CSV text in memory, one line per run under a fixed header; the stream version
 * writes that same text.
 */
#include "sweep_csv.h"

#include <charconv>

namespace kondrela {

namespace {

// The shortest text that reads back as the same double.
std::string exact_text(double value)
{
    // The shortest form of a double takes at most 24 characters, so this is ample. to_chars()
    // writes no terminating zero, hence the string built from the range.
    char text[64];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return error == std::errc{} ? std::string(text, end) : std::string("nan");
}

} // namespace

std::string sweep_csv_row(const SweepRow& row)
{
    // The order must match kSweepCsvHeader and the field numbers in read_row().
    return std::to_string(row.settings.voltage) + ',' + std::to_string(row.settings.speed) + ','
        + std::to_string(row.run) + ',' + std::to_string(row.settings.seed) + ','
        + std::to_string(row.settings.warmup_seconds) + ',' + exact_text(row.result.seconds) + ','
        + std::to_string(row.result.passed) + ',' + exact_text(row.result.electrons_per_second);
}

std::string sweep_csv_text(const std::vector<SweepRow>& rows)
{
    std::string text = std::string(kSweepCsvHeader) + '\n';
    for (const SweepRow& row : rows)
        text += sweep_csv_row(row) + '\n';
    return text;
}

void write_sweep_csv(std::ostream& out, const std::vector<SweepRow>& rows)
{
    out << sweep_csv_text(rows);
}

} // namespace kondrela

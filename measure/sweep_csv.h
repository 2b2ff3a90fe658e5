#pragma once
// The rows of a sweep as a CSV file, one row per run, and read back. Every
// number reads back exactly: the doubles are written in their shortest form
// that round-trips. Writing the text (sweep_csv.cpp) needs neither a file
// system nor reading doubles, and so builds for WebAssembly too; reading it
// (sweep_csv_read.cpp) and saving it (sweep_csv_file.cpp) are the desktop's.

#include "sweep_plan.h"

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace kondrela {

inline constexpr const char* kSweepCsvHeader =
    "voltage,speed,run,seed,warmup,seconds,passed,electrons_per_second";

// One row's line, without its line end.
std::string sweep_csv_row(const SweepRow& row);

// The whole file: the header and one line per row, each ending in '\n'.
std::string sweep_csv_text(const std::vector<SweepRow>& rows);
void write_sweep_csv(std::ostream& out, const std::vector<SweepRow>& rows);

struct SweepCsv {
    std::vector<SweepRow> rows;
    std::string error;  // empty when the whole text was read
};

// The measuring time of a row read back is its seconds rounded to whole seconds.
SweepCsv read_sweep_csv(std::istream& in);

// Writes the file through a temporary file beside it, renamed over `path`
// only when everything was written: a failure leaves no file behind and an
// existing one untouched. False, with a message, on failure.
bool save_sweep_csv(const std::string& path, const std::vector<SweepRow>& rows, std::string* error = nullptr);

// Whether a file can be created at `path` (its folder exists and takes new
// files, and the path is no folder), found by creating and removing a
// temporary file beside it. False, with a message, when it cannot.
bool can_create_file(const std::string& path, std::string* error = nullptr);

} // namespace kondrela

#include "sweep_csv.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>
#include <string_view>

#include <sys/stat.h>
#include <unistd.h>

namespace kondrela {

namespace {

// The shortest text that reads back as the same double.
std::string exact_text(double value)
{
    char text[64];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return error == std::errc{} ? std::string(text, end) : std::string("nan");
}

template <typename Number>
bool read_field(std::string_view text, Number& value)
{
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && error == std::errc{} && stop == end;
}

std::vector<std::string_view> fields_of(std::string_view line)
{
    std::vector<std::string_view> fields;
    for (;;) {
        const auto comma = line.find(',');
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
    if (!(whole_seconds >= 0 && whole_seconds <= std::numeric_limits<std::int32_t>::max()))
        return false;
    settings.measuring_seconds = static_cast<std::int32_t>(whole_seconds);
    return true;
}

std::string folder_of(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

void set_error(std::string* error, std::string message)
{
    if (error != nullptr)
        *error = std::move(message);
}

// A new, empty file beside `path`, opened; its name is left in `name`.
int create_temporary_beside(const std::string& path, std::string& name, std::string* error)
{
    name = path + ".XXXXXX";
    int descriptor = mkstemp(name.data());
    if (descriptor < 0)
        set_error(error, "cannot create a file in " + folder_of(path) + ": " + std::strerror(errno));
    return descriptor;
}

bool is_folder(const std::string& path)
{
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool write_all(int descriptor, const std::string& text)
{
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(descriptor, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

void write_sweep_csv(std::ostream& out, const std::vector<SweepRow>& rows)
{
    out << kSweepCsvHeader << '\n';
    for (const SweepRow& row : rows) {
        out << row.settings.voltage << ',' << row.settings.speed << ',' << row.run << ','
            << row.settings.seed << ',' << row.settings.warmup_seconds << ','
            << exact_text(row.result.seconds) << ',' << row.result.passed << ','
            << exact_text(row.result.electrons_per_second) << '\n';
    }
}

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

bool save_sweep_csv(const std::string& path, const std::vector<SweepRow>& rows, std::string* error)
{
    if (is_folder(path)) {
        set_error(error, path + " is a folder");
        return false;
    }
    std::ostringstream text;
    write_sweep_csv(text, rows);

    std::string temporary;
    const int descriptor = create_temporary_beside(path, temporary, error);
    if (descriptor < 0)
        return false;
    // The new file gets the permissions an ordinary new file would have.
    const mode_t mask = umask(0);
    umask(mask);
    const bool written = fchmod(descriptor, 0666 & ~mask) == 0 && write_all(descriptor, text.str())
        && fsync(descriptor) == 0;
    const int write_errno = errno;
    const bool closed = ::close(descriptor) == 0;
    if (!written || !closed) {
        std::remove(temporary.c_str());
        set_error(error, "cannot write " + path + ": " + std::strerror(written ? errno : write_errno));
        return false;
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        const int rename_errno = errno;
        std::remove(temporary.c_str());
        set_error(error, "cannot write " + path + ": " + std::strerror(rename_errno));
        return false;
    }
    return true;
}

bool can_create_file(const std::string& path, std::string* error)
{
    if (path.empty()) {
        set_error(error, "no file name given");
        return false;
    }
    if (is_folder(path)) {
        set_error(error, path + " is a folder");
        return false;
    }
    std::string temporary;
    const int descriptor = create_temporary_beside(path, temporary, error);
    if (descriptor < 0)
        return false;
    ::close(descriptor);
    std::remove(temporary.c_str());
    return true;
}

} // namespace kondrela

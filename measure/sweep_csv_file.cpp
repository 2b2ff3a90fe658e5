/*
 * Saves a sweep so that `path` holds either its old content or the complete new one. The text is
 * built in memory, written to a temporary file in the same folder, flushed and closed, and only
 * then renamed over the target; each failure on the way removes the temporary file.
 * can_create_file() tries the first of these steps alone, to find out early whether a save could
 * start.
 */
#include "sweep_csv.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sstream>

#include <sys/stat.h>
#include <unistd.h>

namespace kondrela {

namespace {

std::string folder_of(const std::string& path)
{
    // Used for messages only: "a/b.csv" gives "a", "/b.csv" gives "/" and "b.csv" gives ".".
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
    // mkstemp() replaces the six X in place with a unique ending. The same folder means the same
    // file system, which rename() needs.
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
    // write() may take only part of the text, so each pass goes on from what is written. An
    // interrupted call is repeated; a count of 0 is a failure, or the loop might never end.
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
    // umask() can be read only by setting it, so the old mask is put back at once. With a mask of
    // 022 the file gets 0644 instead of the 0600 of mkstemp().
    umask(mask);
    // The flush comes before the rename, so that the new name does not point to data still
    // unwritten after a crash.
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
        // Kept because remove() may change errno.
        const int rename_errno = errno;
        std::remove(temporary.c_str());
        set_error(error, "cannot write " + path + ": " + std::strerror(rename_errno));
        return false;
    }
    return true;
}

bool can_create_file(const std::string& path, std::string* error)
{
    // An empty path would otherwise pass, since the temporary file would simply land in the
    // current folder.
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

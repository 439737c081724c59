/*
 * Reads whole files through POSIX calls and sorts the outcome into read, missing or unreadable.
 * Load opens the path, checks the open descriptor and hands it to ReadAll, which passes failures
 * back through errno. Read is the short form that folds missing and unreadable into nullopt.
 */
#include "platform/storage/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

TextFile::Result Unreadable(const std::string& why) {
    TextFile::Result r;
    r.status = TextFile::Result::Status::Unreadable;
    r.error = why;
    return r;
}

/// Reads to the end; false with errno set on a failed read.
bool ReadAll(int fd, size_t maxBytes, std::string& text) {
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        // Checked again while reading, as the file may grow after fstat. With a limit of 10 and 8
        // bytes held, 4 more make 12 and fail.
        if (text.size() + static_cast<size_t>(n) > maxBytes) {
            errno = EFBIG;
            return false;
        }
        text.append(buffer, static_cast<size_t>(n));
    }
}

}  // namespace

std::optional<std::string> TextFile::Read(const std::string& path) {
    Result r = Load(path);
    if (!r.read()) return std::nullopt;
    return std::move(r.text);
}

TextFile::Result TextFile::Load(const std::string& path, size_t maxBytes) {
    // O_NONBLOCK so that a pipe at the path cannot stall the game; it is refused below.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // Only ENOENT counts as missing; a refused permission, for one, is unreadable.
        if (errno == ENOENT) return Result{};
        return Unreadable(std::strerror(errno));
    }
    struct stat info {};
    Result r;
    // Asks about the descriptor, not the path, so the file checked is the file read. A failure
    // replaces r whole, which drops text read so far.
    if (::fstat(fd, &info) != 0) r = Unreadable(std::strerror(errno));
    else if (S_ISDIR(info.st_mode)) r = Unreadable("it is a directory");
    else if (!S_ISREG(info.st_mode)) r = Unreadable("it is not a regular file");
    else if (static_cast<unsigned long long>(info.st_size) > maxBytes) r = Unreadable("it is too large");
    else if (!ReadAll(fd, maxBytes, r.text)) r = Unreadable(std::strerror(errno));
    else r.status = Result::Status::Read;
    ::close(fd);
    return r;
}

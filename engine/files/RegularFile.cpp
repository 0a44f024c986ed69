/*
 * Reads a file through a single descriptor: open it, check its type, then read blocks until the
 * end. The first failure is stored as text in problem, which skips or ends the read loop and
 * decides the result, so a half-read file is not passed on as content.
 */
#include "engine/files/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace engine {

namespace {

std::string reason(int error) {
    if (error == ENOENT) return "does not exist";
    if (error == EACCES || error == EPERM) return "cannot be read: permission denied";
    return "cannot be read: " + std::error_code(error, std::generic_category()).message();
}

}  // namespace

RegularFile::Contents RegularFile::read(const std::filesystem::path& file) {
    // Non-blocking, so that opening a pipe nobody writes to returns at once; the type is checked on the open file.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return {std::nullopt, reason(errno)};
    struct stat info {};
    std::string problem;
    if (::fstat(fd, &info) != 0) {
        problem = reason(errno);
    } else if (S_ISDIR(info.st_mode)) {
        problem = "is a folder, not a file";
    } else if (!S_ISREG(info.st_mode)) {
        problem = "is not a regular file (a pipe, socket or device)";
    }
    std::string text;
    std::array<char, 65536> buffer{};
    // Not entered if the type check failed. A read interrupted by a signal (EINTR) sets no
    // problem, so the loop simply tries again.
    while (problem.empty()) {
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        if (n > 0) {
            text.append(buffer.data(), static_cast<std::size_t>(n));
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            problem = reason(errno);
        }
    }
    ::close(fd);
    // Reached with the descriptor already closed, on success and failure alike. An empty file
    // yields an empty string, not nullopt.
    if (!problem.empty()) return {std::nullopt, problem};
    return {std::move(text), {}};
}

}  // namespace engine

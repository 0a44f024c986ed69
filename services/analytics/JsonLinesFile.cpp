/*
 * Appends lines to a file that is opened on first use and moved aside when full. append() opens,
 * rotates if needed, writes and flushes, while size_ tracks the length so the file is not queried
 * for every line. The failing steps leave their cause in errno for report().
 */
#include "services/analytics/JsonLinesFile.h"

#include <cerrno>
#include <system_error>
#include <utility>

#include <spdlog/spdlog.h>

namespace services {

JsonLinesFile::JsonLinesFile(std::string owner) : owner_(std::move(owner)) {}

void JsonLinesFile::set_path(std::filesystem::path path)
{
    // Closing here makes the next append() open the new path.
    file_.reset();
    path_ = std::move(path);
    failure_reported_ = false;
}

bool JsonLinesFile::open()
{
    if (file_) {
        return true;
    }
    if (path_.empty()) {
        return false;
    }
    errno = 0;
    file_.reset(std::fopen(path_.c_str(), "a"));
    if (!file_) {
        report("cannot open");
        return false;
    }
    std::error_code error;
    // An existing file already holds lines, so counting starts from its length.
    size_ = std::filesystem::file_size(path_, error);
    if (error) size_ = 0;
    return true;
}

bool JsonLinesFile::rotate()
{
    file_.reset();
    std::filesystem::path previous = path_;
    previous += ".1";
    std::error_code error;
    std::filesystem::rename(path_, previous, error);
    if (error) {
        errno = error.value();
        report("cannot move aside the full");
    }
    return open();
}

bool JsonLinesFile::append(std::string_view line)
{
    if (!open()) {
        return false;
    }
    const std::uintmax_t line_size = line.size() + 1;
    // With a limit of 100 and 95 bytes in the file, a 5-character line counts 6 with its newline,
    // makes 101 and rotates. An empty file is never rotated, so a line longer than the limit is
    // still written.
    if (size_ > 0 && size_ + line_size > size_limit_ && !rotate()) {
        return false;
    }
    // Cleared so that report() does not name a stale error from an earlier call.
    errno = 0;
    const bool written = std::fwrite(line.data(), 1, line.size(), file_.get()) == line.size()
        && std::fputc('\n', file_.get()) != EOF && std::fflush(file_.get()) == 0;
    if (!written) {
        report("cannot write to");
        file_.reset();  // reopened at the next line, in case the trouble was passing
        return false;
    }
    size_ += line_size;
    return true;
}

void JsonLinesFile::report(std::string_view what)
{
    if (failure_reported_) {
        return;
    }
    failure_reported_ = true;
    const std::string reason = errno != 0 ? std::error_code(errno, std::generic_category()).message()
                                          : std::string("unknown error");
    spdlog::error("{}: {} {}: {}; further failures of this file are not reported",
                  owner_, what, path_.string(), reason);
}

} // namespace services

#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace services {

// An append-only file of JSON lines, one record a line, flushed at once so that a
// crash loses nothing already logged. Failures never throw: the first one is logged,
// later lines are retried quietly, so the file picks up again once it can be written.
// The file is bounded: a line that would take it past its size limit first moves it to
// "<file>.1" (replacing the one before) and starts it anew, so hours of play keep at most
// two files' worth. Not thread-safe; the owning service serialises its calls.
class JsonLinesFile {
public:
    static constexpr std::uintmax_t kDefaultSizeLimit = 4 * 1024 * 1024;

    // `owner` names the service in log lines.
    explicit JsonLinesFile(std::string owner);

    void set_size_limit(std::uintmax_t bytes) { size_limit_ = bytes; }

    // The file to append to; an empty path writes nowhere. Reports a new failure again.
    void set_path(std::filesystem::path path);
    const std::filesystem::path& path() const { return path_; }

    // Opens the file now; false (and logged, once) when it cannot be opened.
    bool open();

    // Appends `line` and a newline; false when the line reached no file.
    bool append(std::string_view line);

private:
    void report(std::string_view what);
    // Moves the full file to "<file>.1" and opens a new one; false when that failed.
    bool rotate();

    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    std::string owner_;
    std::filesystem::path path_;
    std::unique_ptr<std::FILE, Closer> file_;
    bool failure_reported_ = false;
    std::uintmax_t size_limit_ = kDefaultSizeLimit;
    std::uintmax_t size_ = 0;  // bytes in the open file
};

} // namespace services

#pragma once

#include <array>
#include <cstddef>
#include <filesystem>

namespace engine {

// Tells cheaply whether anybody may have committed to a save file since the last full look.
// A database in WAL mode keeps its journal's index in a "-shm" file beside it, and the index opens
// with a header that every commit and every restart of the journal rewrites. Reading those bytes is
// one small read of a page the system already holds, where asking SQLite for the file's change count
// takes and drops the journal's locks.
class JournalIndexWatch {
public:
    explicit JournalIndexWatch(const std::filesystem::path& database);
    ~JournalIndexWatch();
    JournalIndexWatch(const JournalIndexWatch&) = delete;
    JournalIndexWatch& operator=(const JournalIndexWatch&) = delete;

    // True when the header reads as it did at the last call that returned false. A call that returns
    // false (the header moved, or there is none to read) remembers what it read, and its caller then
    // looks in full: since the header is read before that look, a commit after it moves the header again.
    bool unchanged();

private:
    // The header's first copy: version, change counter, page size, last frame, checksums and salts.
    using Header = std::array<std::byte, 48>;
    int index_file_ = -1;
    Header last_{};
    bool known_ = false;
};

}  // namespace engine

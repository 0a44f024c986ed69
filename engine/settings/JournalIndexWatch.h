#pragma once

#include <array>
#include <cstdint>
#include <filesystem>

namespace engine {

// Tells cheaply whether anybody may have committed to a save file since the last full look.
// A database in WAL mode keeps its journal's index in a "-shm" file beside it, and the index opens
// with a header that every commit and every restart of the journal rewrites. Those bytes are read from
// a mapping of the file, as SQLite reads them itself, without a call into the system, where asking
// SQLite for the file's change count takes and drops the journal's locks.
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
    using Header = std::array<std::uint32_t, 12>;
    const volatile std::uint32_t* header_ = nullptr;  // mapped; none when the index could not be mapped
    Header last_{};
    bool known_ = false;
};

}  // namespace engine

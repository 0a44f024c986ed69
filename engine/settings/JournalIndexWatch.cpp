#include "engine/settings/JournalIndexWatch.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>

namespace engine {

JournalIndexWatch::JournalIndexWatch(const std::filesystem::path& database) {
    const int index_file = ::open((database.string() + "-shm").c_str(), O_RDONLY | O_CLOEXEC);
    if (index_file < 0) return;
    struct stat status {};
    // SQLite maps the same file and never shortens it while a connection has it open, as the store's has.
    if (::fstat(index_file, &status) == 0 && status.st_size >= static_cast<off_t>(sizeof(Header))) {
        void* mapped = ::mmap(nullptr, sizeof(Header), PROT_READ, MAP_SHARED, index_file, 0);
        if (mapped != MAP_FAILED) header_ = static_cast<const volatile std::uint32_t*>(mapped);
    }
    ::close(index_file);  // the mapping stays
}

JournalIndexWatch::~JournalIndexWatch() {
    if (header_ != nullptr) ::munmap(const_cast<std::uint32_t*>(header_), sizeof(Header));
}

bool JournalIndexWatch::unchanged() {
    Header now{};
    // Word by word from memory other connections write: a copy torn by a commit differs from the last one.
    if (header_ != nullptr) {
        for (std::size_t word = 0; word < now.size(); ++word) now[word] = header_[word];
    }
    const bool read = header_ != nullptr;
    if (read && known_ && now == last_) return true;
    last_ = now;
    known_ = read;
    return false;
}

}  // namespace engine

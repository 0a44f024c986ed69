#include "engine/settings/JournalIndexWatch.h"

#include <fcntl.h>
#include <unistd.h>

namespace engine {

JournalIndexWatch::JournalIndexWatch(const std::filesystem::path& database)
    : index_file_(::open((database.string() + "-shm").c_str(), O_RDONLY | O_CLOEXEC)) {}

JournalIndexWatch::~JournalIndexWatch() {
    if (index_file_ >= 0) ::close(index_file_);
}

bool JournalIndexWatch::unchanged() {
    Header now{};
    const bool read = index_file_ >= 0 && ::pread(index_file_, now.data(), now.size(), 0) == static_cast<ssize_t>(now.size());
    if (read && known_ && now == last_) return true;
    last_ = now;
    known_ = read;
    return false;
}

}  // namespace engine

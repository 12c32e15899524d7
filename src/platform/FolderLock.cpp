#include "platform/FolderLock.h"

#include <cstring>
#include <sys/file.h>
#include <unistd.h>

#include <fmt/format.h>

namespace hearthside {

Result<FolderLock> FolderLock::Take(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    FolderLock lock;
    if (!error && access(folder.c_str(), W_OK) == 0)
        lock.m_file.reset(std::fopen((folder / "lock").c_str(), "ae"));
    if (!lock.m_file) {
        return Failure{fmt::format("can't write to the data folder {}: {}", folder.string(),
                                   error ? error.message() : std::strerror(errno))};
    }
    // A file system that has no locks is no reason to refuse to play.
    if (flock(fileno(lock.m_file.get()), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        return Failure{fmt::format("the game is already running with the data folder {}", folder.string())};
    return lock;
}

}  // namespace hearthside

#include "platform/FolderLock.h"

#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <fmt/format.h>

namespace hearthside {
namespace {

namespace fs = std::filesystem;

/// Earlier games of ours locked this file, and a game that runs on a file system without locks on folders
/// still does.
constexpr const char* kLockFile = "lock";

bool IsTakenElsewhere(int descriptor) {
    return flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

FolderLock::Refused InUse(const fs::path& folder) {
    return {FolderLock::Refusal::InUse, "",
            fmt::format("the game is already running with the data folder {}", folder.string())};
}

}  // namespace

std::variant<FolderLock, FolderLock::Refused> FolderLock::Take(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    const int descriptor = error ? -1 : open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0 || access(folder.c_str(), W_OK) != 0) {
        const std::string why = error ? error.message() : std::strerror(errno);
        if (descriptor >= 0)
            close(descriptor);
        return Refused{Refusal::CannotWrite, why,
                       fmt::format("can't write to the data folder {}: {}", folder.string(), why)};
    }
    FolderLock lock(descriptor);
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
        // An older game may hold only the file. Looking at it writes nothing.
        const int file = open((folder / kLockFile).c_str(), O_RDONLY | O_CLOEXEC);
        const bool isTaken = file >= 0 && IsTakenElsewhere(file);
        if (file >= 0)
            close(file);
        if (isTaken)
            return InUse(folder);
        return lock;
    }
    if (errno == EWOULDBLOCK)
        return InUse(folder);
    // This file system doesn't lock folders: lock the file that has always served, and hold it open.
    const int file = open((folder / kLockFile).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (file >= 0 && IsTakenElsewhere(file)) {
        close(file);
        return InUse(folder);
    }
    // A file system without any locks is no reason to refuse to play.
    lock = FolderLock(file);
    return lock;
}

std::optional<FolderLock::Refused> FolderLock::CheckWritable(const fs::path& folder) {
    fs::path existing = fs::absolute(folder);
    std::error_code error;
    while (!fs::exists(existing, error) && existing.has_relative_path())
        existing = existing.parent_path();
    const int problem = !fs::is_directory(existing, error)    ? ENOTDIR
                        : access(existing.c_str(), W_OK) != 0 ? errno
                                                              : 0;
    if (problem == 0)
        return std::nullopt;
    const std::string why = std::strerror(problem);
    return Refused{Refusal::CannotWrite, why,
                   fmt::format("can't write to the data folder {}: {}", folder.string(), why)};
}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        if (m_descriptor >= 0)
            close(m_descriptor);
        m_descriptor = std::exchange(other.m_descriptor, -1);
    }
    return *this;
}

FolderLock::~FolderLock() {
    if (m_descriptor >= 0)
        close(m_descriptor);
}

}  // namespace hearthside

/*
 * Reads files whole and replaces them so that a reader finds the old bytes or the new. A write
 * goes to a temporary file, is synced to the disk and only then renamed over the target. Failures
 * carry the path and the system's message. Reads and writes first ask IsFaulty, which lets a test
 * set `errno` as a failing disk would.
 */
#include "engine/core/Files.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <vector>

#include <fmt/format.h>

namespace hearthside {
namespace {

// Owns an open file and closes it at the end of the scope, on early returns too. It can't be
// copied, since two owners would close the same number twice.
class Descriptor {
public:
    Descriptor(const std::filesystem::path& path, int flags)
        : m_number(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (m_number >= 0)
            close(m_number);
    }

    explicit operator bool() const { return m_number >= 0; }
    int Number() const { return m_number; }

private:
    int m_number;
};

/// Twice the save of a finished game, and then some, since a save is written beside the one it replaces.
constexpr std::uintmax_t kRoomForRecords = 128 * 1024;

struct FileFault {
    FileAccess access;
    std::filesystem::path folder;
    int error;
    int count;
};

std::vector<FileFault>& Faults() {
    static std::vector<FileFault> faults;
    return faults;
}

/// Sets `errno` and answers true when a test has made this access fail.
bool IsFaulty(FileAccess access, const std::filesystem::path& path) {
    for (FileFault& fault : Faults()) {
        if (fault.access != access || fault.count == 0 || !path.string().starts_with(fault.folder.string()))
            continue;
        // A negative count is left alone and so never runs out; one that has reached 0 is skipped
        // above.
        if (fault.count > 0)
            --fault.count;
        errno = fault.error;
        return true;
    }
    return false;
}

// Reads `errno`, so call it right after the call that failed, before another can change it.
Failure LastError(const std::filesystem::path& path) {
    return {fmt::format("{}: {}", path.string(), std::strerror(errno))};
}

Result<> WriteAndSync(const std::filesystem::path& path, std::string_view bytes) {
    if (IsFaulty(FileAccess::Write, path))
        return LastError(path);
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file)
        return LastError(path);
    // One write may take only part of the bytes, so the rest is tried again. An interrupted write
    // returns -1, which counts as 0 bytes taken.
    while (!bytes.empty()) {
        const ssize_t written = write(file.Number(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return LastError(path);
        bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
    // The bytes must be on the disk before the caller renames the file; otherwise a power cut
    // could leave the new name on incomplete contents.
    if (fsync(file.Number()) != 0)
        return LastError(path);
    return {};
}

}  // namespace

Result<std::optional<std::string>> ReadFileIfThere(const std::filesystem::path& path) {
    if (IsFaulty(FileAccess::Read, path))
        return LastError(path);
    const Descriptor file(path, O_RDONLY);
    if (!file && errno == ENOENT)
        return std::optional<std::string>();
    if (!file)
        return LastError(path);
    std::string bytes;
    std::array<char, 16384> block;
    // Ends at 0, the end of the file. An interrupted read appends nothing and is repeated.
    while (const ssize_t count = read(file.Number(), block.data(), block.size())) {
        if (count < 0 && errno != EINTR)
            return LastError(path);
        bytes.append(block.data(), std::max<ssize_t>(count, 0));
    }
    return std::optional(std::move(bytes));
}

Result<std::string> ReadFile(const std::filesystem::path& path) {
    Result<std::optional<std::string>> bytes = ReadFileIfThere(path);
    if (!bytes)
        return Failure{bytes.Reason()};
    // Here a missing file is a failure, worded like the others.
    if (!*bytes)
        return Failure{fmt::format("{}: {}", path.string(), std::strerror(ENOENT))};
    return std::move(**bytes);
}

Result<> WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code ignored;  // Opening the file reports a folder that could not be made.
    std::filesystem::create_directories(path.parent_path(), ignored);

    // Lies in the same folder as the target, since a rename is atomic only within one file system.
    // The process number keeps two processes from sharing it.
    const std::filesystem::path temporary = fmt::format("{}.{}.tmp", path.string(), getpid());
    Result<> result = WriteAndSync(temporary, bytes);
    if (result && std::rename(temporary.c_str(), path.c_str()) != 0)
        result = LastError(path);
    // A failed attempt leaves no temporary file behind. After a success the folder is synced as
    // well, so that the rename itself outlasts a power cut; by then the new file is in place, so a
    // failure of that sync is not reported.
    if (!result)
        unlink(temporary.c_str());
    else if (const Descriptor folder(path.parent_path(), O_RDONLY | O_DIRECTORY); folder)
        fsync(folder.Number());
    return result;
}

Result<> KeepAside(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::path kept = path.string() + ".unreadable";
    for (int number = 2; std::filesystem::exists(kept, error); ++number)
        kept = fmt::format("{}.unreadable{}", path.string(), number);
    std::filesystem::rename(path, kept, error);
    if (error && error != std::errc::no_such_file_or_directory)
        return Failure{fmt::format("{}: {}", kept.string(), error.message())};
    return {};
}

bool LeavesRoomForRecords(const std::filesystem::path& path, std::uintmax_t bytes) {
    struct statvfs room {};
    if (statvfs(path.parent_path().c_str(), &room) != 0)
        return true;  // Let the write itself say what is wrong.
    // Counts the blocks open to ordinary users, not those reserved for root. With 200,000 bytes
    // free, 60,000 fit beside the 131,072 kept, but 70,000 don't.
    const std::uintmax_t free = static_cast<std::uintmax_t>(room.f_bavail) * room.f_frsize;
    return free >= bytes + kRoomForRecords;
}

void InjectFileFault(FileAccess access, const std::filesystem::path& folder, int error, int count) {
    // A new fault replaces the one for the same access and folder, so a count of 0 simply removes
    // it.
    std::erase_if(Faults(),
                  [&](const FileFault& fault) { return fault.access == access && fault.folder == folder; });
    if (count != 0)
        Faults().push_back({access, folder, error, count});
}

}  // namespace hearthside

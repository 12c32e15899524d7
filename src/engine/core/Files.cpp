#include "engine/core/Files.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include <fmt/format.h>

namespace hearthside {
namespace {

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

Failure LastError(const std::filesystem::path& path) {
    return {fmt::format("{}: {}", path.string(), std::strerror(errno))};
}

Result<> WriteAndSync(const std::filesystem::path& path, std::string_view bytes) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file)
        return LastError(path);
    while (!bytes.empty()) {
        const ssize_t written = write(file.Number(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return LastError(path);
        bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
    if (fsync(file.Number()) != 0)
        return LastError(path);
    return {};
}

}  // namespace

Result<std::string> ReadFile(const std::filesystem::path& path) {
    const Descriptor file(path, O_RDONLY);
    if (!file)
        return LastError(path);
    std::string bytes;
    std::array<char, 16384> block;
    while (const ssize_t count = read(file.Number(), block.data(), block.size())) {
        if (count < 0 && errno != EINTR)
            return LastError(path);
        bytes.append(block.data(), std::max<ssize_t>(count, 0));
    }
    return bytes;
}

Result<> WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code ignored;  // Opening the file reports a folder that could not be made.
    std::filesystem::create_directories(path.parent_path(), ignored);

    const std::filesystem::path temporary = path.string() + ".tmp";
    Result<> result = WriteAndSync(temporary, bytes);
    if (result && std::rename(temporary.c_str(), path.c_str()) != 0)
        result = LastError(path);
    if (!result)
        unlink(temporary.c_str());
    else if (const Descriptor folder(path.parent_path(), O_RDONLY | O_DIRECTORY); folder)
        fsync(folder.Number());
    return result;
}

}  // namespace hearthside

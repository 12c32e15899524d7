#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "engine/core/Result.h"

namespace hearthside {

/// Keeps a second game out of a data folder, where the two would overwrite each other's saves. It locks the
/// folder itself, so deleting or replacing a file in it lifts nothing, and the system lets go of it when the
/// process ends, however that happens.
class FolderLock {
public:
    enum class Refusal { CannotWrite, InUse };

    struct Refused {
        Refusal kind;
        /// The system's words, when it gave any.
        std::string cause;
        /// For the log.
        std::string reason;
    };

    /// Makes the folder if need be, and nothing else in it. Fails when it can't be written or is taken.
    static std::variant<FolderLock, Refused> Take(const std::filesystem::path& folder);
    /// Whether `Take` could make or write the folder, found without making anything.
    static std::optional<Refused> CheckWritable(const std::filesystem::path& folder);

    FolderLock(FolderLock&& other) noexcept : m_descriptor(std::exchange(other.m_descriptor, -1)) {}
    FolderLock& operator=(FolderLock&& other) noexcept;
    ~FolderLock();

private:
    explicit FolderLock(int descriptor) : m_descriptor(descriptor) {}

    int m_descriptor;
};

}  // namespace hearthside

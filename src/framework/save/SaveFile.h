#pragma once

#include <filesystem>

#include "engine/core/Result.h"
#include "framework/save/SaveData.h"

namespace hearthside {

/// The save on disk. Whatever goes wrong, the player's bytes are not destroyed: a write is all or nothing,
/// and a file that could not be loaded is kept under another name before the first write replaces it.
class SaveFile {
public:
    explicit SaveFile(std::filesystem::path path) : m_path(std::move(path)) {}

    /// The repaired save, or the first-run records when there is no file. They also stand in for whatever
    /// the file lacks.
    Result<SaveData> Load(DateTime now);
    Result<> Write(const SaveData& save);

private:
    Result<SaveData> Read(DateTime now) const;
    Result<> SetAside() const;

    std::filesystem::path m_path;
    bool m_isUnreadable = false;
};

}  // namespace hearthside

#pragma once

#include <filesystem>

#include "engine/core/Result.h"
#include "framework/save/SaveData.h"

namespace hearthside {

/// The save on disk. Whatever goes wrong, the player's bytes are not destroyed: a write is all or nothing,
/// a file that was read whole and could not be decoded is kept under another name before the first write
/// replaces it, and a file that could not be read at all is never written over.
class SaveFile {
public:
    explicit SaveFile(std::filesystem::path path) : m_path(std::move(path)) {}

    /// The repaired save, or the first-run records when there is no file. They also stand in for whatever
    /// the file lacks.
    Result<SaveData> Load(DateTime now);
    /// Whether the last load failed to read the file, rather than to make sense of it: the disk, not the
    /// save, is at fault, and the file may well be sound.
    bool CouldNotRead() const { return m_couldNotRead; }
    Result<> Write(const SaveData& save);

    const std::filesystem::path& Path() const { return m_path; }

private:
    Result<SaveData> Read(DateTime now);

    std::filesystem::path m_path;
    bool m_isDamaged = false;
    bool m_couldNotRead = false;
};

}  // namespace hearthside

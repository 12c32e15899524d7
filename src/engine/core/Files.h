#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace hearthside {

Result<std::string> ReadFile(const std::filesystem::path& path);
/// The same, but nothing when there is no such file: it fails only when the file is there and can't be
/// read whole.
Result<std::optional<std::string>> ReadFileIfThere(const std::filesystem::path& path);

/// Replaces the file, making its folder if need be. Whatever fails, and whenever the process or the
/// machine stops, the file holds either all of its old bytes or all of the new. Each process writes
/// through a temporary file of its own.
Result<> WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

/// Renames a file that could not be made sense of to the first free name of "NAME.unreadable",
/// "NAME.unreadable2" and so on, so that the file written in its place destroys nothing. No file is no
/// failure.
Result<> KeepAside(const std::filesystem::path& path);

/// Whether the file system of `path` keeps room for the player's records after `bytes` more: a log, a
/// report or a picture that would take that room is better lost than a save.
bool LeavesRoomForRecords(const std::filesystem::path& path, std::uintmax_t bytes);

enum class FileAccess { Read, Write };

/// A stand-in for a failing disk, for tests: the next `count` reads or writes of files under `folder` fail
/// with the system's `error`, as on a disk that has gone wrong. A count below 0 lasts until it is lifted
/// with a count of 0.
void InjectFileFault(FileAccess access, const std::filesystem::path& folder, int error, int count = 1);

}  // namespace hearthside

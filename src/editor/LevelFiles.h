#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/core/Result.h"
#include "framework/level/MapData.h"

namespace hearthside {

/// Where the editor keeps the file of a level: "Resources/maps/map12.txt" under the application data
/// folder, whose resources the game reads before its own. So a saved level is the one that test play loads.
std::filesystem::path EditorLevelFile(int number);

/// The number that the whole of an input spells, blanks around it aside.
std::optional<int> ReadWholeNumber(std::string_view text);
/// A level input's number: levels count from 1.
std::optional<int> ReadLevelNumber(std::string_view text);

/// Writes the level all at once, or leaves the old file as it was. A level that the game would refuse
/// is not written, and the reason says why, in words for its designer.
Result<> WriteLevelFile(int number, const MapData& map);

/// Whether the editor has a file of that level.
bool HasLevelFile(int number);
/// The whole of the editor's file of that level, checked as the game checks it before anything is
/// taken from it.
Result<MapData> ReadLevelFile(int number);

/// Whether the game has a level of that number that it can play, the editor's or one of its own.
Result<> CheckPlayable(int number);

}  // namespace hearthside

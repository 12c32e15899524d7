#pragma once

#include <string>
#include <string_view>

#include "engine/core/Result.h"
#include "framework/level/MapData.h"

namespace hearthside {

/// The resource path of a level's file: "maps/map12".
std::string LevelPath(int number);

/// The level of that number from the resources, where the editor's files come before the shipped ones.
Result<MapData> LoadLevel(int number);

/// Reads a level file, with or without a byte-order mark. What it gives has passed `CheckLevel`.
Result<MapData> ParseLevel(std::string_view text);

/// The bytes of a level file: a byte-order mark and compact JSON with every member.
std::string LevelFileText(MapData map);

}  // namespace hearthside

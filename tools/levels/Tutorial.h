#pragma once

#include <filesystem>
#include <map>

#include "framework/config/GuideConfig.h"
#include "framework/level/MapData.h"

namespace hearthside::levels {

/// A hand-made level and the steps that guide the player through it, still without their texts.
struct Tutorial {
    MapData map;
    GuideConfig guide;
};

/// By level. The file's opening comment tells how one is drawn.
std::map<int, Tutorial> ReadTutorials(const std::filesystem::path& file);

}  // namespace hearthside::levels

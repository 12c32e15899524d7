#pragma once

#include "engine/records/Record.h"

namespace hearthside {

/// The card of one room.
struct HouseData {
    /// A language key.
    std::string houseName;
    /// A sprite path.
    std::string houseSp;

    static Record Describe();
};

/// One chapter, or the holiday rooms ("FestivalRoom/FestivalDataConfig").
struct LevelData {
    int id = 0;
    /// A language key.
    std::string name;
    /// Sprite paths of its card: locked, open, and the highlight.
    std::string lockImg;
    std::string img;
    std::string glowImg;
    int roomLength = 0;
    std::vector<HouseData> houseDatas;

    static Record Describe();
};

/// The chapters in order. The last is a placeholder that is never entered.
struct LevelConfig {
    std::vector<LevelData> levels;

    static Record Describe();
};

}  // namespace hearthside

#pragma once

#include <vector>

#include "engine/core/Result.h"
#include "framework/config/Reward.h"

namespace hearthside {

struct PassReward {
    /// The gift box that stands for it on the track; with 0 its first entry does.
    int giftBox = 0;
    RewardDict contents;
};

struct PassLevel {
    /// What it takes to get here from the level before.
    int experience = 0;
    PassReward gold;
    PassReward free;
};

/// The levels of the season pass, from level 1. A missing or malformed table is a fault of the content:
/// it is reported, and gives no levels.
std::vector<PassLevel> LoadSeasonTable();
/// The levels of a table's text, or why it can't be used: a piece missing, or a number that is not in its
/// range.
Result<std::vector<PassLevel>> ParseSeasonTable(std::string_view text);

}  // namespace hearthside

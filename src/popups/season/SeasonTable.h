#pragma once

#include <vector>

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

}  // namespace hearthside

#pragma once

#include "engine/records/Record.h"

namespace hearthside {

/// What the player owns, and the level reached. The members' names and order are the stored ones.
struct WalletData {
    static constexpr int kToolSlots = 7;
    static constexpr int kGardenTiers = 3;

    int gold = 0;
    int diamond = 0;
    /// Lives.
    int energy = 0;
    /// The next level to play.
    int gameLevel = 0;
    /// Slots 0 to 2 hold the pre-level boosters, 3 to 6 the in-level tools.
    std::array<int, kToolSlots> toolNums{};
    bool removeAds = false;
    /// Coins of the spin wheel.
    int festivalGold = 0;
    int minigardenMilk = 0;
    /// Which tiers of the mini garden are claimed: empty until its first visit, then `kGardenTiers` entries.
    std::vector<bool> milkreawd;
    bool ismilkPackShow = false;
    /// Starts of the current level.
    int this_level_lose_num = 0;

    static Record Describe();
    bool operator==(const WalletData&) const = default;
};

}  // namespace hearthside

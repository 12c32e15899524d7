#pragma once

#include <span>

#include "engine/records/Record.h"
#include "framework/config/Reward.h"

namespace hearthside {

/// What an entry of a pack gives. The value is taken unchanged as a `RewardCode`, where 10 means lives
/// that are only shown: an entry of type `Gold` grants nothing.
enum class RewardType {
    BringBomb = 1,
    BringRocket,
    BringColor,
    Hammer,
    Bomb,
    Cross,
    Pinwheel,
    Life,
    Diamond,
    Gold
};

struct RewardStep {
    RewardType type = RewardType::Diamond;
    /// Hours for `Life`, otherwise a count.
    float num = 0;

    RewardCode Code() const { return static_cast<RewardCode>(type); }

    static Record Describe();
};

/// One pack.
struct RewardConfig {
    /// Its name in analytics.
    std::string ids;
    /// Its contents, in display order.
    std::vector<RewardStep> dict;

    static Record Describe();
};

/// A list of packs: "reward/ShopConfig", "PackSell/PackConfig" or "reward/DailyPack".
struct ShopConfig {
    std::vector<RewardConfig> shopList;

    static Record Describe();
};

/// A type that is listed twice gets the sum, at its first place.
RewardDict ToRewardDict(std::span<const RewardStep> steps);

}  // namespace hearthside

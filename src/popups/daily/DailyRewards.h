#pragma once

#include <optional>

#include "framework/config/Reward.h"

/// What the daily calendar gives: a reward for each day of a cycle, and gift boxes along a longer bar.
namespace hearthside::DailyRewards {

inline constexpr int kCycleDays = 8;
inline constexpr int kBarClaims = 30;

/// `day` counts from 1; outside the cycle there is nothing.
RewardDict OfDay(int day, int factor = 1);

/// The box, from 0, that opens at exactly that many claims.
std::optional<int> BoxAt(int claims);
/// How many boxes that many claims have opened.
int BoxesPassed(int claims);
RewardDict InBox(int box);

}  // namespace hearthside::DailyRewards

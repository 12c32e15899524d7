#pragma once

#include <string>

#include "framework/config/Reward.h"

namespace hearthside {

/// Adds every entry to the player's records, reports it, and asks for one save.
void GrantReward(const RewardDict& reward);

/// Adds one entry to the player's records, without a report or a save.
void ApplyReward(RewardCode code, float amount);

/// The resource path of a reward's picture.
std::string RewardIconPath(RewardCode code);

/// "x50"; for unlimited lives, a length of time in the player's language ("30min" or "2h" in English).
std::string RewardAmountText(RewardCode code, float amount);

}  // namespace hearthside

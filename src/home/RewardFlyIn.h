#pragma once

#include "engine/scene/Node.h"
#include "framework/config/Reward.h"

namespace hearthside {

class MainBar;

/// Pops a reward's icons up in a row on `layer`, then flies each to its counter, which refreshes when the
/// icon lands. Boosters and tools have no counter and fly to `playButton`, a world position.
void FlyInRewards(const RewardDict& reward, Node& layer, const MainBar& bar, Vec2 playButton);

}  // namespace hearthside

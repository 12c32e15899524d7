#pragma once

#include "engine/scene/Node.h"
#include "framework/config/Reward.h"

/// The currency counters that the level's popups bring with them.
namespace hearthside {

/// Slides a counter in from above the screen's top edge.
void LowerCounter(const NodeRef& counter, double seconds);

/// Pops up a reward's icon under `parent` and flies it between two world positions. It lands after 1 s.
void FlyToCounter(RewardCode code, const NodeRef& parent, Vec2 from, Vec2 to, Callback landed);

}  // namespace hearthside

#pragma once

#include "framework/level/Cell.h"
#include "framework/level/LevelCodes.h"
#include "match3/rules/GameRule.h"

namespace hearthside {

/// The reactions of every blocker to a hit: cell layers, pieces that take several hits, and obstacles.
class GameDoObj : public GameRule {
public:
    using GameRule::GameRule;

    // ---- Cell layers and pieces ----

    /// Spreads grass to the cell where it can take it.
    void SetGrassBg(Cell cell);

    // ---- Obstacles ----

    /// Lets every 2x2 obstacle be hit again.
    void SetBigObjCan();
};

}  // namespace hearthside

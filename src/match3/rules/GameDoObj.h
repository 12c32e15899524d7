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
    /// Takes the ducks that stand on their exits; true when one left, and the refill follows.
    bool DoDuck();
    /// Spreads oil to one cell at the end of a turn.
    void ExtendOil();

    // ---- Obstacles ----

    /// Lets every 2x2 obstacle be hit again.
    void SetBigObjCan();
    /// At the end of a turn: jewelry that was not hit grows back.
    void ResetJewelry();
};

}  // namespace hearthside

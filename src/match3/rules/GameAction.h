#pragma once

#include "framework/level/Cell.h"
#include "framework/level/LevelCodes.h"
#include "match3/rules/GameRule.h"

namespace hearthside {

/// What a cleared piece or broken blocker shows and counts: goal tokens, effects, festival coins, bonus
/// coins.
class GameAction : public GameRule {
public:
    using GameRule::GameRule;

    // ---- Goals, coins and effects ----

    /// Collects the festival coin of the piece on the cell, if it carries one.
    void CollectBear(Cell cell);
    void ColorAction(Cell cell);
    void ColorEnd(Cell cell);
    void BuildAction(Cell cell);
    void FlyAction(Cell cell);
    void FlySpark(Cell cell);
    void DbBombAction(Cell cell);
    void BombColAction(Cell cell);
    void ColColAction(Cell cell);
    /// The effect of a piece made special by a booster, a tool or a revive.
    void BringAction(Cell cell);
    /// The effects of the in-level tools; index 3, the windmill, also marks a reshuffle.
    void ToolAction(Cell cell, int index);
};

}  // namespace hearthside

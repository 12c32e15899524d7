#pragma once

#include "framework/level/Cell.h"
#include "framework/level/LevelCodes.h"
#include "match3/rules/GameRule.h"

namespace hearthside {

/// The reactions of every blocker to a hit: cell layers, pieces that take several hits, and obstacles.
class GameDoObj : public GameRule {
public:
    using GameRule::GameRule;

    /// Gives the cell grass, where grass can grow.
    void SetGrassBg(Cell cell);
    void DoIceMachine();
    // The blocker sweeps of a clear pass, in this order.
    void DoCage();
    void DoObstacle();
    void DoIce();
    void DoFloor();
    void DoGrass();
    /// Counts the time bombs of a cleared colour down; the wait that the caller must allow, or -1.
    double DoTimeBomb(PieceType type);
    /// Lets every 2x2 obstacle be hit again.
    void SetBigObjCan();
};

}  // namespace hearthside

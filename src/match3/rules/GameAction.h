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

    /// Counts one unit of a goal collected at the cell; false when no open goal wants it.
    bool CollectTarget(Cell cell, Goal goal);
    /// The festival coin of the piece on the cell, if it carries one.
    void CollectBear(Cell cell);
    /// During the win bonus, a coin flies from the cell.
    void CoinAction(Cell cell);
    void BoxAction(Cell cell, PieceType type);
    void RowAction(Cell cell);
    void ColumnAction(Cell cell);
    void BombAction(Cell cell);
    void ColorAction(Cell cell);
    void ColorEnd(Cell cell);
    void DbColorAction(Cell cell);
    void BallBombAction(Cell cell);
    void BuildAction(Cell cell);
    void FlyAction(Cell cell);
    void FlySpark(Cell cell);
    void DbBombAction(Cell cell);
    void BombColAction(Cell cell);
    void ColColAction(Cell cell);
};

}  // namespace hearthside

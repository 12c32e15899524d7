#pragma once

#include "framework/level/Cell.h"
#include "framework/level/LevelCodes.h"
#include "match3/model/CellState.h"
#include "match3/rules/GameRule.h"

namespace hearthside {

/// Finds matches, decides which special each creates, and pulls the matched pieces into it.
class GameMatch : public GameRule {
public:
    using GameRule::GameRule;

    // ---- Matching ----

    /// Whether the cell holds a settled, uncovered piece of that type and kind, for matching.
    bool CheckSame(Cell cell, PieceType type, PieceKind kind) const;
    /// The swap matcher of one cell; with `flag` false a dry run that only answers.
    bool MatchItem(Cell cell, bool flag);
    /// The cascade matcher over the whole board.
    bool MatchAll(bool flag);
    /// Hits the blockers next to every marked cell.
    void MatchObstacle();
    /// Turns the cell's piece into the special of a creation code.
    void MakeCombine(Cell cell, CellState code);
};

}  // namespace hearthside

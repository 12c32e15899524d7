#pragma once

#include "framework/level/Cell.h"
#include "framework/level/LevelCodes.h"
#include "match3/rules/GameRule.h"

namespace hearthside {

/// Finds matches, decides which special each creates, and pulls the matched pieces into it.
class GameMatch : public GameRule {
public:
    using GameRule::GameRule;

    // ---- Matching ----

    /// Whether the cell holds a settled, uncovered piece of that type and kind, for matching.
    bool CheckSame(Cell cell, PieceType type, PieceKind kind) const;
};

}  // namespace hearthside

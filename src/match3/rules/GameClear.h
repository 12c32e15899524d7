#pragma once

#include "framework/level/Cell.h"
#include "match3/rules/GameRule.h"

namespace hearthside {

/// Clears what the turn has marked, fires single specials and their combinations, and paces the clear passes.
class GameClear : public GameRule {
public:
    using GameRule::GameRule;

    /// A row and a column clear through the cell, 0.1 s later.
    void MatchColRowBag(Cell cell);
};

}  // namespace hearthside

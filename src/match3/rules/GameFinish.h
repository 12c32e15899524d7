#pragma once

#include "match3/rules/GameRule.h"

namespace hearthside {

/// The end of a turn and of a level: ducks, flyers, shuffles, oil, the win bonus and the outcome.
class GameFinish : public GameRule {
public:
    using GameRule::GameRule;

    /// The level is won; the win bonus may be running.
    bool isWin = false;
    /// The player skipped the win bonus.
    bool isSkip = false;
    /// Whether the player has a move; with `flag`, the hint of the move found shows too.
    bool CheckCanMatch(bool flag);
    /// The dead-board banner and the reshuffle.
    void NoMoreMatches();
};

}  // namespace hearthside

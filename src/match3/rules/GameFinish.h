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
};

}  // namespace hearthside

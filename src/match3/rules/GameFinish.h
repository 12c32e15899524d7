#pragma once

#include "match3/rules/GameRule.h"

namespace hearthside {

/// The end of a turn and of a level: ducks, flyers, shuffles, oil, the win bonus and the outcome.
class GameFinish : public GameRule {
public:
    using GameRule::GameRule;

    /// The level is won and the win bonus runs.
    bool isWin = false;
};

}  // namespace hearthside

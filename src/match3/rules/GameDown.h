#pragma once

#include "match3/rules/GameRule.h"

namespace hearthside {

/// Lets the pieces fall along their paths, through holes and teleports, and fills the board again.
class GameDown : public GameRule {
public:
    using GameRule::GameRule;

    /// Starts a refill.
    void FillBox();
};

}  // namespace hearthside

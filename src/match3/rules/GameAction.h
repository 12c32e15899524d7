#pragma once

#include "match3/rules/GameRule.h"

namespace hearthside {

/// What a cleared piece or broken blocker shows and counts: goal tokens, effects, festival coins, bonus
/// coins.
class GameAction : public GameRule {
public:
    using GameRule::GameRule;
};

}  // namespace hearthside

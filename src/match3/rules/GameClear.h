#pragma once

#include "match3/rules/GameRule.h"

namespace hearthside {

/// Clears what the turn has marked, fires single specials and their combinations, and paces the clear passes.
class GameClear : public GameRule {
public:
    using GameRule::GameRule;
};

}  // namespace hearthside

#pragma once

#include "match3/rules/GameRule.h"

namespace hearthside {

/// The pre-level boosters and the in-level tools.
class GameTool : public GameRule {
public:
    using GameRule::GameRule;

    /// The gifts and boosters of the level start; it opens the input when they are placed.
    void InitBringBoost();
};

}  // namespace hearthside

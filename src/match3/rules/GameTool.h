#pragma once

#include "match3/rules/GameRule.h"

namespace hearthside {

/// The pre-level boosters and the in-level tools.
class GameTool : public GameRule {
public:
    using GameRule::GameRule;
};

}  // namespace hearthside

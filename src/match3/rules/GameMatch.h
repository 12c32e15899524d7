#pragma once

#include "match3/rules/GameRule.h"

namespace hearthside {

/// Finds matches, decides which special each creates, and pulls the matched pieces into it.
class GameMatch : public GameRule {
public:
    using GameRule::GameRule;
};

}  // namespace hearthside

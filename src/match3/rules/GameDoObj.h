#pragma once

#include "match3/rules/GameRule.h"

namespace hearthside {

/// The reactions of every blocker to a hit: cell layers, pieces that take several hits, and obstacles.
class GameDoObj : public GameRule {
public:
    using GameRule::GameRule;
};

}  // namespace hearthside

#pragma once

#include "match3/rules/GameRule.h"

namespace hearthside {

/// The in-level tutorial: which cells may be touched, and the hints that show the move.
class GameGuide : public GameRule {
public:
    using GameRule::GameRule;

    /// Shows the next step of this level's tutorial; false when it has none.
    bool ShowGuide();
    void HideGuide();
};

}  // namespace hearthside

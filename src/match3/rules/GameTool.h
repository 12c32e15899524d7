#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "match3/rules/GameRule.h"

namespace hearthside {

class BaseBox;

/// The pre-level boosters and the in-level tools.
class GameTool : public GameRule {
public:
    using GameRule::GameRule;

    /// The free plain pieces: colour pieces without a special, ice, cover, cage or bubble cover, on available
    /// cells, bottom row first.
    std::vector<Ref<BaseBox>> InitBoxList() const;
    /// The same without the pieces that carry a bubble.
    std::vector<Ref<BaseBox>> InitNotBubbleBoxList() const;
    /// Takes a random entry out of the list; none when it is empty.
    Ref<BaseBox> GetBoxByList(std::vector<Ref<BaseBox>>& list) const;
    /// The count of moves reached ten: the video button offers its special.
    void OfferVideoSpecial();
    /// The gifts and boosters of the level start; it opens the input when they are placed.
    void InitBringBoost();
};

}  // namespace hearthside

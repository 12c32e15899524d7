#pragma once

#include "engine/scene/Node.h"
#include "framework/config/Reward.h"

namespace hearthside {

/// Shows a reward as icons with amounts, in centred rows of even length that fit the width of its node.
/// Each is a copy of its hidden `item`, whose size sets the spacing.
class RewardRow : public Component {
public:
    static void Describe(Schema& schema);

    /// Replaces what it showed before.
    void Show(const RewardDict& reward);

private:
    Vec2 PlaceOf(int index, int count) const;

    Ref<Node> m_item;
    std::vector<Ref<Node>> m_shown;
};

}  // namespace hearthside

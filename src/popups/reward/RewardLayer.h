#pragma once

#include "engine/scene/Input.h"
#include "framework/config/ShopConfig.h"

namespace hearthside {

/// The popup through which almost every grant goes. The reward is the player's as soon as it is set;
/// tapping the popup away only runs the opener's action and announces it with `ON_GET_REWARD`.
class RewardLayer : public Component, public PressHandler {
public:
    static void Describe(Schema& schema);
    /// Opens the popup under `parent` and sets its reward.
    static void Open(const NodeRef& parent, RewardDict reward, Callback action = {});
    static Vec2 GetPosByIndex(int index, int count);

    /// `action` may run after its opener has closed: capture references, or use `WhileAlive`.
    void SetReward(RewardDict reward, Callback action = {});

    void OnPointerClick(const PointerEvent&) override;

protected:
    void OnCreate() override;

private:
    void ShowItem(int index, RewardCode code, float amount);

    Ref<Node> m_rewardItem;
    Ref<Node> m_objTap;
    Ref<Node> m_objReward;
    bool m_canClick = true;
    RewardDict m_rewardDict;
    Callback m_action;
};

}  // namespace hearthside

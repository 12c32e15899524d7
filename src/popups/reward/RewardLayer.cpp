/*
 * Grants a reward, lays its items out in one or two rows, and waits for a tap to go away. Open
 * creates the popup and passes the reward to SetReward, which grants it before showing anything. A
 * tap is accepted once the items have appeared; it hides the popup, runs the action and then
 * raises the event.
 */
#include "popups/reward/RewardLayer.h"

#include "engine/resources/Resources.h"
#include "engine/scene/Schema.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/core/EventMgr.h"
#include "framework/ui/Utils.h"
#include "popups/reward/Rewards.h"

namespace hearthside {
namespace {

const Registration<RewardLayer> kRegistration("RewardLayer");

constexpr float kItemSpacing = 200;
constexpr int kMostInOneRow = 5;
constexpr int kMostItems = 9;
constexpr double kSecondsPerItem = 0.1;

}  // namespace

void RewardLayer::Describe(Schema& schema) {
    schema.Field("rewardItem", &RewardLayer::m_rewardItem);
    schema.Field("obj_Tap", &RewardLayer::m_objTap);
    schema.Field("obj_reward", &RewardLayer::m_objReward);
}

void RewardLayer::Open(const NodeRef& parent, RewardDict reward, Callback action) {
    Instantiate<RewardLayer>("Prefabs/RewardLayer", parent)->SetReward(std::move(reward), std::move(action));
}

Vec2 RewardLayer::GetPosByIndex(int index, int count) {
    // Spreads places evenly around zero: four places lie at -300, -100, 100 and 300.
    const auto centred = [](int place, int places) { return kItemSpacing * (place - (places - 1) / 2.0F); };
    if (count > kMostItems)
        return {0, 0};
    if (count <= kMostInOneRow)
        return {centred(index, count), 0};
    // The upper row takes the odd item. Seven items make rows of four and three, so index 4 is the
    // first of the lower row, at x -200 and y -100.
    const int above = (count + 1) / 2;
    return index < above ? Vec2{centred(index, above), kItemSpacing / 2}
                         : Vec2{centred(index - above, count - above), -kItemSpacing / 2};
}

void RewardLayer::OnCreate() {
    Utils::FitWide({m_objReward, GetNode().Find("title"), m_objTap});
    // They also move closer together, to stay on the lower screen.
    for (const Ref<Node>& line : {GetNode().Find("title"), m_objTap})
        line->anchoredPosition *= Utils::WideFactor();
}

void RewardLayer::SetReward(RewardDict reward, Callback action) {
    m_rewardDict = std::move(reward);
    m_action = std::move(action);
    // Granting comes first, so the reward does not depend on the player tapping the popup away.
    GrantReward(m_rewardDict);

    int count = 0;
    for (const auto& [code, amount] : m_rewardDict)
        ShowItem(count++, code, amount);
    Utils::popTrans(m_objTap, count * kSecondsPerItem + 0.2);
    m_canClick = false;
    // Taps wait for the items: with three of them the hint starts at 0.5 seconds and taps count
    // from 0.8.
    After(count * kSecondsPerItem + 0.5, [this] { m_canClick = true; });
}

void RewardLayer::ShowItem(int index, RewardCode code, float amount) {
    Node& item = *m_rewardItem->CloneUnder(*m_objReward);
    item.SetLocalPosition(GetPosByIndex(index, static_cast<int>(m_rewardDict.size())));
    item.Get<Image>("icon")->SetSpriteAtOwnSize(RewardIconPath(code));
    item.Get<Text>("Text")->SetText(RewardAmountText(code, amount));
    // Each item starts a tenth of a second after the one before.
    Utils::popScale(item, index * kSecondsPerItem);
}

void RewardLayer::OnPointerClick(const PointerEvent&) {
    // Taking the flag and clearing it in one step keeps a second tap from starting the closing
    // again.
    if (!std::exchange(m_canClick, false))
        return;
    Utils::hideScale(m_objReward);
    Utils::hideTrans(m_objTap, 0.3, 0);
    // The delay gives the hiding animations time to run before the node is destroyed.
    After(0.4, [this] {
        GetNode().Destroy();
        if (m_action)
            Guard(m_action);
        Raise(EventType::ON_GET_REWARD, m_rewardDict);
    });
}

}  // namespace hearthside

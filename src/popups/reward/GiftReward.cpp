/*
 * Turns a gift type into a bundle and hands it over once. Normally a timer opens the box and the
 * reward popup does the granting; if the node is destroyed earlier, OnDestroy grants the bundle
 * directly. The flag m_isOpened decides between the two.
 */
#include "popups/reward/GiftReward.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Schema.h"
#include "framework/core/EventMgr.h"
#include "framework/sound/AudioManager.h"
#include "framework/ui/Utils.h"
#include "popups/reward/RewardLayer.h"
#include "popups/reward/Rewards.h"

namespace hearthside {
namespace {

const Registration<GiftReward> kRegistration("GiftReward");

constexpr double kSecondsToOpen = 2;
/// The one box that opens without jumping first.
constexpr int kQuietType = 2;

// Unlimited lives are counted in hours, so 0.5 is thirty minutes; the other amounts are pieces.
RewardDict BundleOf(int type) {
    using enum RewardCode;
    switch (type) {
    case 1: return {{UnlimitedLives, 0.5F}, {Cross, 1}, {Diamond, 50}};
    case 2: return {{BringColor, 1}, {UnlimitedLives, 0.5F}};
    case 3: return {{Diamond, 50}, {UnlimitedLives, 0.5F}};
    case 4: return {{Diamond, 50}};
    case 5: return {{Diamond, 60}, {BringColor, 1}};
    case 6: return {{Diamond, 100}, {BringColor, 1}, {UnlimitedLives, 1}};
    default: return {};
    }
}

}  // namespace

void GiftReward::OnCreate() {
    const Ref<Node> title = GetNode().Find("title");
    Utils::FitWide({title, GetNode().Find("giftBox")});
    title->anchoredPosition *= Utils::WideFactor();
    // The timer starts at creation, so Init must set the type within these two seconds, or the
    // bundle is that of type 0, which is empty.
    After(kSecondsToOpen, [this] { OpenBox(); });
}

void GiftReward::Init(int type) {
    m_rewardType = type;
    if (type != kQuietType)
        GetNode().Get<ClipPlayer>("giftBox")->PlayClip("boxJump_3");
}

void GiftReward::OpenBox() {
    // Set before the node is destroyed, so that OnDestroy does not grant the bundle a second time.
    m_isOpened = true;
    GetNode().Destroy();
    // The burst hangs two levels up, outside the destroyed box, and so outlives it.
    Instantiate("Prefabs/giftBox", GetNode().Ancestor(2))->DestroyAfter(1);
    PlaySound("ui_gift_showup");
    RewardLayer::Open(GetNode().Parent(), BundleOf(m_rewardType), [] { Raise(EventType::SET_PROGRESS); });
}

void GiftReward::OnDestroy() {
    // The scene went before the box could open; the gift was earned all the same.
    if (!m_isOpened)
        GrantReward(BundleOf(m_rewardType));
}

}  // namespace hearthside

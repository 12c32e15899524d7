/*
 * Brings a currency counter on screen and flies reward icons to a given point.
 */
#include "match3/screens/Counters.h"

#include "engine/animation/Tweens.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/Image.h"
#include "framework/ui/Utils.h"
#include "popups/reward/Rewards.h"

namespace hearthside {
namespace {

// Used on both sides of the edge: the counter starts at y = 50 and slides to y = -50.
constexpr float kCounterInset = 50;

}  // namespace

void LowerCounter(const NodeRef& counter, double seconds) {
    counter->SetActive(true);
    counter->anchoredPosition.y = kCounterInset;
    counter->Play(SlideYTo(counter, -kCounterInset, seconds));
}

void FlyToCounter(RewardCode code, const NodeRef& parent, Vec2 from, Vec2 to, Callback landed) {
    const Ref<Node> icon = Instantiate("Prefabs/Image", parent);
    icon->Get<Image>()->SetSprite(RewardIconPath(code));
    icon->SetWorldPosition(from);
    Utils::popScale(icon);
    // `landed` runs at 0.4 + 0.6 = 1 s, before the 0.2 s fade, so the icon is still visible then.
    icon->Play(Sequence(Wait(0.4), Together(JumpToWorld(icon, to, -15, 0.6), ScaleTo(icon, 0.5F, 0.6)),
                        Call(std::move(landed)), FadeTo(icon, 0, 0.2))
                   .Then([icon] { icon->Destroy(); }));
}

}  // namespace hearthside

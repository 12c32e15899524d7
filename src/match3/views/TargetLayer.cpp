/*
 * Plays the goal banner as a set of tweens that start together and are spaced by their delays.
 * `ShowAndHide` keeps the callback, brings the parts in and schedules `Hide`, which sends them
 * out, runs the callback and destroys the node.
 */
#include "match3/views/TargetLayer.h"

#include "engine/animation/Tweens.h"
#include "engine/scene/Schema.h"
#include "framework/sound/AudioManager.h"
#include "framework/ui/Utils.h"

namespace hearthside {
namespace {

const Registration<TargetLayer> kRegistration("TargetLayer");

}  // namespace

void TargetLayer::Describe(Schema& schema) {
    schema.Field("targetBoxs", &TargetLayer::targetBoxs);
    schema.Field("targetText", &TargetLayer::targetText);
    schema.Field("bg", &TargetLayer::bg);
    schema.Field("girl", &TargetLayer::girl);
}

void TargetLayer::ShowAndHide(Callback action) {
    // On a wide screen the strip grows in height only, while the character and the icons grow
    // evenly.
    if (Utils::IsWide()) {
        scale = Utils::WideFactor();
        bg->scale = {1, scale};
        girl->SetScale(scale);
    }
    m_action = std::move(action);
    // The strip arrives at 0.6 seconds, the character at 0.8 and the icons at 1.1, which leaves
    // 0.9 seconds to read them before `Hide`.
    Play(SlideXTo(bg, 0, 0.6).Eased(Ease::InSine));
    Play(SlideXTo(girl, 217, 0.6).Eased(Ease::OutBack).Delayed(0.2));
    for (const Ref<Image>& icon : targetBoxs) {
        icon->GetNode().SetScale(0);
        Play(ScaleTo(icon, scale, 0.3).Delayed(0.8));
    }
    After(2, [this] { Hide(); });
    PlaySound("target");
}

void TargetLayer::Hide() {
    for (const Ref<Image>& icon : targetBoxs)
        Play(ScaleTo(icon, 0, 0.2));
    if (GetNode().Get<Image>())
        Play(FadeTo(GetNode(), 0, 0.4));
    Play(SlideXTo(bg, 1500, 0.4).Eased(Ease::OutSine));
    // This sequence ends last, at 0.6 seconds against 0.4 for the strip and the fade, so
    // destroying the node cuts no other tween short. The callback runs while the node still
    // exists.
    Play(Sequence(Wait(0.2), SlideXTo(girl, -219, 0.4)).Then([this] {
        if (m_action)
            m_action();
        GetNode().Destroy();
    }));
    PlaySound("target");
}

}  // namespace hearthside

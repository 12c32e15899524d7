/*
 * Schedules a burst of icons, one for each reward code, as delayed tweens and returns at once.
 * `FlightOf` picks where an icon lands and which event it raises there, and `Fly` plays the trip
 * and destroys the icon. Amounts are not credited here: the counters read the wallet when the
 * event arrives, so it must hold the new totals by then.
 */
#include "home/RewardFlyIn.h"

#include "engine/animation/Tweens.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/Image.h"
#include "framework/core/EventMgr.h"
#include "framework/sound/AudioManager.h"
#include "framework/ui/Utils.h"
#include "home/bars/MainBar.h"

namespace hearthside {
namespace {

constexpr double kStagger = 0.1;
constexpr float kIconSpacing = 120;
constexpr float kJumpPower = 15;

struct Flight {
    Vec2 target;
    float jumpPower;
    float endScale;
    std::optional<EventType> arrival;
};

// The target is the counter's position at the moment of the call, so a bar that moves afterwards
// is not followed. Lives raise no event because `LifeMgr` reads them again every second.
Flight FlightOf(RewardCode code, const MainBar& bar, Vec2 playButton) {
    const auto toCounter = [](const NodeRef& counter, float endScale, std::optional<EventType> arrival) {
        return Flight{counter->WorldPosition(), -kJumpPower, endScale, arrival};
    };
    switch (code) {
    case RewardCode::Diamond: return toCounter(bar.text_Diamond, 0.6F, EventType::ON_DIAMOND_CHANGED);
    case RewardCode::Gold: return toCounter(bar.text_Gold, 0.6F, EventType::ON_GOLD_CHANGED);
    case RewardCode::FestivalCoin: return toCounter(bar.btn_GiftBar, 0.8F, EventType::ON_FESTIVAL_CHANGED);
    case RewardCode::Milk: return toCounter(bar.text_GiftBar, 0.8F, EventType::REWARD_MINIGARDEN);
    case RewardCode::UnlimitedLives:
    case RewardCode::Lives: return toCounter(bar.text_Energy, 0.6F, std::nullopt);
    default: return {playButton, kJumpPower, 0.6F, std::nullopt};
    }
}

void Fly(Node& icon, const Flight& flight, double delay) {
    Tween jump = Together(JumpToWorld(icon, flight.target, flight.jumpPower, 0.7),
                          ScaleTo(icon, flight.endScale, 0.7));
    // The jump ends at delay + 1.1 and raises the event, while the fade below ends at delay + 1.3.
    // The icon therefore outlives its landing by 0.2 seconds.
    icon.Play(std::move(jump).Delayed(delay + 0.4).Then([arrival = flight.arrival] {
        if (arrival)
            Raise(*arrival);
    }));
    icon.Play(FadeTo(icon, 0, 0.3).Delayed(delay + 1).Then([&icon] { icon.Destroy(); }));
}

}  // namespace

void FlyInRewards(const RewardDict& reward, Node& layer, const MainBar& bar, Vec2 playButton) {
    if (reward.empty())
        return;
    PlaySound("ui_item_fly");
    const int count = static_cast<int>(reward.size());
    for (int place = 0; const auto& [code, amount] : reward) {
        const Ref<Node> icon = Instantiate("Prefabs/Image", layer);
        icon->Get<Image>()->SetSprite(fmt::format("reward/tool{}", static_cast<int>(code)));
        // Centres the row on the layer: three icons stand at -120, 0 and 120, two at -60 and 60.
        icon->anchoredPosition.x = (place - (count - 1) / 2.0F) * kIconSpacing;
        Utils::popScale(icon, place * kStagger);
        // Counting from `count` lets the whole row pop up before the first icon leaves. With three
        // rewards the delays are 0.3, 0.4 and 0.5 seconds.
        Fly(*icon, FlightOf(code, bar, playButton), (count + place) * kStagger);
        ++place;
    }
}

}  // namespace hearthside

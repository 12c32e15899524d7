/*
 * Grants a prize, shows it and lets a video double it. `InitReward` writes the prize to the wallet
 * before any button is pressed, so claiming grants nothing more and goes straight to `Finish`. The
 * video path comes back through `VideoSuccess`, which grants the same amount again and calls
 * `Finish` after a pause. `m_rewardDict` gathers what was granted, and `Finish` sends it out as
 * one event.
 */
#include "popups/wheel/SpinReward.h"

#include <cmath>

#include "engine/Application.h"
#include "engine/scene/Schema.h"
#include "framework/core/EventMgr.h"
#include "framework/save/SaveManager.h"
#include "framework/sound/AudioManager.h"
#include "framework/ui/Utils.h"
#include "popups/reward/Rewards.h"
#include "services/analytics/TalloSdk.h"

namespace hearthside {
namespace {

constexpr double kActionDelay = 1.5;
constexpr double kCloseAfterVideo = 1.2;
constexpr double kBurstSeconds = 1;
constexpr float kSecondsPerHour = 3600;

const Registration<SpinReward> kRegistration("SpinReward");

}  // namespace

void SpinReward::Describe(Schema& schema) {
    schema.Field("reward", &SpinReward::m_reward);
    schema.Field("claimBtn", &SpinReward::m_claimBtn);
    schema.Field("videoBtn", &SpinReward::m_videoBtn);
    schema.Field("rewardSps", &SpinReward::m_rewardSps);
}

void SpinReward::InitReward(RewardCode type, float num, Callback action) {
    m_type = type;
    m_num = num;
    m_action = std::move(action);
    AddToDict(type, num);
    Burst();

    // The sprites are listed by reward code, starting with code 1. A code of 0 would wrap round to
    // a huge index, which the bound below turns away like any code without a sprite, leaving the
    // icon as it was.
    const auto index = static_cast<std::size_t>(type) - 1;
    if (index < m_rewardSps.size())
        m_reward->Get<Image>("icon")->SetSpriteAtOwnSize(m_rewardSps[index]);
    m_reward->Get<Text>("Text")->SetText(RewardAmountText(type, num));
    SaveData(type, num);
}

void SpinReward::SaveData(RewardCode type, float num) {
    if (const std::optional<int> slot = ToolSlotOf(type)) {
        Wallet().toolNums[*slot] += static_cast<int>(num);
        return;
    }
    switch (type) {
    case RewardCode::UnlimitedLives:
        // The amount is in hours: the wheel's 1/6 becomes 600 seconds. Rounding keeps a product
        // just under a whole number from losing a second.
        SaveManager::Instance().SetUnlimit(static_cast<int>(std::lround(num * kSecondsPerHour)));
        TalloSdk::Instance().GetLifeEvent("reward");
        break;
    case RewardCode::Diamond:
        Wallet().diamond += static_cast<int>(num);
        TalloSdk::Instance().SetMoneyEvent("reward", false);
        break;
    case RewardCode::Gold: Wallet().gold += static_cast<int>(num); break;
    case RewardCode::FestivalCoin: Wallet().festivalGold += static_cast<int>(num); break;
    default: break;
    }
}

void SpinReward::OnStart() {
    const float scale = Utils::WideFactor();
    if (Utils::IsWide())
        GetNode().Find("panel/title")->SetScale(scale);
    Utils::popScale(m_reward, 0.1, scale);
    Utils::popScale(m_claimBtn, 0.6, scale);
    Utils::popScale(m_videoBtn, 0.8, scale);
    m_claimBtn->clicked.Connect(this, [this] { OnClaimEvent(); });
    m_videoBtn->clicked.Connect(this, [this] { OnVideoEvent(); });
}

void SpinReward::OnClaimEvent() {
    if (m_isClick)
        return;
    m_isClick = true;
    Finish();
}

void SpinReward::OnVideoEvent() {
    if (m_isClick)
        return;
    // `m_isClick` stays false here, so the prize can still be claimed when no video is shown.
    ShowVideo("SummerTime");
}

void SpinReward::onCompleteCallBack() {
    VideoSuccess();
}

void SpinReward::VideoSuccess() {
    // The second grant equals the first. For 100 diamonds the wallet has gained 200 in all, the
    // dictionary holds 200 and the text is set for 200.
    SaveData(m_type, m_num);
    // Blocks both handlers during the pause below, so that a claim can't run `Finish` a second
    // time.
    m_isClick = true;
    AddToDict(m_type, m_num);
    m_reward->Get<Text>("Text")->SetText(RewardAmountText(m_type, 2 * m_num));
    Burst();
    PlaySound("ui_gift_showup");
    SetActive(m_claimBtn, false);
    SetActive(m_videoBtn, false);
    After(kCloseAfterVideo, [this] { Finish(); });
}

void SpinReward::Finish() {
    // The scene holds the timer because this node is destroyed next.
    if (m_action)
        Scene().After(kActionDelay, std::move(m_action));
    GetNode().Destroy();
    Raise(EventType::ON_GET_REWARD, m_rewardDict);
}

// Adds to an earlier amount of the same type, since the video's grant must not replace the first
// one.
void SpinReward::AddToDict(RewardCode type, float num) {
    const float* had = m_rewardDict.Find(type);
    m_rewardDict.Set(type, (had ? *had : 0) + num);
}

void SpinReward::Burst() {
    // Hung two levels above the popup, so closing the popup early doesn't cut the effect short.
    const Ref<Node> burst = Instantiate("Prefabs/giftBox", GetNode().Ancestor(2));
    burst->SetScale(1);
    burst->DestroyAfter(kBurstSeconds);
}

}  // namespace hearthside

/*
 * Loads and shows rewarded videos, trying the high unit first unless it has failed lately. Each
 * failure of that unit doubles the number of resets that pass it over, and a success clears the
 * count. Both slots share this count, so a failure in one also holds back the other. After a show
 * the slot only picks its next unit; `AdsManager` decides when to load it.
 */
#include "services/ads/RewardAdInstance.h"

#include "engine/Application.h"
#include "framework/core/DebugMgr.h"
#include "framework/core/Global.h"
#include "framework/save/SaveManager.h"
#include "services/ads/SDKApiConfig.h"

namespace hearthside {
namespace {

constexpr std::size_t kHighUnit = 0;
constexpr std::size_t kMiddleUnit = 1;

/// Shared by both slots.
struct HighUnitBackOff : BaseSingleton<HighUnitBackOff> {
    /// How many more resets skip the unit, and how many its last failure asked for.
    std::int64_t highLoadCount = 0;
    std::int64_t highLoseCount = 0;
};

void ReportLoad(bool isLoaded, CacheRun run) {
    TalloSdk::Instance().ADSCacheEvent(isLoaded, run, Single().reward_highads_fail,
                                       Single().reward_mediumads_fail, AdFormat::Rewarded);
}

}  // namespace

RewardAdInstance::RewardAdInstance() : AdSlot(AdFormat::Rewarded, SDKApiConfig::AndroidRewardedAdIDs) {}

void RewardAdInstance::Reset() {
    std::int64_t& skipsLeft = HighUnitBackOff::Instance().highLoadCount;
    adIndex = skipsLeft > 0 ? kMiddleUnit : kHighUnit;
    // The count goes down inside this log call, so removing the call would leave the high unit
    // skipped until something else cleared the count.
    if (skipsLeft > 0)
        DebugMgr::LogError(fmt::format("激励视频 高价值不加载：{} {}", Name, skipsLeft--));
}

void RewardAdInstance::LoadAd(CacheRun run) {
    if (IsAdLoading)
        return;
    DebugMgr::Log(About("激励广告开始加载..."));
    Globals().adIndexofReward = static_cast<int>(adIndex);
    Request(run);
}

void RewardAdInstance::OnLoaded(CacheRun run) {
    // Only the high unit's own success ends the back-off; a middle unit that loads says nothing
    // about it.
    if (adIndex == kHighUnit) {
        HighUnitBackOff& backOff = HighUnitBackOff::Instance();
        backOff.highLoadCount = backOff.highLoseCount = 0;
    }
    DebugMgr::Log(About("激励视频加载成功！"));
    ReportLoad(true, run);
    Single().cache_interval_reward = Now();
}

void RewardAdInstance::OnLoadFailed(CacheRun run) {
    DebugMgr::LogError(About("激励视频加载失败："));
    // Comes before `TryNextUnit`, which changes `adIndex`, and before the report, which then
    // includes this failure.
    CountFailure();
    ReportLoad(false, run);
    if (TryNextUnit())
        return;
    DebugMgr::LogError(About("激励视频60后重新加载："));
    Reset();
    StartOverLater();
}

void RewardAdInstance::CountFailure() {
    if (adIndex == kMiddleUnit) {
        ++Single().reward_mediumads_fail;
    } else if (adIndex == kHighUnit) {
        HighUnitBackOff& backOff = HighUnitBackOff::Instance();
        // Failures in a row ask for 1, 2, 4 and then 8 skips. After the second, two resets choose
        // the middle unit and the third tries the high one again.
        backOff.highLoadCount = backOff.highLoseCount = std::max<std::int64_t>(1, 2 * backOff.highLoseCount);
        ++Single().reward_highads_fail;
    }
}

void RewardAdInstance::Show(Callback rewardEarned) {
    AdEvents events;
    events.opened = WhileAlive([this] { DebugMgr::Log(About("激励视频播放:")); });
    // Not tied to the slot's life, unlike the other callbacks, because it uses nothing of the slot
    // and the player has earned the reward.
    events.rewardEarned = [rewardEarned = std::move(rewardEarned)] {
        DebugMgr::Log("播放完成!!!");
        rewardEarned();
    };
    events.closed = WhileAlive([this] {
        DebugMgr::Log(About("激励视频播放关闭."));
        Reset();
    });
    events.failedToShow = WhileAlive([this](const std::string& message) {
        DebugMgr::LogError(fmt::format("激励视频播放失败{}{}", Name, message));
        Reset();
    });
    // Closing and failing call only `Reset`, which keeps `m_ad`, so no extra owner is needed here
    // as it is for interstitials.
    m_ad->Show(std::move(events));
}

}  // namespace hearthside

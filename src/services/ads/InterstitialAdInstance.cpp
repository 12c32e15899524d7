/*
 * Keeps an interstitial loaded, trying its units in order. A failed unit leads to the next, and
 * after the last the slot waits and begins again at the first. Closing an ad or failing to show it
 * also leads back to the first unit, through `Reload`.
 */
#include "services/ads/InterstitialAdInstance.h"

#include "engine/Application.h"
#include "framework/core/DebugMgr.h"
#include "framework/save/SaveManager.h"
#include "services/SDKApiToolClass.h"
#include "services/ads/SDKApiConfig.h"
#include "services/analytics/UserEventSdk.h"

namespace hearthside {
namespace {

void ReportLoad(bool isLoaded, CacheRun run) {
    // The 0 stands where rewarded slots pass their count of middle-unit failures.
    TalloSdk::Instance().ADSCacheEvent(isLoaded, run, Single().intert_highads_fail, 0,
                                       AdFormat::Interstitial);
}

}  // namespace

InterstitialAdInstance::InterstitialAdInstance()
    : AdSlot(AdFormat::Interstitial, SDKApiConfig::AndroidInterstitialAdIDs) {}

void InterstitialAdInstance::LoadAd(CacheRun run) {
    // Delayed retries come through here too, so once ads are removed the chain of retries ends.
    if (Wallet().removeAds || IsAdLoading)
        return;
    DebugMgr::Log(About("插屏广告开始加载..."));
    Request(run);
}

void InterstitialAdInstance::OnLoaded(CacheRun run) {
    DebugMgr::Log(About("插屏广告加载成功！"));
    ReportLoad(true, run);
    Single().cache_interval_inter = Now();
}

void InterstitialAdInstance::OnLoadFailed(CacheRun run) {
    DebugMgr::LogError(About("插屏广告加载失败："));
    ReportLoad(false, run);
    if (TryNextUnit())
        return;
    // Must follow the failed `TryNextUnit`, so that the delayed load begins with the first unit.
    Reset();
    DebugMgr::LogError(About("插屏广告60秒后重新加载："));
    StartOverLater();
}

void InterstitialAdInstance::Show() {
    AdEvents events;
    // Tells `AppOpenAdKeeper` not to greet the return from this ad with another one.
    events.opened = [] { SDKApiToolClass::Instance().isShowAds = true; };
    events.closed = WhileAlive([this] {
        DebugMgr::Log(About("插屏广告关闭."));
        UserEventSdk::UserFirstInters();
        Reload();
    });
    events.failedToShow = WhileAlive([this](const std::string& message) {
        DebugMgr::LogError(About("插屏广告播放失败：") + message);
        Reload();
    });
    // A show that fails at once makes the slot drop the ad, which must last until it returns.
    std::shared_ptr(m_ad)->Show(std::move(events));
}

void InterstitialAdInstance::Reload() {
    Reset();
    LoadAd(CacheRun::Another);
}

}  // namespace hearthside

/*
 * Keeps one app-open ad with the time it was loaded. A request to show it either plays a fresh ad
 * or starts a load for a later request. Once an ad has closed or failed to show, `Replace` drops
 * it and loads another.
 */
#include "services/ads/AppOpenAdManager.h"

#include "engine/Application.h"
#include "services/ads/SDKApiConfig.h"

namespace hearthside {
namespace {

constexpr int kShelfLifeSeconds = 4 * 60 * 60;

DateTime UtcNow() {
    return App().GetHost().device.UtcNow();
}

}  // namespace

void AppOpenAdManager::LoadAd() {
    const auto onAnswer = [this](const AdsNetwork::Loaded& loaded) {
        // A failed load leaves the held ad and its time unchanged.
        if (!loaded) {
            Log("开屏加载失败{}", loaded.Reason());
            return;
        }
        Log("开屏加载成功");
        m_ad = *loaded;
        m_loadTime = UtcNow();
    };
    Port<AdsNetwork>().Load(AdFormat::AppOpen, App().Config().Setting(SDKApiConfig::AD_UNIT_ID),
                            WhileAlive(onAnswer));
}

bool AppOpenAdManager::IsAdAvailable() const {
    // The limit is 14,400 seconds, and an ad of exactly that age no longer counts as available.
    return m_ad && UtcNow().SecondsSince(m_loadTime) < kShelfLifeSeconds;
}

void AppOpenAdManager::ShowAdIfAvailable() {
    Log("展示开屏111{}", UtcNow().Text());
    if (!IsAdAvailable()) {
        // Nothing is shown this time, even if the load succeeds quickly.
        LoadAd();
        return;
    }
    AdEvents events;
    events.opened = [] { Log("Displayed app open ad"); };
    events.impression = [] { Log("Recorded ad impression"); };
    events.closed = WhileAlive([this] {
        Log("Closed app open ad");
        Replace();
    });
    events.failedToShow = WhileAlive([this](const std::string& message) {
        Log("Failed to present the ad (reason: {0})", message);
        Replace();
    });
    // A show that fails at once drops the ad, which must last until it returns.
    std::shared_ptr(m_ad)->Show(std::move(events));
}

void AppOpenAdManager::Replace() {
    // Dropped before loading, so the used ad can't pass as available while the new one is on its
    // way.
    m_ad.reset();
    LoadAd();
}

}  // namespace hearthside

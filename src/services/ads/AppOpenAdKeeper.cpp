/*
 * Loads an app-open ad at the start and tries to show one whenever the game resumes. The remote
 * switch, the two flags in `SDKApiToolClass`, removed ads and the player's level can each prevent
 * it; level 6 is the first that allows it.
 */
#include "services/ads/AppOpenAdKeeper.h"

#include "framework/save/SaveManager.h"
#include "services/SDKApiToolClass.h"
#include "services/ads/AppOpenAdManager.h"
#include "services/cloud/RemoteConfigData.h"

namespace hearthside {
namespace {

constexpr int kLastLevelWithoutAd = 5;

}  // namespace

void AppOpenAdKeeper::OnStart() {
    App().paused.Connect(this, OnApplicationPause);
    AppOpenAdManager::Instance().LoadAd();
}

void AppOpenAdKeeper::OnApplicationPause(bool isPaused) {
    if (isPaused || !RemoteConfigData::Instance().ad_open_show)
        return;
    SDKApiToolClass& sdk = SDKApiToolClass::Instance();
    if (!sdk.isShowAds && !sdk.isShowShop && !Wallet().removeAds &&
        Wallet().gameLevel > kLastLevelWithoutAd) {
        Log("展示开屏");
        AppOpenAdManager::Instance().ShowAdIfAvailable();
    }
    // This flag excuses a single return, so it is used up here. `isShowShop` is left alone because
    // it follows the open shops.
    sdk.isShowAds = false;
}

}  // namespace hearthside

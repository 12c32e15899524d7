/*
 * Starts the outside services and passes ad requests on to `AdsManager`. It adds the checks that
 * come before an ad: whether a video is ready, and whether the player's wallet has ads removed.
 */
#include "services/SDKApiToolClass.h"

#include "framework/save/SaveManager.h"
#include "framework/ui/Utils.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/TalloSdk.h"
#include "services/analytics/VendorAnalyticsSdk.h"
#include "services/cloud/CloudSdk.h"
#include "services/ports/SocialNetwork.h"

namespace hearthside {
namespace {

void OnSocialInitialized() {
    SocialNetwork& social = Port<SocialNetwork>();
    if (!social.IsInitialized())
        return;
    social.ActivateApp();
    Log("Facebook SDK 初始化成功");
}

void StartSocialNetwork() {
    SocialNetwork& social = Port<SocialNetwork>();
    // An initialized network only needs activating; otherwise activation waits for the callback.
    // Game time stops while the network hides the game.
    if (social.IsInitialized())
        social.ActivateApp();
    else
        social.Initialize(OnSocialInitialized,
                          [](bool isGameShown) { App().timeScale = isGameShown ? 1 : 0; });
}

}  // namespace

void SDKApiToolClass::initAdSDK() {
    AdsManager::Instance().Init();
    StartSocialNetwork();
    VendorAnalyticsSdk::Init();
    CloudSdk::initFirebase();
}

bool SDKApiToolClass::isRewardedAds() const {
    return AdsManager::Instance().HasRewardAd();
}

void SDKApiToolClass::showRewardedAds(RewardedAdListener& listener, std::string_view reward_ads_entry) {
    // `ShowRewardAd` uses the first slot without checking it, so this test must come first. That
    // call reports the click itself, which leaves only the failed click to report here.
    if (isRewardedAds()) {
        AdsManager::Instance().ShowRewardAd(listener, reward_ads_entry);
        return;
    }
    Log("没有加载到视频");
    Utils::showNoVideo();
    TalloSdk::Instance().SetClickRewardADSEvent(false, reward_ads_entry);
}

void SDKApiToolClass::showInterstitial() {
    // Removed ads stop interstitials here, but not the videos that players choose to watch.
    if (!Wallet().removeAds)
        AdsManager::Instance().ShowInterstitial();
}

}  // namespace hearthside

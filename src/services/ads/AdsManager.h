#pragma once

#include <deque>

#include "framework/core/SceneSingleton.h"
#include "services/ads/InterstitialAdInstance.h"
#include "services/ads/RewardAdInstance.h"
#include "services/ads/RewardedAdListener.h"

namespace hearthside {

/// Keeps the ad slots. The two rewarded ones take turns, so that the next video loads while one is playing.
/// Screens reach it through `SDKApiToolClass`.
class AdsManager : public SceneSingleton<AdsManager> {
public:
    static constexpr std::string_view kNodeName = "AdsManager";

    /// There are no slots until the network has answered.
    void Init();

    bool HasRewardAd() const;
    /// Only when `HasRewardAd`.
    void ShowRewardAd(RewardedAdListener& listener, std::string_view entry);
    void ShowInterstitial();

private:
    void OnNetworkReady();
    template <class Slot>
    Slot& AddSlot(std::string_view nodeName, int number);

    /// The head is shown next, and is the only one that is loaded.
    std::deque<Ref<RewardAdInstance>> m_rewardAdList;
    Ref<InterstitialAdInstance> m_interstitialAd;
};

}  // namespace hearthside

#pragma once

#include <string_view>

#include "engine/core/Registry.h"

namespace hearthside {

class RewardedAdListener;

/// The facade through which the game starts the outside services and shows ads.
class SDKApiToolClass : public BaseSingleton<SDKApiToolClass> {
public:
    /// Once a run: starts the ads network, the social network, the vendor analytics and the cloud backend.
    void initAdSDK();

    bool isRewardedAds() const;
    /// Without a video it says so to the player, and the listener hears nothing.
    void showRewardedAds(RewardedAdListener& listener, std::string_view reward_ads_entry);
    void showInterstitial();

    /// Either keeps the app-open ad away: the game itself sent the player to another screen; a shop is open.
    bool isShowAds = false;
    bool isShowShop = false;
};

}  // namespace hearthside

/*
 * Passes a screen's request for a video to the ad tool, and answers the end of the video with a
 * grant made after a short pause.
 */
#include "services/ads/RewardedAdListener.h"

#include "engine/Application.h"
#include "services/SDKApiToolClass.h"

namespace hearthside {
namespace {

constexpr double kGrantDelay = 0.02;

}  // namespace

void RewardedAdListener::onCompleteCallBack() {
    Node& pause = *Instantiate("Prefabs/GrantPause", App().GetStage().Overlay());
    App().HoldTime(pause);
    // Game time is on hold, so the delay has to count real time to end.
    pause.UseRealTime();
    pause.DestroyAfter(kGrantDelay);
    pause.After(kGrantDelay, Owner().WhileAlive([this] { VideoSuccess(); }));
}

void RewardedAdListener::ShowVideo(std::string_view reward_ads_entry) {
    SDKApiToolClass::Instance().showRewardedAds(*this, reward_ads_entry);
}

}  // namespace hearthside

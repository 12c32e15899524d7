/*
 * Pays a fixed sum of festival coins for a watched video. A tap only asks for the video;
 * `VideoSuccess` then counts it, grants the coins, announces them and closes the popup.
 */
#include "framework/core/EventMgr.h"
#include "framework/sound/AudioManager.h"
#include "popups/reward/Rewards.h"
#include "popups/video/DailyVideoOffer.h"
#include "services/analytics/VendorAnalyticsSdk.h"

namespace hearthside {
namespace {

constexpr DailyVideoOffer::Allowance kAllowance{3, &SingleData::videoPumpkinNum,
                                                &SingleData::videoPumpkinDay};
constexpr float kCoinsPerVideo = 15;

/// Coins for the holiday room, for each of the day's videos.
class VideoPumpkin : public DailyVideoOffer {
public:
    VideoPumpkin() : DailyVideoOffer(kAllowance) {}

protected:
    void OnVideoClick() override {
        PlayButtonSound();
        ShowVideo("free_reward_action");
    }

    void VideoSuccess() override {
        VendorAnalyticsSdk::Event("free_pumpkin_ad_get");
        CountVideo();
        // The grant changes the player's holdings and the event after it only reports the sum, so
        // both must take the same constant.
        ApplyReward(RewardCode::FestivalCoin, kCoinsPerVideo);
        Raise(EventType::ON_GET_REWARD, RewardDict{{RewardCode::FestivalCoin, kCoinsPerVideo}});
        Close();
    }
};

const Registration<VideoPumpkin> kRegistration("VideoPumpkin");

}  // namespace
}  // namespace hearthside

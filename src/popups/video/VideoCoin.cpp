/*
 * Pays for up to five videos a day. The button starts a video, and `VideoSuccess` counts it, hands
 * out diamonds or the gift box, and closes the popup. A bubble previewing the gift shows for three
 * seconds on opening, unless the day's videos are used up, and the gift button toggles it.
 */
#include "framework/core/EventMgr.h"
#include "framework/sound/AudioManager.h"
#include "popups/reward/GiftReward.h"
#include "popups/reward/Rewards.h"
#include "popups/video/DailyVideoOffer.h"
#include "services/analytics/TalloSdk.h"
#include "services/analytics/VendorAnalyticsSdk.h"

namespace hearthside {
namespace {

constexpr DailyVideoOffer::Allowance kAllowance{5, &SingleData::videoNum, &SingleData::videoDay};
constexpr float kDiamondsPerVideo = 10;
constexpr int kGiftBundle = 3;
constexpr double kPreviewSeconds = 3;

/// Diamonds for each of the day's videos, and a gift box for the last.
class VideoCoin : public DailyVideoOffer {
public:
    VideoCoin() : DailyVideoOffer(kAllowance) {}

    static void Describe(Schema& schema) {
        DailyVideoOffer::Describe(schema);
        schema.Field("obj_reward", &VideoCoin::m_objReward);
        schema.Handler("OnGiftClick", &VideoCoin::OnGiftClick);
    }

protected:
    void OnStart() override {
        DailyVideoOffer::OnStart();
        SetPreview(!IsUsedUp());
    }

    void OnVideoClick() override {
        PlayButtonSound();
        ShowVideo("free_reward");
        VendorAnalyticsSdk::Event("free_dollar_ad_click");
    }

    void VideoSuccess() override {
        VendorAnalyticsSdk::Event("free_dollar_ad_get");
        // Counted before the check below, so that the last video already sees the full count. The
        // first four videos give 10 diamonds each; the fifth raises the count from 4 to 5 and
        // gives the gift box instead.
        CountVideo();
        if (IsUsedUp())
            OpenBeside<GiftReward>("Prefabs/GiftReward")->Init(kGiftBundle);
        else
            GiveDiamonds();
        Close();
    }

private:
    static void GiveDiamonds() {
        ApplyReward(RewardCode::Diamond, kDiamondsPerVideo);
        Raise(EventType::ON_GET_REWARD, RewardDict{{RewardCode::Diamond, kDiamondsPerVideo}});
        TalloSdk::Instance().SetMoneyEvent("free_award", false);
    }

    void OnGiftClick() { SetPreview(!m_objReward->IsActive()); }

    void SetPreview(bool isShown) {
        // A hide still pending from an earlier showing would cut the new one short. Shown at 0
        // seconds, hidden at 1 and shown again at 2, the bubble would vanish at 3 instead of 5.
        m_hidePreview.Cancel();
        m_objReward->SetActive(isShown);
        if (isShown)
            m_hidePreview = After(kPreviewSeconds, [this] { m_objReward->SetActive(false); });
    }

    /// The bubble that tells what the gift box holds.
    Ref<Node> m_objReward;
    TaskHandle m_hidePreview;
};

const Registration<VideoCoin> kRegistration("VideoCoin");

}  // namespace
}  // namespace hearthside

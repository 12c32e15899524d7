/*
 * Gives lives in two ways, each of which changes the wallet, announces the gain and reports how it
 * was paid for. Diamonds go through `TryToPay` and fill the lives up at once; a video is only
 * started by its button, and its single life comes later in `VideoSuccess`.
 */
#include "engine/widgets/Text.h"
#include "framework/config/Reward.h"
#include "framework/core/EventMgr.h"
#include "framework/save/SaveManager.h"
#include "framework/sound/AudioManager.h"
#include "popups/video/DiamondsOrVideo.h"
#include "services/analytics/TalloSdk.h"
#include "services/analytics/VendorAnalyticsSdk.h"

namespace hearthside {
namespace {

constexpr int kRefillPrice = 100;

// This only raises the event; the callers change the wallet's energy themselves.
void AnnounceLives(int count) {
    Raise(EventType::ON_GET_REWARD, RewardDict{{RewardCode::Lives, static_cast<float>(count)}});
}

/// Offers to refill the lives for diamonds, or to add one for a video.
class LifeLayer : public DiamondsOrVideo {
public:
    static void Describe(Schema& schema) {
        Popup::Describe(schema);
        schema.Field("price", &LifeLayer::m_price);
        schema.Handler("OnBuyLifeClick", &LifeLayer::OnBuyLifeClick);
        schema.Handler("OnVideoClick", &LifeLayer::OnVideoClick);
    }

protected:
    void OnStart() override {
        Popup::OnStart();
        PopIn("bg/play", 0.2);
        PopIn("bg/video", 0.3);
        m_price->SetNumber(kRefillPrice);
    }

    void VideoSuccess() override {
        VendorAnalyticsSdk::Event("life_ad_get");
        AnnounceLives(1);
        TalloSdk::Instance().GetLifeEvent("reward _ads");
        ++Wallet().energy;
        Close();
    }

private:
    void OnBuyLifeClick() {
        PlayButtonSound();
        if (TryToPay(kRefillPrice))
            Refill();
        else
            PlayButtonSound();
        // Closes whether or not the payment went through. When it did not, `TryToPay` has already
        // opened the shop in this popup's place.
        Close();
    }

    void OnVideoClick() {
        PlayButtonSound();
        ShowVideo("more_lives");
        VendorAnalyticsSdk::Event("life_ad_click");
    }

    static void Refill() {
        // Set before the announcement, which reads the energy back. The number announced is
        // therefore the full count and not the lives added: with a maximum of 5, a player who had
        // 2 left is told of 5.
        Wallet().energy = SaveManager::Instance().Max_Life;
        AnnounceLives(Wallet().energy);
        TalloSdk::Instance().GetLifeEvent("use_money");
        TalloSdk::Instance().SetMoneyEvent("more lives", true);
    }

    Ref<Text> m_price;
};

const Registration<LifeLayer> kRegistration("LifeLayer");

}  // namespace
}  // namespace hearthside

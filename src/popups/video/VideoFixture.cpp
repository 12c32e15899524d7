/*
 * Runs the opener's action once the style is paid for with diamonds or a video has been watched.
 * Both ways meet in `Unlock`, which reports the means of payment first; closing the popup by its
 * close button leaves the style locked.
 */
#include "popups/video/VideoFixture.h"

#include "framework/sound/AudioManager.h"
#include "services/analytics/TalloSdk.h"
#include "services/analytics/VendorAnalyticsSdk.h"

namespace hearthside {
namespace {

constexpr int kStylePrice = 20;

const Registration<VideoFixture> kRegistration("VideoFixture");

}  // namespace

void VideoFixture::Describe(Schema& schema) {
    Popup::Describe(schema);
    schema.Field("price", &VideoFixture::m_price);
    schema.Handler("OnBuyClick", &VideoFixture::OnBuyClick);
    schema.Handler("OnVideoClick", &VideoFixture::OnVideoClick);
}

void VideoFixture::OnStart() {
    Popup::OnStart();
    m_price->SetNumber(kStylePrice);
}

void VideoFixture::OnCloseClick() {
    PlayButtonSound();
    Close();
}

void VideoFixture::OnBuyClick() {
    PlayButtonSound();
    // Without enough diamonds `TryToPay` opens the shop, nothing is unlocked, and the popup still
    // closes below.
    if (TryToPay(kStylePrice)) {
        // The number in this event's name is fixed text and does not follow `kStylePrice`.
        VendorAnalyticsSdk::Event("design_20_buy");
        TalloSdk::Instance().SetMoneyEvent("furniture", true);
        Unlock("use_money");
    }
    Close();
}

void VideoFixture::OnVideoClick() {
    PlayButtonSound();
    // Nothing is unlocked here; that waits for `VideoSuccess`.
    ShowVideo("furniture");
    VendorAnalyticsSdk::Event("design_ad_click");
}

void VideoFixture::VideoSuccess() {
    VendorAnalyticsSdk::Event("design_ad_get");
    Unlock("reward_ads");
    Close();
}

void VideoFixture::Unlock(std::string_view paidWith) {
    TalloSdk::Instance().GetSpecFurnitureEvent(paidWith, TalloSdk::DecorateProgress());
    // The action is optional: without one the unlocking is reported, but nothing else happens.
    if (m_callBack)
        m_callBack();
}

}  // namespace hearthside

/*
 * Turns the player's answer to the revive offer into one of the opener's three callbacks. Paying
 * diamonds and buying the gold pass both lead to m_callBack, a finished video to m_videoCallBack
 * and giving up to m_closeCallBack, all by way of CloseWith. The opener supplies the callbacks
 * through Init and the counts through SetReviveNum, and the paid revive count also decides what
 * OnPlayOnClick charges.
 */
#include "match3/screens/ReviveLayer.h"

#include "framework/core/EventMgr.h"
#include "framework/core/Global.h"
#include "framework/save/SaveManager.h"
#include "framework/sound/AudioManager.h"
#include "framework/ui/Utils.h"
#include "match3/screens/Counters.h"
#include "popups/season/BuyGoldPass.h"
#include "services/analytics/TalloSdk.h"
#include "services/analytics/VendorAnalyticsSdk.h"

namespace hearthside {
namespace {

const Registration<ReviveLayer> kRegistration("ReviveLayer");

constexpr Vec2 kLonePlayPosition{0, -185};
constexpr Vec2 kPositionBesidePass{-50, 0};

}  // namespace

void ReviveLayer::Describe(Schema& schema) {
    Popup::Describe(schema);
    schema.Field("Btn_Play", &ReviveLayer::m_btnPlay);
    schema.Field("Btn_Free", &ReviveLayer::m_btnFree);
    schema.Field("Image_Icon", &ReviveLayer::m_imageIcon);
    schema.Field("text_Diamond", &ReviveLayer::m_textDiamond);
    schema.Field("priceText", &ReviveLayer::m_priceText);
    schema.Field("reviveTipObj", &ReviveLayer::m_reviveTipObj);
    schema.Field("iconSps", &ReviveLayer::m_iconSps);
    schema.Field("prices", &ReviveLayer::m_prices);
    schema.Handler("OnPlayOnClick", &ReviveLayer::OnPlayOnClick);
    schema.Handler("OnFreeClick", &ReviveLayer::OnFreeClick);
    schema.Handler("OnLearnMoreClick", &ReviveLayer::OnLearnMoreClick);
}

void ReviveLayer::Init(Callback callBack, Callback videoCallBack, Callback closeCallBack) {
    m_callBack = std::move(callBack);
    m_videoCallBack = std::move(videoCallBack);
    m_closeCallBack = std::move(closeCallBack);
}

void ReviveLayer::SetReviveNum(int reviveNum, int videoNum) {
    m_reviveNum = reviveNum;
    // `at` throws past the end, so the icon and price lists both need an entry for each count the
    // opener may pass.
    m_imageIcon->SetSpriteAtOwnSize(m_iconSps.at(reviveNum));
    m_priceText->SetNumber(m_prices.at(reviveNum));
    // One video revive is enough to withdraw the free button, and the play button then takes the
    // place meant for it alone.
    if (videoNum > 0) {
        m_btnFree->SetActive(false);
        m_btnPlay->SetLocalPosition(kLonePlayPosition);
    }
}

void ReviveLayer::SetBearNum(int num) {
    m_bearNum = num;
    // The label is found by child order, as the second child of the tip's first child, so
    // rearranging the prefab breaks this.
    m_reviveTipObj->Child(0)->Child(1)->Get<Text>()->SetText(fmt::format("x{}", num));
}

void ReviveLayer::OnStart() {
    Popup::OnStart();
    LowerCounter(Find("DiamondBar"), 0.2);
    m_textDiamond->SetNumber(Wallet().diamond);
    // The pass is offered only while it is switched on and not yet bought; the popup then moves 50
    // to the left.
    if (Globals().OpenPassSwitch && !Single().buyGoldPass) {
        Find("bg")->SetLocalPosition(kPositionBesidePass);
        Utils::popScale(Find("bg/goldpass"), 0.4, Utils::WideFactor());
    }
    Listen(EventType::ON_GET_REWARD, this, &ReviveLayer::OnGetReward);
    Listen(EventType::ON_BUY_GOLDPASS, this, &ReviveLayer::OnBuyGoldSuccess);
}

void ReviveLayer::OnPlayOnClick() {
    // Same list and index as the label in SetReviveNum, so the charge matches the price shown.
    const int price = m_prices.at(m_reviveNum);
    if (Wallet().diamond < price) {
        PlayButtonSound();
        OpenBeside("Prefabs/ShopLayer");
        // The popup is not closed here, so the player can try again after the shop. OnGetReward
        // refreshes the balance if diamonds arrive.
        return;
    }
    Wallet().diamond -= price;
    RequestSave();
    TalloSdk::Instance().SetReviveEvent("use_money_more_steps");
    TalloSdk::Instance().SetMoneyEvent("fail_more_steps", true);
    CloseWith(m_callBack);
}

void ReviveLayer::OnFreeClick() {
    ShowVideo("fail_more_steps");
    VendorAnalyticsSdk::Event("fuhuo_ad_click");
}

void ReviveLayer::VideoSuccess() {
    TalloSdk::Instance().SetReviveEvent("reward_ads");
    VendorAnalyticsSdk::Event("fuhuo_ad_get");
    CloseWith(m_videoCallBack);
}

void ReviveLayer::OnCloseClick() {
    PlaySound("button3");
    // With 5 coins at stake the first close stores -1 and shows the warning; the second finds -1
    // and gives up. With 0 coins the first close already gives up.
    if (std::exchange(m_bearNum, -1) > 0)
        Utils::popScale(m_reviveTipObj, 0, Utils::WideFactor());
    else
        CloseWith(m_closeCallBack);
}

void ReviveLayer::OnLearnMoreClick() {
    PlayButtonSound();
    // The page shows this popup again when it closes without a purchase, which would have closed it.
    OpenInPlaceOf<BuyGoldPass>(GetNode(), "Season/BuyGoldPass");
}

void ReviveLayer::OnBuyGoldSuccess() {
    CloseWith(m_callBack);
}

void ReviveLayer::OnGetReward(const RewardDict& reward) {
    if (!reward.empty())
        PlaySound("ui_item_fly");
    if (reward.Contains(RewardCode::Diamond))
        m_textDiamond->SetNumber(Wallet().diamond);
}

void ReviveLayer::CloseWith(const Callback& outcome) {
    // Runs before Close, since `outcome` refers to a member of this popup. An empty callback is
    // skipped and the popup still closes.
    if (outcome)
        outcome();
    Close();
}

}  // namespace hearthside

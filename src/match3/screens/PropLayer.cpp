/*
 * Runs the popup that sells a booster or tool for diamonds. Open creates the prefab and passes the
 * slot to InitTool, which has to run before a purchase because the buy handlers look up price and
 * wallet entry through m_index. Both buy buttons meet in Buy, which settles the wallet before it
 * reports and notifies. The video path credits the wallet at once, but leaves the shown balance
 * and the save request to the end of the diamond's flight.
 */
#include "match3/screens/PropLayer.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Tweens.h"
#include "framework/core/EventMgr.h"
#include "framework/save/SaveManager.h"
#include "framework/sound/AudioManager.h"
#include "framework/ui/Utils.h"
#include "match3/screens/Counters.h"
#include "match3/screens/ToolSlots.h"
#include "popups/reward/Rewards.h"
#include "services/analytics/TalloSdk.h"
#include "services/analytics/VendorAnalyticsSdk.h"

namespace hearthside {
namespace {

const Registration<PropLayer> kRegistration("PropLayer");

constexpr int kVideoDiamonds = 10;

}  // namespace

void PropLayer::Describe(Schema& schema) {
    Popup::Describe(schema);
    schema.Field("text_Title", &PropLayer::m_textTitle);
    schema.Field("text_Detail", &PropLayer::m_textDetail);
    schema.Field("icons", &PropLayer::m_icons);
    schema.Field("text_buy1", &PropLayer::m_textBuy1);
    schema.Field("text_buy3", &PropLayer::m_textBuy3);
    schema.Field("text_Off", &PropLayer::m_textOff);
    schema.Field("text_Diamond", &PropLayer::m_textDiamond);
    schema.Field("btn_free", &PropLayer::m_btnFree);
    schema.Field("ropeAni", &PropLayer::m_ropeAni);
    schema.Handler("OnBuyOneClick", &PropLayer::OnBuyOneClick);
    schema.Handler("OnBuyThreeClick", &PropLayer::OnBuyThreeClick);
    schema.Handler("OnVideoClick", &PropLayer::OnVideoClick);
}

void PropLayer::Open(const NodeRef& parent, int index, Callback action) {
    Instantiate<PropLayer>("Prefabs/PropLayer", parent)->InitTool(index, std::move(action));
}

void PropLayer::InitTool(int index, Callback action) {
    // `at` throws on an index outside the table, so a bad slot never reaches m_index, which the
    // buy handlers later use with the unchecked `[]`.
    const ToolSlot& slot = kToolSlots.at(index);
    m_index = index;
    m_action = std::move(action);
    m_textTitle->SetText(ToolTitle(index));
    m_textDetail->SetText(ToolDetail(index));
    for (const Ref<Image>& icon : m_icons)
        icon->SetSprite(RewardIconPath(RewardOfToolSlot(index)));
    m_textBuy1->SetNumber(slot.priceOfOne);
    m_textBuy3->SetNumber(slot.priceOfThree);
    // The discount compares the bundle with three single purchases. Slot 0 costs 80 and 180, so
    // 100 * (240 - 180) / 240 gives "-25%". Integer division drops the fraction: slot 1, at 60 and
    // 150, shows 16.
    const int fullPrice = 3 * slot.priceOfOne;
    m_textOff->SetText(fmt::format("-{}%", 100 * (fullPrice - slot.priceOfThree) / fullPrice));
}

void PropLayer::OnStart() {
    Popup::OnStart();
    Utils::FitWide({Find("ad100")});
    Utils::popScale(m_btnFree, 0.5);
    m_textDiamond->SetNumber(Wallet().diamond);
    LowerCounter(Find("DiamondBar"), 0.2);
    m_ropeAni->Get<ClipPlayer>()->QueueClip("rope2", true);
}

void PropLayer::OnBuyOneClick() {
    Buy(1, kToolSlots[m_index].priceOfOne, "one");
}

void PropLayer::OnBuyThreeClick() {
    Buy(3, kToolSlots[m_index].priceOfThree, "three");
}

void PropLayer::Buy(int count, int price, std::string_view entry) {
    PlaySound("ui_booster");
    // Comes before the balance check, so the popup closes whether the purchase succeeds or the
    // shop opens. The lines below still read m_index and m_action, so this object must outlive the
    // call.
    Close();
    // A balance equal to the price is enough and leaves 0.
    if (Wallet().diamond < price) {
        OpenBeside("Prefabs/ShopLayer");
        return;
    }
    Wallet().diamond -= price;
    Wallet().toolNums[m_index] += count;
    RequestSave();

    TalloSdk& analytics = TalloSdk::Instance();
    // Slots 0 to 2 are reported as outer tools, slot 3 and up as inner ones.
    const bool isBooster = m_index < kBoosterCount;
    if (isBooster)
        analytics.GetOuterToolsEvent(TalloSdk::ToolName(m_index), entry);
    else
        analytics.GetInnerToolsEvent(TalloSdk::ToolName(m_index), entry);
    analytics.SetMoneyEvent(isBooster ? "buy_outertools" : "buy_innertools", true);
    // Raised after the wallet has changed, so a listener that reads it gets the new balance.
    Raise(EventType::ON_DIAMOND_CHANGED);
    if (m_action)
        m_action();
}

void PropLayer::OnVideoClick() {
    VendorAnalyticsSdk::Event("prop_ad_click");
    PlayButtonSound();
    ShowVideo("buy_innertools_getmoney");
}

void PropLayer::VideoSuccess() {
    VendorAnalyticsSdk::Event("prop_ad_get");
    m_btnFree->Parent().SetActive(false);
    Wallet().diamond += kVideoDiamonds;
    TalloSdk::Instance().SetMoneyEvent("buy_tools_reward_ads", false);

    // The diamond lands even if the popup has been closed by then.
    FlyToCounter(RewardCode::Diamond, GetNode().Parent(),
                 m_btnFree->WorldPosition() + Vec2{0, 5 * kWorldUnit},
                 m_textDiamond->GetNode().WorldPosition(), [label = m_textDiamond] {
                     // The capture holds its own handle to the label and not `this`, so the event
                     // and the save do not depend on the popup.
                     Raise(EventType::ON_DIAMOND_CHANGED);
                     if (label)
                         label->SetNumber(Wallet().diamond);
                     RequestSave();
                 });
}

}  // namespace hearthside

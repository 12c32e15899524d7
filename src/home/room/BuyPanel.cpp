/*
 * Sells one step from a bubble placed beside its item. Init fills and opens the bubble, and
 * OnBuyClick picks the currency by the kind of room on screen. Too small a balance leads to an
 * offer or a message; otherwise the price is taken and CompletePurchase records the step, flies
 * the coins and raises the events. The state lets taps through only while the bubble is Open, so
 * one purchase can't be started twice.
 */
#include "home/room/BuyPanel.h"

#include "engine/Application.h"
#include "engine/animation/Tweens.h"
#include "engine/scene/Schema.h"
#include "framework/core/Global.h"
#include "framework/language/LanguageMgr.h"
#include "framework/save/SaveManager.h"
#include "framework/sound/AudioManager.h"
#include "framework/ui/Utils.h"
#include "home/MainPanel.h"
#include "home/bars/MainBar.h"
#include "home/room/RoomRecords.h"
#include "services/analytics/VendorAnalyticsSdk.h"

namespace hearthside {
namespace {

const Registration<BuyPanel> kRegistration("BuyPanel");

/// What the whole of the running event's room costs.
constexpr int kHolidayRoomCost = 5740;

}  // namespace

void BuyPanel::Describe(Schema& schema) {
    schema.Field("btn_Buy", &BuyPanel::btn_Buy);
    schema.Field("text_Price", &BuyPanel::m_text_Price);
    schema.Field("text_Title", &BuyPanel::m_text_Title);
    schema.Field("space", &BuyPanel::m_space);
    schema.Field("arrowObj1", &BuyPanel::m_arrowObj1);
    schema.Field("arrowObj2", &BuyPanel::m_arrowObj2);
    schema.Field("sprite_bgs", &BuyPanel::m_sprite_bgs);
    schema.Handler("OnBuyClick", &BuyPanel::OnBuyClick);
}

void BuyPanel::OnCreate() {
    // Indexed by the holiday room's number, so the list needs a sprite for that room: at() throws
    // otherwise.
    if (Globals().isFestivalRoom)
        btn_Buy->GetNode().Get<Image>()->sprite = m_sprite_bgs.at(Progress().festivalRoom);
}

void BuyPanel::Init(Vec2 targetPos, Step& step, int index) {
    m_step = step;
    m_index = index;
    m_state = State::Open;
    m_text_Price->SetNumber(step.cost);
    m_text_Title->SetText(step.Title());
    PlaceBubble(targetPos);
    GetNode().SetActive(true);
    Utils::popScale(btn_Buy);
}

void BuyPanel::PlaceBubble(Vec2 targetPos) {
    Node& bubble = btn_Buy->GetNode();
    bubble.SetWorldPosition(targetPos);
    // A reference, so the changes below move the bubble itself.
    Vec2& at = bubble.anchoredPosition;
    const Vec2 limit = (GetNode().Size() - bubble.Size()) / 2.0F;
    if (at.x > limit.x) {
        // In a 1000 by 2000 panel with a 400 by 200 bubble and a space of 50, limit is (300, 900).
        // An x of 320 becomes 250. On the left, -280 gives a shift of 30 and ends at -250.
        at.x = limit.x - m_space;
    } else if (const float shift = m_space - limit.x - at.x; shift > 0) {
        Log("2   {}", shift);
        at.x += shift;
    }

    const float rise = m_space + bubble.Size().y / 2;
    // With the same sizes rise is 150, so the bubble goes above an item up to y 700, which keeps
    // the space free at the top edge. From 701 on it goes below.
    const bool isAbove = at.y + rise + m_space <= limit.y;
    at.y += isAbove ? rise : -rise;
    m_arrowObj1->SetActive(isAbove);
    m_arrowObj2->SetActive(!isAbove);
}

void BuyPanel::OnPointerClick(const PointerEvent&) {
    if (isLock || m_state != State::Open)
        return;
    SetVisible();
    PlaySound("button2");
}

void BuyPanel::SetVisible() {
    m_state = State::Closing;
    // Ends the opening pop, which would otherwise work on the same scale as the closing tween.
    StopTweens(btn_Buy);
    Play(ScaleTo(btn_Buy, 0, 0.15).Then([this] { GetNode().SetActive(false); }));
}

void BuyPanel::OnBuyClick() {
    const StepData* record = ShownStepRecord(m_step->stepName);
    // CompletePurchase writes through the same lookup without a check, so a step without a record
    // has to be turned away here.
    if (m_state != State::Open || !record || record->isUnlock)
        return;
    if (Globals().isFestivalRoom)
        BuyWithFestivalCoins();
    else
        BuyWithGold();
}

void BuyPanel::BuyWithGold() {
    if (Wallet().gold < m_step->cost) {
        PlaySound("button2");
        Log("金币不够");
        return GiveWayTo("Prefabs/MoreGold");
    }
    Wallet().gold -= m_step->cost;
    CompletePurchase(MainPanel::Live()->mainBar->text_Gold, EventType::ON_GOLD_CHANGED);
}

void BuyPanel::BuyWithFestivalCoins() {
    SaveManager& save = SaveManager::Instance();
    const int price = m_step->cost;
    if (save.GetFestivalCoin() < price) {
        PlaySound("button2");
        // Once the event is over there is no offer, just a message, and the bubble stays open.
        if (save.NotActiveRoom())
            return Utils::showTxt(Translate("activity_over"));
        Log("活动币不够");
        return GiveWayTo("FestivalRoom/prefab2/MoreBear");
    }
    if (!save.NotActiveRoom()) {
        VendorAnalyticsSdk::Event("buy_fixture", "christmas_room", m_step->stepName);
        // Counts down what the room still costs: from 5740, a first step of 200 leaves 5540.
        // Purchases after the event are paid in coins too but not counted here.
        Prefs().Set("christ_Max_count", Prefs().GetInt("christ_Max_count", kHolidayRoomCost) - price);
    }
    save.AddFestivalCoin(-price, Progress().festivalRoom);
    CompletePurchase(MainPanel::Live()->mainBar->text_GiftBar, EventType::ON_FESTIVAL_CHANGED);
}

void BuyPanel::GiveWayTo(std::string_view offer) {
    GetNode().Destroy();
    Instantiate(offer, MainPanel::Live());
}

void BuyPanel::CompletePurchase(const NodeRef& counter, EventType counterChanged) {
    PlaySound("furniture_buy");
    // Set before the coins fly, so that neither a second buy nor a tap on the background gets
    // through during the 0.6 seconds.
    m_state = State::Buying;
    *ShownStepRecord(m_step->stepName) = {.isUnlock = true, .stepName = m_step->stepName};

    const Ref<Node> coins = Instantiate("lizi/particle_coin", MainPanel::Live());
    coins->SetWorldPosition(counter->WorldPosition());
    Play(Sequence(MoveToWorld(coins, btn_Buy->GetNode().WorldPosition(), 0.4), Wait(0.2))
             .Then([this, coins, counterChanged] {
                 // The counter and the room hear of the purchase when the coins have landed,
                 // though payment and record are already made.
                 Raise(counterChanged);
                 Raise(EventType::ON_BUY_STEP, BuyData{m_index});
                 coins->Destroy();
                 GetNode().Destroy();
             }));
    // Asked for at once, without waiting for the animation.
    RequestSave();
}

}  // namespace hearthside

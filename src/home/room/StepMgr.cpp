/*
 * Runs a room's purchases against its save record. Bind shows the items as their records have them
 * and walks the tree of steps down to the unbought ones, which become the frontier. The lists
 * `currentSteps` and `openBuys` run in parallel, and a button's index is its place in both, so a
 * change to one needs the same change to the other. A purchase goes on by events and callbacks:
 * OnBuyStep opens the style bar, ResetCurrentSteps marks the purchase as styled and starts the
 * progress bar, and SetProgressBar ends it by moving the frontier.
 */
#include "home/room/StepMgr.h"

#include "engine/animation/Tweens.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Schema.h"
#include "framework/core/EventMgr.h"
#include "framework/core/Global.h"
#include "framework/save/SaveManager.h"
#include "framework/sound/AudioManager.h"
#include "framework/ui/Utils.h"
#include "home/MainPanel.h"
#include "home/room/RoomRecords.h"
#include "home/room/ShareCapture.h"
#include "popups/reward/GiftReward.h"
#include "services/analytics/VendorAnalyticsSdk.h"

namespace hearthside {
namespace {

const Registration<StepMgr> kRegistration("StepMgr");

constexpr double kItemFadeSeconds = 0.3;

}  // namespace

void StepMgr::Describe(Schema& schema) {
    schema.Field("startSteps", &StepMgr::m_startSteps);
    schema.Field("selectBtnGrid", &StepMgr::m_selectBtnGrid);
    schema.Field("isAdapt", &StepMgr::m_isAdapt);
}

void StepMgr::OnCreate() {
    if (m_isAdapt && Utils::IsWide()) {
        // Half of the factor's distance from 1 is applied: a factor of 0.8 gives a scale of 0.9.
        GetNode().SetScale((Utils::WideFactor() + 1) / 2);
        Log("scale {}", GetNode().scale.x);
    }
    steps = GetNode().GetAll<StepObj>();
    // The restyle buttons must exist before Bind runs, because each item's ShowRecord passes its
    // record on to its button.
    for (const Ref<StepObj>& item : steps) {
        item->openBuyButton = Instantiate<OpenBuyButton>("Prefabs/Btn_OpenBuy", m_selectBtnGrid);
        item->openBuyButton->InitRestyle(*item);
    }
    Listen(EventType::ON_BUY_STEP, this, &StepMgr::OnBuyStep);
    Listen(EventType::HIDE_MAIN_BTN, this, &StepMgr::HideMainBtn);
    Listen(EventType::SHOW_MAIN_BTN, this, &StepMgr::ShowMainBtn);
    Listen(EventType::SET_PROGRESS, this, &StepMgr::SetProgressBar);
    Listen(EventType::REWARD_GIFTBOX, this, &StepMgr::RewardGiftBox);
    Listen(EventType::ON_GOLD_CHANGED, this, &StepMgr::RefreshRings);
    Listen(EventType::ON_FESTIVAL_CHANGED, this, &StepMgr::RefreshRings);
}

void StepMgr::InitMapData(int levelIndex, int roomIndex) {
    Bind(EnsureRoomRecord(Progress(), levelIndex, roomIndex));
    // The player bought the last step and left before the room could lead on.
    if (currentSteps.empty() && IsFrontierSelected(Progress()))
        Complete();
}

void StepMgr::InitFestivalData() {
    Bind(SaveManager::Instance().EnsureFestivalRoom(Progress().festivalRoom));
}

void StepMgr::Bind(RoomData& room) {
    for (const Ref<StepObj>& item : steps) {
        const Step& step = *item->selfStep;
        StepData* record = room.steps.Find(step.stepName);
        if (!record)
            record = &room.steps.Set(step.stepName, {.stepName = step.stepName});
        // A stored style that the item has no picture for falls back to the first, since ShowStyle
        // would throw on it: with 3 styles, both -1 and 3 become 0. The change is made in the
        // room's record itself.
        if (record->selectIndex < 0 || record->selectIndex >= step.StyleCount())
            record->selectIndex = 0;
        item->ShowRecord(*record);
    }
    // This adds to the frontier without clearing it, so Bind counts on finding the frontier empty.
    FindCurrentSteps(m_startSteps, room);
    for (const Ref<OpenBuyButton>& button : openBuys) {
        button->GetNode().SetScale(0);
        Play(ScaleTo(button, 1, 0.5));
    }
}

// Goes down through bought steps and stops at the first unbought one of each branch. If A is
// bought and opens B and C, and B is bought and opens D, the frontier becomes D, C. A name without
// an item is skipped with all that lies behind it. A step reached from two bought parents would be
// offered twice, so the steps have to form a tree.
void StepMgr::FindCurrentSteps(const StepNames& parents, const RoomData& room) {
    for (const std::string& name : parents.names) {
        const Ref<StepObj> item = FindStepObj(name);
        if (!item)
            continue;
        // A record that a cloud copy has taken away counts as not bought.
        if (const StepData* record = room.steps.Find(name); record && record->isUnlock)
            FindCurrentSteps(item->selfStep->nextArr, room);
        else
            Offer(*item);
    }
}

Ref<StepObj> StepMgr::FindStepObj(std::string_view stepName) const {
    for (const Ref<StepObj>& item : steps) {
        if (item->selfStep->stepName == stepName)
            return item;
    }
    ReportProblem("can not Find StepObj {}", stepName);
    return nullptr;
}

void StepMgr::Offer(StepObj& item) {
    const auto button = Instantiate<OpenBuyButton>("Prefabs/Btn_OpenBuy", this);
    // The size is read before the push, so the index is the place that the step is about to get in
    // both lists.
    button->InitBuy(static_cast<int>(openBuys.size()), item);
    currentSteps.push_back(item);
    openBuys.push_back(button);
}

void StepMgr::SetOpenBuysActive(bool isActive) {
    for (const Ref<OpenBuyButton>& button : openBuys)
        SetActive(button, isActive);
    // With `touchEnable` off, a tap on an item opens no style bar while the decorate mode is on.
    for (const Ref<StepObj>& item : steps)
        item->touchEnable = isActive;
    lookStatus = !isActive;
}

// In the decorate mode the buy buttons are already hidden, so the restyle buttons are the ones to
// go.
void StepMgr::HideMainBtn() {
    if (lookStatus)
        return SetSelectBtnsActive(false);
    for (const Ref<OpenBuyButton>& button : openBuys)
        SetActive(button, false);
}

void StepMgr::ShowMainBtn() {
    if (lookStatus)
        return SetSelectBtnsActive(true);
    for (const Ref<OpenBuyButton>& button : openBuys)
        Utils::popScale(button);
}

void StepMgr::OnPointerClick(const PointerEvent&) {
    Raise(EventType::ON_STEPBTN_CANCEL);
}

void StepMgr::Restyle(StepObj& item) {
    if (!IsBusy())
        OpenStyleBar(item, {});
}

void StepMgr::OpenStyleBar(StepObj& item, Callback onPurchaseStyled) {
    m_styleBar = Instantiate<SelectPanel>("Prefabs/SelectPanel", MainPanel::Live());
    m_styleBar->Init(item, std::move(onPurchaseStyled));
    m_styleBar->InitPosition(item.GetNode().WorldPosition());
}

void StepMgr::OnBuyStep(const BuyData& buy) {
    StepObj& item = *currentSteps.at(buy.index);
    // The bought step stays in the frontier until SetProgressBar, and this index points at it, so
    // the lists must keep their order until then. Setting it also makes IsBusy true, which holds
    // off a restyle.
    m_purchase = {buy.index};
    // An unbought item is inactive, and the style bar needs it visible to preview on it.
    SetActive(&item, true);
    // The bar hangs on the main panel and not on the room, so the callback is tied to the room's
    // life.
    OpenStyleBar(item, WhileAlive([this] { ResetCurrentSteps(); }));
}

void StepMgr::ResetCurrentSteps() {
    // There is a purchase here, because Restyle passes the style bar an empty callback and
    // OnBuyStep sets `m_purchase` before it passes this one.
    m_purchase->isStyled = true;
    RefreshRings();
    Instantiate<ProgressBar>("Prefabs/TopBar_Progress", MainPanel::Live())->Next();
}

void StepMgr::RefreshRings() {
    for (const Ref<OpenBuyButton>& button : openBuys)
        button->SetEnoughCost();
}

void StepMgr::RewardGiftBox(int type) {
    Instantiate<GiftReward>("Prefabs/GiftReward", MainPanel::Live())->Init(type);
}

void StepMgr::SetProgressBar() {
    // The gift of a coin video raises the same event, with no purchase to end.
    if (m_purchase && !m_purchase->isStyled)
        return;
    // The purchase is taken out before the frontier moves, so a further SET_PROGRESS finds none
    // and just brings the buttons back.
    if (const std::optional<Purchase> purchase = std::exchange(m_purchase, std::nullopt))
        MoveFrontier(purchase->index);
    Raise(EventType::SHOW_MAIN_BTN);
}

void StepMgr::MoveFrontier(int boughtIndex) {
    // This refers into the step's component and not into the list, so it stays valid while Offer
    // makes `currentSteps` grow.
    const StepNames& opened = currentSteps[boughtIndex]->selfStep->nextArr;
    const auto oldCount = std::ssize(currentSteps);
    if (const RoomData* room = ShownRoomRecord())
        FindCurrentSteps(opened, *room);
    // The button has to go while the list still leads to it; its slot is overwritten or erased
    // below.
    openBuys[boughtIndex]->GetNode().Destroy();

    // The first step that the purchase opened takes the place of the bought one.
    auto leaving = static_cast<std::ptrdiff_t>(boughtIndex);
    // Say B is bought in the frontier A, B, C and opens D and E. The list is then A, B, C, D, E; D
    // is copied to place 1 and its old place 3 is erased, which leaves A, D, C, E. If B opens
    // nothing, place 1 itself is erased and A, C remain.
    if (std::ssize(currentSteps) > oldCount) {
        currentSteps[boughtIndex] = currentSteps[oldCount];
        openBuys[boughtIndex] = openBuys[oldCount];
        leaving = oldCount;
    }
    currentSteps.erase(currentSteps.begin() + leaving);
    openBuys.erase(openBuys.begin() + leaving);
    // Erasing moves the later buttons up, and OnBuyStep finds the step by its button's index, so
    // they are numbered afresh.
    for (int index = 0; const Ref<OpenBuyButton>& button : openBuys)
        button->index = index++;

    if (currentSteps.empty())
        Complete();
}

void StepMgr::Complete() {
    Log("通关");
    MainPanel::Live()->shieldPanel->SetActive(true);
    After(2, [this] { ShowAll(); });
}

void StepMgr::ShowAll() {
    MainPanel::Live()->HideAll();
    PlaySound("ui_room_complete");
    // The items fade in one after another, at 0, 0.3, 0.6 seconds and so on. After the loop
    // `delay` is the end of the last fade, so with 10 items the picture follows at 3 + 1 = 4
    // seconds.
    double delay = 0;
    for (const Ref<StepObj>& item : steps) {
        item->image->colour = kClear;
        Play(FadeTo(item, 1, kItemFadeSeconds).Delayed(delay));
        delay += kItemFadeSeconds;
    }
    After(delay + 1, [this] { NextRoom(); });
    VendorAnalyticsSdk::Event(
        "complete_room", {{"room", fmt::format("room_{}_{}", Progress().selectLevel, Progress().selectRoom)},
                          {"level", std::to_string(Globals().curLevel)}});
}

void StepMgr::NextRoom() {
    PlaySound("ui_screen");
    Run(Capturing(0, "Prefabs/Share"));
}

void StepMgr::CutScreenEvent() {
    PlaySound("ui_screen");
    Run(Capturing(0.6, "Prefabs/Share2"));
}

// The name is taken by value, because the routine still needs it after its caller has returned.
// The capture waits for the end of a frame to have the whole picture drawn, and the popup is made
// after it so as not to be in the picture.
Routine StepMgr::Capturing(double delay, std::string popup) {
    co_await Seconds(delay);
    co_await EndOfFrame();
    const Sprite screenshot = Utils::CaptureScreenshot();
    co_await EndOfFrame();
    Instantiate<ShareCapture>(popup, MainPanel::Live())->LoadSprite(screenshot);
}

}  // namespace hearthside

/*
 * Runs a daily claim from layout to payout. `OnStart` works out which day is due and whether it is
 * already taken. `Claim` records the day and what is owed for it, and `GetReward` and
 * `AddUpDailyGift` then pay that off between animations. Each step clears its own debt as it pays,
 * so `OnDestroy` settles just what is left and `CloseIfWanted` can tell when the layer may go.
 */
#include "popups/daily/DailyLayer.h"

#include "engine/animation/Tweens.h"
#include "framework/core/EventMgr.h"
#include "framework/core/Global.h"
#include "framework/save/SaveManager.h"
#include "framework/sound/AudioManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/Utils.h"
#include "popups/daily/DailyRewards.h"
#include "popups/reward/RewardLayer.h"
#include "popups/reward/Rewards.h"
#include "services/analytics/VendorAnalyticsSdk.h"

namespace hearthside {
namespace {

constexpr float kPanelScale = 0.94F;
constexpr int kVideoFactor = 2;

const Registration<DailyLayer> kRegistration("DailyLayer");

}  // namespace

void DailyLayer::Describe(Schema& schema) {
    schema.Field("btn_Claim", &DailyLayer::m_btnClaim);
    schema.Field("btn_Double", &DailyLayer::m_btnDouble);
    schema.Field("days", &DailyLayer::m_days);
    schema.Field("loadBar", &DailyLayer::m_loadBar);
    schema.Field("img_giftBoxes", &DailyLayer::m_imgGiftBoxes);
    schema.Field("giftBoxOpenSps", &DailyLayer::m_giftBoxOpenSps);
    schema.Handler("OnClaimClick", &DailyLayer::OnClaimClick);
    schema.Handler("OnVideoClick", &DailyLayer::OnVideoClick);
    schema.Handler("OnCloseEvent", &DailyLayer::OnCloseEvent);
}

void DailyLayer::OnStart() {
    Utils::popScale(Find("bg"), 0, kPanelScale * Utils::WideFactor());
    // `dailyNum` is the day claimed last. After a whole cycle 8 % 8 gives 0, and an unclaimed day
    // then moves on to day 1.
    m_curIndex = Single().dailyNum % DailyRewards::kCycleDays;
    m_totalNum = Single().dailyTotal % DailyRewards::kBarClaims;

    const int today = Globals().netDayOfYear;
    // A day number of 0 is treated like a day already claimed, so nothing can be claimed on it.
    const bool isGetReward = today == 0 || today == Single().dailyDay;
    if (isGetReward) {
        HideClaimButtons();
        Log("签过");
    } else {
        ++m_curIndex;
    }
    InitUi(isGetReward);
    PlaySound("ui_daily");
}

void DailyLayer::OnDestroy() {
    if (m_owedReward)
        GrantReward(*m_owedReward);
    // This has to come before the box is checked, because `CountClaim` may itself set
    // `m_giftIndex`.
    if (m_owesStep)
        CountClaim();
    if (m_giftIndex)
        GrantReward(DailyRewards::InBox(*m_giftIndex));
}

void DailyLayer::InitUi(bool isGetReward) {
    for (int day = 1; day < m_curIndex; ++day)
        m_days->AddTick(day);
    if (isGetReward)
        m_days->AddTick(m_curIndex);
    else
        m_days->WillRewarding(m_curIndex);
    m_loadBar->fill = BarFill();
}

void DailyLayer::HideClaimButtons() {
    m_btnClaim->SetActive(false);
    m_btnDouble->SetActive(false);
}

void DailyLayer::OnVideoClick() {
    VendorAnalyticsSdk::Event("daily_ad_click");
    PlayButtonSound();
    ShowVideo("double_reward");
}

void DailyLayer::VideoSuccess() {
    VendorAnalyticsSdk::Event("daily_ad_get");
    Claim(kVideoFactor);
}

void DailyLayer::Claim(int factor) {
    PlaySound("ui_daily_reward");
    Single().dailyDay = Globals().netDayOfYear;
    Single().dailyNum = m_curIndex;
    // The debts are noted before the delay, so a layer destroyed while it runs still pays them in
    // `OnDestroy`.
    m_owedReward = DailyRewards::OfDay(m_curIndex, factor);
    m_owesStep = true;
    HideClaimButtons();
    m_days->ClaimToday();
    After(0.6, [this] { GetReward(); });
}

void DailyLayer::GetReward() {
    Raise(EventType::DAILY_DOT_CHANGE);
    // The debt is emptied as the reward is handed over, so `OnDestroy` cannot grant it a second
    // time.
    RewardLayer::Open(GetNode().Parent(), *std::exchange(m_owedReward, std::nullopt),
                      WhileAlive([this] { Run(AddUpDailyGift()); }));
}

Routine DailyLayer::AddUpDailyGift() {
    // Runs before `CountClaim`, while the count is still the old one, so that a box reached by
    // this very claim stays shut until its own animation. On the 15th claim the count is still 14:
    // box 0 is drawn open, and box 1 waits.
    for (int box = 0; box < DailyRewards::BoxesPassed(m_totalNum); ++box)
        ShowBoxOpen(box);
    CountClaim();
    // Closes at this point if the player has already asked and no box is due; otherwise a box
    // holds the layer until the call at the end.
    CloseIfWanted();

    co_await Seconds(0.4);
    Play(FillTo(m_loadBar, BarFill(), 0.5));
    co_await Seconds(0.5);
    if (!m_giftIndex)
        co_return;

    PlaySound("ui_daily_open");
    ShowBoxOpen(*m_giftIndex);
    Instantiate("lizi/giftBox 1", m_imgGiftBoxes.at(*m_giftIndex));
    co_await Seconds(0.5);
    PlaySound("ui_purchase");
    RewardLayer::Open(GetNode().Parent(), DailyRewards::InBox(*std::exchange(m_giftIndex, std::nullopt)));
    CloseIfWanted();
}

// The 30th claim fills the bar and makes the last box due; the remainder taken in `OnStart` then
// begins the next bar at 0.
void DailyLayer::CountClaim() {
    m_owesStep = false;
    Single().dailyTotal = ++m_totalNum;
    m_giftIndex = DailyRewards::BoxAt(m_totalNum);
    RequestSave();
}

void DailyLayer::ShowBoxOpen(int box) {
    m_imgGiftBoxes.at(box)->SetSpriteAtOwnSize(m_giftBoxOpenSps.at(box));
}

float DailyLayer::BarFill() const {
    return static_cast<float>(m_totalNum) / DailyRewards::kBarClaims;
}

void DailyLayer::OnCloseEvent() {
    PlayButtonSound();
    m_wantsToClose = true;
    CloseIfWanted();
}

// `m_owedReward` needs no check of its own: `Claim` sets it together with `m_owesStep`, and it is
// paid out before the step is counted.
void DailyLayer::CloseIfWanted() {
    if (!m_wantsToClose || m_owesStep || m_giftIndex)
        return;
    UIManager::Instance().RemoveUIList(this);
    Close();
    Raise(EventType::ON_NEXT_UI);
}

}  // namespace hearthside

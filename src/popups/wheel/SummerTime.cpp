/*
 * Sells a spin, draws its sector and turns the wheel to match. `OnSpinEvent` takes the coins and
 * fixes `rewardNo` before anything moves; `OnSpinEnd` runs after the tween and hands the prize to
 * a `SpinReward` popup, whose closing action turns the wheel back. A tap on close or info during
 * the turn is kept in `m_waiting` and carried out by `OnSpinEnd`.
 */
#include "popups/wheel/SummerTime.h"

#include "engine/Application.h"
#include "engine/animation/Tweens.h"
#include "engine/scene/Schema.h"
#include "framework/core/EventMgr.h"
#include "framework/save/SaveManager.h"
#include "framework/sound/AudioManager.h"
#include "framework/ui/Utils.h"
#include "popups/ReturningPage.h"
#include "popups/wheel/SpinReward.h"
#include "popups/wheel/SummerInfo.h"
#include "services/analytics/VendorAnalyticsSdk.h"

namespace hearthside {
namespace {

constexpr std::string_view kInfoPage = "summer/Howdo";
// A full circle shared by the eight sectors, so the weights, the prizes and the drawn wheel must
// keep the same count and order.
constexpr float kSectorDegrees = 45;
/// Seven whole turns before the wheel comes to the middle of its sector.
constexpr float kFullTurns = 7 * 360;
constexpr double kSpinSeconds = 3.4;
constexpr double kSettle = 0.3;
constexpr float kPointerSwing = 15;
constexpr double kPointerSeconds = 4;
constexpr int kPointerSwingsPerSecond = 1;
constexpr double kResetDelay = 0.5;
constexpr double kResetSeconds = 0.5;

const Registration<SummerTime> kRegistration("SummerTime");

}  // namespace

void SummerTime::Describe(Schema& schema) {
    schema.Field("panObj", &SummerTime::m_panObj);
    schema.Field("jiantouObj", &SummerTime::m_jiantouObj);
    schema.Field("spinBtn", &SummerTime::m_spinBtn);
    schema.Field("summerNumText", &SummerTime::m_summerNumText);
    schema.Field("shanyishan", &SummerTime::m_shanyishan);
    schema.Handler("OnSpinEvent", &SummerTime::OnSpinEvent);
    schema.Handler("OnCloseEvent", &SummerTime::OnCloseEvent);
    schema.Handler("OnInfoEvent", &SummerTime::OnInfoEvent);
}

// The running sums are 10, 20, 40, 45, 60, 70, 90 and 100. A draw of 42 passes the first three and
// stops at 45, which is sector 3. A draw above the total would fall through to the last sector.
int SummerTime::SectorOf(int draw) {
    int sum = 0;
    for (int sector = 0; sector < std::ssize(kWeights); ++sector) {
        sum += kWeights[sector];
        if (sum >= draw)
            return sector;
    }
    return std::ssize(kWeights) - 1;
}

void SummerTime::OnStart() {
    Utils::popScale(GetNode().Find("bg"), 0.2, Utils::WideFactor());
    m_summerNumText->SetNumber(Wallet().festivalGold);
}

void SummerTime::OnSpinEvent() {
    if (m_isSpinning)
        return;
    // Too few coins: the info page takes the wheel's place and nothing is charged.
    if (Wallet().festivalGold < kSpinPrice) {
        PlayButtonSound();
        Instantiate(kInfoPage, GetNode().Parent());
        GetNode().Destroy();
        return;
    }
    // Sent before the price is taken, so it reports the balance that the player came with.
    VendorAnalyticsSdk::Event("spin_100", "num", Wallet().festivalGold);
    Wallet().festivalGold -= kSpinPrice;
    m_summerNumText->SetNumber(Wallet().festivalGold);
    Raise(EventType::ON_FESTIVAL_CHANGED);

    m_spinBtn->interactable = false;
    SetActive(m_spinBtn, false);
    m_isSpinning = true;

    rewardNo = SectorOf(App().rulesRandom.Int(0, 99));
    SetActive(m_shanyishan, true);
    PlaySound("spin");

    // Clockwise on screen, which is negative here, to the middle of the sector under the pointer.
    const float turn = kFullTurns + kSectorDegrees * static_cast<float>(rewardNo) + kSectorDegrees / 2;
    // Sector 3 gives 2520 + 135 + 22.5 = 2677.5 degrees. The turn is relative, so it ends on the
    // right sector only if the wheel starts at 0, where `ResetWheel` leaves it.
    Play(Sequence(RotateBy(m_panObj, -turn, kSpinSeconds).Eased(Ease::InOutCirc), Wait(kSettle)).Then([this] {
        OnSpinEnd();
    }));
    Play(Sequence(Wait(kSettle),
                  ShakeRotation(m_jiantouObj, kPointerSwing, kPointerSeconds, kPointerSwingsPerSecond)));
}

void SummerTime::OnSpinEnd() {
    m_isSpinning = false;
    SetActive(m_shanyishan, false);
    m_spinBtn->interactable = true;
    // The same place, without the whole turns, so that the reset goes back the short way.
    m_panObj->rotation = -(kSectorDegrees * static_cast<float>(rewardNo) + kSectorDegrees / 2);

    // What the player asked for while the wheel turned comes first, so that the prize shows above it.
    const Waiting waiting = std::exchange(m_waiting, Waiting::Nothing);
    // The exchange above has already cleared the request, so it can't carry over to the next spin.
    if (waiting == Waiting::Info)
        OpenInfo();
    OpenResult();
    // Closing comes last because `OpenResult` still needs this node's parent.
    if (waiting == Waiting::Close)
        GetNode().Destroy();
}

void SummerTime::OpenResult() {
    const Prize& prize = kPrizes[rewardNo];
    // The popup is a sibling of the wheel, so it outlives a wheel that closes at once. The reset
    // is then skipped, as its target is gone.
    Instantiate<SpinReward>("summer/SpinReward", GetNode().Parent())
        ->InitReward(prize.type, prize.num, WhileAlive([this] { ResetWheel(); }));
}

void SummerTime::ResetWheel() {
    Utils::popScale(m_spinBtn, kResetDelay);
    Play(RotateTo(m_panObj, 0, kResetSeconds));
}

void SummerTime::OnCloseEvent() {
    PlayButtonSound();
    // Only the latest request is kept: info followed by close ends in close.
    if (m_isSpinning)
        m_waiting = Waiting::Close;
    else
        GetNode().Destroy();
}

void SummerTime::OnInfoEvent() {
    PlayButtonSound();
    if (m_isSpinning)
        m_waiting = Waiting::Info;
    else
        OpenInfo();
}

void SummerTime::OpenInfo() {
    OpenInPlaceOf<SummerInfo>(GetNode(), kInfoPage);
}

}  // namespace hearthside

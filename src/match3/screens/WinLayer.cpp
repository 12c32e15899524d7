/*
 * Books the rewards of a won level and shows them before going back to the main scene. SetCoinNum
 * pays the gold and raises the level, and belongs before OnStart, which works with the raised
 * number. A tap or a finished video then goes through OnJumpScene, which flies the coins, hides
 * the panel's parts and changes the scene. The wallet changes ahead of the animations, which only
 * let the shown numbers catch up.
 */
#include "match3/screens/WinLayer.h"

#include "engine/Application.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Particles.h"
#include "engine/animation/Tweens.h"
#include "engine/scene/Schema.h"
#include "engine/widgets/Button.h"
#include "framework/core/Global.h"
#include "framework/overlays/Loading.h"
#include "framework/save/SaveManager.h"
#include "framework/sound/AudioManager.h"
#include "framework/ui/Utils.h"
#include "match3/screens/Counters.h"
#include "services/analytics/SocialEvents.h"
#include "services/analytics/TalloSdk.h"
#include "services/analytics/VendorAnalyticsSdk.h"
#include "services/cloud/RemoteConfigData.h"

namespace hearthside {
namespace {

const Registration<WinLayer> kRegistration("WinLayer");

constexpr int kFirstAttemptPassExp = 3;
constexpr int kVideoDiamonds = 15;
/// Compared with the level that follows the one won.
constexpr int kLastLevelWithoutVideo = 4;
constexpr int kFlyingCoins = 10;
/// Only for show: the last coin puts up the true total.
constexpr int kGoldPerCoin = 45;
constexpr float kSignDrop = 142.5F;

/// Lets a sign down from the top of the screen.
void LowerSign(const Ref<Node>& sign) {
    sign->SetActive(true);
    sign->Play(SlideYTo(sign, -kSignDrop, 0.3).Eased(Ease::InSine).Delayed(0.4));
}

}  // namespace

void WinLayer::Describe(Schema& schema) {
    schema.Field("WinCoin", &WinLayer::m_winCoin);
    schema.Field("videoBtn", &WinLayer::m_videoBtn);
    schema.Field("text_Coin", &WinLayer::m_textCoin);
    schema.Field("text_Diamond", &WinLayer::m_textDiamond);
    schema.Field("text_GetCoin", &WinLayer::m_textGetCoin);
    schema.Field("text_milk", &WinLayer::m_textMilk);
    schema.Field("videoTipSp", &WinLayer::m_videoTipSp);
    schema.Handler("OnVideoClick", &WinLayer::OnVideoClick);
}

void WinLayer::SetCoinNum(int num) {
    // Keeps the balance from before the payment, so that the label can count up from it in
    // FlyCoins.
    m_preCoin = Wallet().gold;
    m_textCoin->SetNumber(m_preCoin);
    m_textDiamond->SetNumber(Wallet().diamond);
    m_textGetCoin->SetNumber(num);

    Globals().playNext = true;
    // The increment comes first, so the global and the wallet agree: winning level 11 leaves 12 in
    // both.
    Wallet().gameLevel = ++Globals().curLevel;
    Wallet().gold += num;
    if (Single().winStreakOpen)
        ++Single().winCount;
    if (Globals().OpenPassSwitch)
        Single().passExp += std::max(kFirstAttemptPassExp - Single().passPlayCount, 1);
    RequestSave();
}

void WinLayer::SetBearNum(int num) {
    m_bearNum = num;
    LowerSign(Find("bear"));
    GetNode().Get<Text>("bear/Text")->SetNumber(num);
    // With festival coins on the sign, the video pays them out as well in VideoSuccess, so its
    // button gets another picture.
    m_videoBtn->Child(1)->Get<Image>()->SetSpriteAtOwnSize(m_videoTipSp);
}

void WinLayer::OnStart() {
    ShowPrize();
    // The whole panel acts as the button. It is connected only after a second, so an early tap
    // cannot skip the prize.
    After(1, [this] { GetNode().Get<Button>()->clicked.Connect(this, [this] { OnJumpScene(); }); });
    VendorAnalyticsSdk::FinishLevel(Globals().curLevel);
    SocialEvents::LogAchieveLevelEvent(Globals().curLevel);
    // Noted before HideButtons moves the bar, because VideoSuccess needs the position after that
    // has begun.
    m_diamondPos = Find("DiamondBar")->WorldPosition();
    if (Globals().OpenMiniActive)
        AddMilk();
    // Clears the count that StartLayer raises on entering a level.
    Wallet().this_level_lose_num = 0;
    RequestSave();
}

void WinLayer::ShowPrize() {
    const float fit = Utils::WideFactor();
    Utils::FitWide({m_winCoin, m_textGetCoin});
    Utils::popScale(Find("goodjob"), 0.1, fit);
    Utils::popScale(Find("tap"), 0.8, fit);
    Utils::popScale(m_videoBtn, 0.6, fit);

    const Ref<Node> girl = Find("girl");
    girl->scale *= fit;
    girl->SetActive(RemoteConfigData::Instance().win_role_show);
    Play(SlideXTo(girl, 250, 0.3));

    const Ref<ClipPlayer> pile = m_winCoin->Get<ClipPlayer>();
    pile->PlayClip("coin");
    After(0.2, [pile] { pile->QueueClip("coinIdle", true); });

    if (Globals().curLevel <= kLastLevelWithoutVideo) {
        m_videoBtn->SetActive(false);
        Find("goodjob")->anchoredPosition.y = 175;
        m_winCoin->anchoredPosition.y = 7;
        m_textGetCoin->GetNode().anchoredPosition.y = -105;
    }
}

void WinLayer::AddMilk() {
    const Ref<Node> counter = Find("milknum");
    counter->SetActive(true);
    // The increment comes after the read: with 4 in the wallet the label shows 4 while the wallet
    // already holds 5. The label catches up when the plus-one lands.
    m_textMilk->SetNumber(Wallet().minigardenMilk++);
    LowerSign(Find("minigarden"));

    const Ref<Node> plusOne = counter->Find("milkplus1");
    // The wait of 0.7 seconds matches LowerSign, with its delay of 0.4 and drop of 0.3.
    Play(Sequence(Wait(0.7), Call([plusOne] { plusOne->SetActive(true); }),
                  MoveToWorld(plusOne, counter->WorldPosition(), 0.5))
             .Then([this, counter, plusOne] {
                 Instantiate("lizi/sockets", counter)->DestroyAfter(1);
                 m_textMilk->SetNumber(Wallet().minigardenMilk);
                 plusOne->SetActive(false);
             }));
}

void WinLayer::OnJumpScene() {
    // Taps and the video both arrive here, and only the first starts the coins and the scene
    // change.
    if (std::exchange(m_isTouch, true))
        return;
    // Goes before HideButtons, so the coins' target is read before the gold bar starts to move.
    FlyCoins();
    HideButtons();
    // The last coin starts after 0.9 seconds and flies for 0.8, so it lands at 1.7, before the
    // scene changes.
    After(2, [] { GoToScene("Main"); });
}

void WinLayer::FlyCoins() {
    PlaySound("ui_win_coin");
    const Vec2 start = GetNode().WorldPosition();
    const Vec2 end = Find("GoldBar")->WorldPosition();
    const Curve way{start + Vec2{-2, 2} * kWorldUnit, end + Vec2{-4, 4} * kWorldUnit, end};
    for (int i = 0; i < kFlyingCoins; ++i) {
        const Ref<Node> coin = Instantiate("m3game/effect/effects/coinAni", this);
        Play(
            FollowInWorld(coin, way, 0.8).Delayed(i * 0.1).Then([this, coin, isLast = i + 1 == kFlyingCoins] {
                // From a balance of 1000 the first nine coins show 1045 up to 1405, whatever was
                // won, and the tenth reads the wallet.
                m_preCoin = isLast ? Wallet().gold : m_preCoin + kGoldPerCoin;
                m_textCoin->SetNumber(m_preCoin);
                coin->Destroy();
            }));
    }
}

void WinLayer::HideButtons() {
    for (const NodeRef& part :
         std::initializer_list<NodeRef>{m_winCoin, Find("goodjob"), Find("tap"), m_videoBtn, m_textGetCoin})
        Utils::hideScale(part);
    Play(SlideXTo(Find("girl"), -200, 0.3));
    Find("milknum")->SetActive(false);
    LowerCounter(Find("GoldBar"), 0.3);
    LowerCounter(Find("DiamondBar"), 0.3);
    // The backdrop hangs under the canvas and not under this panel, and may be absent.
    if (const Ref<Node> backdrop = Canvas().Find("GoodJob")) {
        for (const Ref<Particles>& emitter : backdrop->GetAll<Particles>())
            emitter->StopLooping(0.5F);
    }
    // After a video the sign stays down, since more festival coins fly to its label.
    if (Globals().OpenFestivalActive && !m_isWatchVideo)
        Play(SlideYTo(Find("bear"), kSignDrop, 0.3).Eased(Ease::OutSine));
}

void WinLayer::OnVideoClick() {
    ShowVideo("passlv_getmoney");
    VendorAnalyticsSdk::Event("win_ad_click");
}

void WinLayer::VideoSuccess() {
    // Set before OnJumpScene, because HideButtons tests it to decide whether the sign leaves.
    m_isWatchVideo = true;
    OnJumpScene();
    VendorAnalyticsSdk::Event("win_ad_get");
    m_videoBtn->SetActive(false);

    Wallet().diamond += kVideoDiamonds;
    TalloSdk::Instance().SetMoneyEvent("pass_reward_ads", false);
    FlyToCounter(RewardCode::Diamond, this, m_videoBtn->WorldPosition(), m_diamondPos,
                 [this] { m_textDiamond->SetNumber(Wallet().diamond); });

    if (Globals().OpenFestivalActive && m_bearNum > 0) {
        // Adds the same amount once more, and the label ends at double: 7 becomes 14.
        SaveManager::Instance().AddFestivalCoin(m_bearNum, Progress().festivalIndex);
        const Ref<Text> label = GetNode().Get<Text>("bear/Text");
        FlyToCounter(RewardCode::FestivalCoin, this, m_videoBtn->WorldPosition(),
                     label->GetNode().WorldPosition(), [this, label] { label->SetNumber(m_bearNum * 2); });
    }
    // One request after both credits covers the diamonds and the festival coins, without waiting
    // for the flights to land.
    RequestSave();
}

}  // namespace hearthside

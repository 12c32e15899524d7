/*
 * Decides what opens when the home screen starts, from flags in `Globals()` and records in the
 * save. `OnStart` offers the daily calendar at once and leaves the offers of a win to `AfterWin`,
 * which runs a little later. Popups that may coincide go through `OpenQueued` to the `UIManager`
 * list, so the order of the calls is the order in which they are queued.
 */
#include "home/bars/LeftBar.h"

#include "engine/Application.h"
#include "engine/animation/Tweens.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Schema.h"
#include "framework/core/EventMgr.h"
#include "framework/core/Global.h"
#include "framework/language/LanguageMgr.h"
#include "framework/save/SaveManager.h"
#include "framework/sound/AudioManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/Utils.h"
#include "home/MainPanel.h"
#include "home/bars/MainBar.h"
#include "home/bars/RightBar.h"

namespace hearthside {
namespace {

const Registration<LeftBar> kRegistration("LeftBar");

/// How long after the home screen starts the offers of a won level open.
constexpr double kAfterWinDelay = 0.58;
/// The daily calendar is offered above this level.
constexpr int kLastLevelWithoutDaily = 10;

struct TimedOffer {
    PackId pack;
    int seconds;
};

/// The offer that falls on a level. From level 30 the packs come round in a cycle of even steps, the warm
/// pack last. Buying the warm pack once, or the lucky pack twice, shortens the cycle by a step, so that
/// the warm pack no longer comes round; with both, the lucky pack's step goes too.
std::optional<TimedOffer> TimedOfferAt(int level, int warmBought, int luckyBought) {
    constexpr std::array kCycle{PackId::Value, PackId::Merry, PackId::Epic, PackId::Lucky, PackId::Warm};
    constexpr int kHourLong = 3600;
    if (level == 10)
        return TimedOffer{PackId::Warm, 900};
    if (level == 20)
        return TimedOffer{PackId::Merry, 1800};
    if (level < 30)
        return std::nullopt;
    const bool isEarly = level < 100;
    const int step = isEarly ? 8 : 4;
    // At level 46 with nothing bought, the step is 8, the period 40 and the slot 16, which gives
    // entry 2, the epic pack. Level 47 has slot 17, no multiple of 8, and gets no offer. Since the
    // slot stays below the period, the entry is at most 4 and never leaves the array.
    const int period = (warmBought < 1 ? step : 0) + (luckyBought < 2 ? 4 : 3) * step;
    const int slot = (level - (isEarly ? 30 : 100)) % period;
    if (slot % step != 0)
        return std::nullopt;
    return TimedOffer{kCycle[slot / step], kHourLong};
}

}  // namespace

void LeftBar::Describe(Schema& schema) {
    schema.Field("packBtn", &LeftBar::packBtn);
    schema.Field("streakBtn", &LeftBar::streakBtn);
    schema.Field("startIcon", &LeftBar::startIcon);
    schema.Field("momoBtn", &LeftBar::momoBtn);
    schema.Field("babyBtn", &LeftBar::babyBtn);
    schema.Field("babyRoomBtn", &LeftBar::babyRoomBtn);
    schema.Field("miniBtn", &LeftBar::miniBtn);
    schema.Field("dailyBtn", &LeftBar::dailyBtn);
}

void LeftBar::OnStart() {
    if (Globals().playNext) {
        SetActive(startIcon, false);
        Play(Sequence(Wait(kAfterWinDelay), Call([this] { AfterWin(); })));
    }
    // The flag is cleared as it is read, so one return from a level offers the calendar once.
    if (std::exchange(Globals().backToMain, false))
        ShowDaily();
    InitFestivalBtn();
    // The day may still be unknown here. `MainBar::OnServerTime` then shows the button when the
    // answer arrives, which is why the click is connected in either case.
    if (Globals().curLevel > kLastLevelWithoutDaily && Globals().netDayOfYear != 0)
        SetActive(dailyBtn, true);
    dailyBtn->clicked.Connect(this, [this] { OnShowDaily(); });
}

// The pack goes first so that it is queued ahead of the streak popup. The gold-reserve flag is
// read only if the streak showed nothing; otherwise it stays set and the offer waits for a later
// win.
void LeftBar::AfterWin() {
    ShowPack();
    const bool shown = showWinStreak();
    Globals().playNext = false;
    if (!shown && std::exchange(Globals().popSaveBoxLayer, false))
        Instantiate("GoldReserve/ReserveLayer", GetNode().Parent());
}

void LeftBar::OpenQueued(std::string_view path) {
    if (const Ref<Node> popup = Instantiate(path, GetNode().Parent()))
        UIManager::Instance().AddUIList(popup);
}

// A day of 0 means that no server date has arrived yet, and then the calendar is not offered.
void LeftBar::ShowDaily() {
    const int today = Globals().netDayOfYear;
    if (Globals().curLevel > kLastLevelWithoutDaily && today != 0 && today != Single().dailyDay)
        OpenQueued("Prefabs/DailyLayer");
}

void LeftBar::OnShowDaily() {
    OpenQueued("Prefabs/DailyLayer");
}

void LeftBar::ShowPack() {
    const SingleData& single = Single();
    const auto offer = TimedOfferAt(Globals().curLevel, single.warnParkBuyCount, single.luckyParkBuyCount);
    if (!offer)
        return;
    // The length must be set before the calls below, which go on to `packBtn->Init()` in
    // `OpenTimedPack`.
    packBtn->SetCountTime(offer->seconds);
    switch (offer->pack) {
    case PackId::Warm: return ShowWarmPack();
    case PackId::Merry: return ShowMerryPack();
    case PackId::Value: return ShowValuePack();
    case PackId::Epic: return ShowEpicPack();
    case PackId::Lucky: return ShowLuckyPack();
    }
}

void LeftBar::OpenTimedPack(PackId pack) {
    PlaySound("showpack");
    // There is a single start time and a single pack id in the save, so a new offer overwrites the
    // one before it.
    Single().packTime = Now().Seconds();
    Single().packId = static_cast<int>(pack);
    RequestSave();
    SetActive(packBtn, true);
    packBtn->Init();
    OpenQueued(PackTemplate(pack));
}

// The first win above the threshold opens the streak at a count of 0 and queues its popup. Later
// wins show the tip while the count is at most 2. Above that only a part of the Play button pops,
// which counts as nothing shown, so the gold-reserve offer may still open.
bool LeftBar::showWinStreak() {
    if (Globals().curLevel <= Global::OpenStreakLv)
        return false;
    SingleData& single = Single();
    if (!single.winStreakOpen) {
        PlaySound("showpack");
        single.winStreakOpen = true;
        single.winCount = 0;
        RequestSave();
        SetActive(streakBtn, true);
        PlayButtonSound();
        OpenQueued("Prefabs/Liansheng");
        return true;
    }
    if (single.winCount > 2) {
        if (const Ref<MainPanel> home = MainPanel::Live())
            Utils::popScale(home->btn_Play->Find("wazi"));
        return false;
    }
    PlaySound("ui_streak_reward");
    const Ref<Node> effect = Instantiate("lizi/sockets", GetNode().Parent());
    const Ref<Node> tip = Instantiate("Prefabs/LianshengTip", GetNode().Parent());
    // The tip stays for 2 seconds and shrinks in 0.2. Then the streak's icon pops and both nodes
    // are removed, each only if it still exists.
    Play(Sequence(Wait(2), ScaleTo(tip, 0, 0.2), Call([this, effect, tip] {
                      Utils::popScale(startIcon);
                      for (const Ref<Node>& node : {effect, tip}) {
                          if (node)
                              node->Destroy();
                      }
                  })));
    return true;
}

}  // namespace hearthside

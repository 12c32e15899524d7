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
#include "popups/holiday/HappyChildrenDay.h"

namespace hearthside {
namespace {

const Registration<LeftBar> kRegistration("LeftBar");

/// How long after the home screen starts the offers of a won level open.
constexpr double kAfterWinDelay = 0.58;
/// The daily calendar is offered above this level, and so are the holiday event's.
constexpr int kLastLevelWithoutDaily = 10;
constexpr int kLastLevelWithoutHoliday = 20;

/// The running event's holiday room, and the festival coins that its steps cost in all.
constexpr int kHolidayRoom = 2;
constexpr int kHolidayRoomPrice = 5740;
constexpr double kFirstVisitDelay = 0.6;
/// Where the hand points, from the holiday room's button.
constexpr Vec2 kGuideHandOffset{10, -20};

struct TimedOffer {
    PackId pack;
    int seconds;
};

/// The offer that falls on a level. From level 30 the packs come round in a cycle of even steps; the
/// warm pack drops out of it once bought, and the lucky pack's slot stays empty after two purchases.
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
    const int period = (warmBought < 1 ? step : 0) + (luckyBought < 2 ? 4 : 3) * step;
    const int slot = (level - (isEarly ? 30 : 100)) % period;
    if (slot % step != 0)
        return std::nullopt;
    return TimedOffer{kCycle[slot / step], kHourLong};
}

/// The first and the last day of the holiday event, from the settings; nothing when they are unset.
std::optional<std::pair<DateTime, DateTime>> HolidayWindow() {
    const auto start = DateTime::Parse(App().Config().Setting("holidayStart"));
    const auto end = DateTime::Parse(App().Config().Setting("holidayEnd"));
    if (!start || !end) {
        Log("holiday window is not set");
        return std::nullopt;
    }
    return std::pair{*start, *end};
}

int DaysFrom(DateTime date) {
    const std::chrono::year_month_day day = date.Date();
    return Utils::ContinueTime(Now(), static_cast<int>(day.year()), static_cast<unsigned>(day.month()),
                               static_cast<unsigned>(day.day()));
}

}  // namespace

void LeftBar::Describe(Schema& schema) {
    schema.Field("packBtn", &LeftBar::packBtn);
    schema.Field("streakBtn", &LeftBar::streakBtn);
    schema.Field("startWazi", &LeftBar::startWazi);
    schema.Field("momoBtn", &LeftBar::momoBtn);
    schema.Field("babyBtn", &LeftBar::babyBtn);
    schema.Field("babyRoomBtn", &LeftBar::babyRoomBtn);
    schema.Field("dailyBtn", &LeftBar::dailyBtn);
}

void LeftBar::OnStart() {
    if (Globals().playNext) {
        SetActive(startWazi, false);
        Play(Sequence(Wait(kAfterWinDelay), Call([this] { AfterWin(); })));
    }
    if (std::exchange(Globals().backToMain, false))
        ShowDaily();
    InitFestivalBtn();
    if (Globals().curLevel > kLastLevelWithoutDaily && Globals().netDayOfYear != 0)
        SetActive(dailyBtn, true);
    dailyBtn->clicked.Connect(this, [this] { OnShowDaily(); });
}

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
    if (const auto offer =
            TimedOfferAt(Globals().curLevel, single.warnParkBuyCount, single.luckyParkBuyCount))
        OpenTimedPack(offer->pack, offer->seconds);
}

void LeftBar::OpenTimedPack(PackId pack, int seconds) {
    // A new offer replaces one that still runs.
    packBtn->SetCountTime(seconds);
    PlaySound("showpack");
    Single().packTime = Now().Seconds();
    Single().packId = static_cast<int>(pack);
    RequestSave();
    SetActive(packBtn, true);
    packBtn->Init();
    OpenQueued(PackTemplate(pack));
}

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
    Play(Sequence(Wait(2), ScaleTo(tip, 0, 0.2), Call([this, effect, tip] {
                      Utils::popScale(startWazi);
                      for (const Ref<Node>& node : {effect, tip}) {
                          if (node)
                              node->Destroy();
                      }
                  })));
    return true;
}

void LeftBar::InitFestivalBtn() {
    momoBtn->clicked.Connect(this, [this] { OnMomoClickEvent(); });
    babyBtn->clicked.Connect(this, [this] { OnBabyClickEvent(); });

    const auto window = HolidayWindow();
    const int startDay = window ? DaysFrom(window->first) : -1;
    const int endDay = window ? DaysFrom(window->second) : 1;
    Log("startDay {}", startDay);
    Log("endDay {}", endDay);

    const Ref<MainPanel> home = MainPanel::Live();
    GameProgress& progress = Progress();
    if (Globals().curLevel <= kLastLevelWithoutHoliday || startDay < 0 || endDay > 0) {
        for (const NodeRef& button : {NodeRef(momoBtn), NodeRef(babyBtn), NodeRef(babyRoomBtn)})
            SetActive(button, false);
        SetFestivalActive(false);
        if (home) {
            SetActive(home->mainBar->btn_Festival, false);
            SetActive(home->mainBar->btn_GiftBar, false);
        }
        progress.festivalIndex = GameProgress::kNoFestival;
        return;
    }

    Wallet().festivalGold = 0;
    progress.festivalIndex = kHolidayRoom;
    // A holiday room that is shown or on its way keeps its number, or two rooms' records would mix.
    if (!Globals().isFestivalRoom)
        progress.festivalRoom = kHolidayRoom;
    Raise(EventType::ON_FESTIVAL_CHANGED);
    if (home)
        SetActive(home->mainBar->btn_GiftBar, true);
    SetActive(babyBtn, true);
    SetActive(babyRoomBtn, true);
    const std::string daysLeft = fmt::format("{} Days", -endDay);
    for (const Ref<Button>& button : {momoBtn, babyBtn})
        button->GetNode().Get<Text>("Text")->SetText(daysLeft);
    if (home && home->mainBar->btn_Festival) {
        if (const auto labels = home->mainBar->btn_Festival->GetNode().GetAll<Text>(); !labels.empty())
            labels.front()->SetText(daysLeft);
    }

    const bool hasRoomForCoins =
        Prefs().GetInt("christ_Max_count", kHolidayRoomPrice) >= SaveManager::Instance().GetFestivalCoin();
    SetFestivalActive(hasRoomForCoins);
    if (hasRoomForCoins && !std::exchange(Globals().firstEnterMain, true))
        Play(Sequence(Wait(kFirstVisitDelay), Call([this] { FirstVisit(); })));

    if (Single().openSummerTime <= 2) {
        Single().openSummerTime = 3;
        Wallet().festivalGold = 0;
        RequestSave();
    }
    if (Prefs().Has("buy_festival_room2"))
        HideBabyButton();
}

void LeftBar::SetFestivalActive(bool isActive) {
    Globals().OpenFestivalActive = isActive;
    if (const Ref<MainPanel> home = MainPanel::Live()) {
        SetActive(home->btn_Play->Find("bear"), isActive);
        SetActive(home->rightBar->btn_hallowVideo, isActive);
    }
}

void LeftBar::FirstVisit() {
    if (Prefs().Has("christ_guide"))
        return OnBabyClickEvent();
    Prefs().Set("christ_guide", 1);
    Prefs().Set("christ_Max_count", kHolidayRoomPrice);
    ShowGuideBabyRoom();
}

void LeftBar::ShowGuideBabyRoom() {
    PlaySound("showpack");
    const auto popup = Instantiate<HappyChildrenDay>("FestivalRoom/prefab/HolidayRoom", GetNode().Parent());
    if (!popup)
        return;
    popup->callBack = [this] { ShowGuideBabyBtn(); };
    UIManager::Instance().AddUIList(popup);
}

void LeftBar::ShowGuideBabyBtn() {
    m_gradeTip = Guide::Open(GetNode().Parent());
    if (!m_gradeTip || !babyRoomBtn)
        return;
    m_gradeTip->SetTxt(Translate("child_guide1"));
    m_gradeTip->Show(false, true);
    babyRoomBtn->SetParent(m_gradeTip->GetNode());
    m_gradeTip->SetHandClick(babyRoomBtn->LocalPosition() + kGuideHandOffset);
    if (const Ref<Button> button = babyRoomBtn->Get<Button>())
        button->clicked.Connect(this, [this] { OnBabyRoomBtnClick(); });
}

void LeftBar::OnBabyRoomBtnClick() {
    if (const Ref<Button> button = babyRoomBtn->Get<Button>())
        button->clicked.Disconnect(this);
    if (!m_gradeTip)
        return;
    m_gradeTip->GetNode().SetActive(false);
    if (const Ref<MainPanel> home = MainPanel::Live())
        babyRoomBtn->SetParent(*home->topBtnBar);
    After(1, [this] { ShowGuideBabyRoom2(); });
}

void LeftBar::ShowGuideBabyRoom2() {
    PlayButtonSound();
    if (const auto popup =
            Instantiate<HappyChildrenDay>("FestivalRoom/prefab2/RoomGuide", GetNode().Parent()))
        popup->callBack = [this] { ShowGuideBabyRoom3(); };
}

void LeftBar::ShowGuideBabyRoom3() {
    const Ref<MainPanel> home = MainPanel::Live();
    if (!home || !home->mainBar->btn_GiftBar)
        return;
    home->mainBar->btn_GiftBar->interactable = true;
    home->mainBar->btn_GiftBar->GetNode().SetParent(home->mainBar->GetNode());
}

void LeftBar::OnMomoClickEvent() {
    PlayButtonSound();
    OpenQueued("FestivalRoom/prefab/libao2");
}

void LeftBar::OnBabyClickEvent() {
    PlaySound("showpack");
    Instantiate("FestivalRoom/prefab2/libao2", GetNode().Parent());
}

}  // namespace hearthside

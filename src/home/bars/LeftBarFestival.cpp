// The side bar's part in the holiday event: its buttons, the event's window and the guide into its room.

#include "engine/Application.h"
#include "engine/animation/Tweens.h"
#include "engine/resources/Resources.h"
#include "framework/core/EventMgr.h"
#include "framework/core/Global.h"
#include "framework/language/LanguageMgr.h"
#include "framework/save/SaveManager.h"
#include "framework/sound/AudioManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/Utils.h"
#include "home/MainPanel.h"
#include "home/bars/LeftBar.h"
#include "home/bars/MainBar.h"
#include "home/bars/RightBar.h"
#include "popups/holiday/HappyChildrenDay.h"

namespace hearthside {
namespace {

/// The holiday event's buttons show above this level.
constexpr int kLastLevelWithoutHoliday = 20;
/// The running event's holiday room, and the festival coins that its steps cost in all.
constexpr int kHolidayRoom = 2;
constexpr int kHolidayRoomPrice = 5740;
constexpr double kFirstVisitDelay = 0.6;
/// Where the hand points, from the holiday room's button.
constexpr Vec2 kGuideHandOffset{10, -20};

/// The first and the last day of the holiday event, from the settings; nothing when they are unset.
std::optional<std::pair<DateTime, DateTime>> HolidayWindow() {
    // Both settings must parse. One missing or unreadable date leaves the event without a window,
    // which `InitFestivalBtn` treats as closed.
    const auto start = DateTime::Parse(App().Config().Setting("holidayStart"));
    const auto end = DateTime::Parse(App().Config().Setting("holidayEnd"));
    if (!start || !end) {
        Log("holiday window is not set");
        return std::nullopt;
    }
    return std::pair{*start, *end};
}

// Counts the days from `date` to now: negative while the date lies ahead, 0 on the day itself and
// positive once it has passed.
int DaysFrom(DateTime date) {
    const std::chrono::year_month_day day = date.Date();
    return Utils::ContinueTime(Now(), static_cast<int>(day.year()), static_cast<unsigned>(day.month()),
                               static_cast<unsigned>(day.day()));
}

}  // namespace

// Opens or closes the whole event for this visit to the home screen. The clicks are connected
// first in both cases; a closed event merely hides the buttons. `SetFestivalActive` is a separate
// switch, for collecting coins, and can be off while the event's buttons show.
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
    // Raised after the index and the room are set, so that the main bar's handler works with the
    // new values.
    Raise(EventType::ON_FESTIVAL_CHANGED);
    if (home)
        SetActive(home->mainBar->btn_GiftBar, true);
    SetActive(babyBtn, true);
    SetActive(babyRoomBtn, true);
    const std::string daysLeft = Translate("days_left", std::to_string(-endDay));
    for (const Ref<Button>& button : {momoBtn, babyBtn}) {
        if (const Ref<Node> label = button->GetNode().FindBelow("Text"))
            label->Get<Text>()->SetText(daysLeft);
    }
    if (home && home->mainBar->btn_Festival) {
        if (const auto labels = home->mainBar->btn_Festival->GetNode().GetAll<Text>(); !labels.empty())
            labels.front()->SetText(daysLeft);
    }

    // The cap is on the running event's room, whichever holiday room is on screen. A room with nothing
    // left to buy takes no more coins, though it holds none.
    const RoomData* running = SaveManager::Instance().FindFestivalRoom(kHolidayRoom);
    const int stillToSpend = Prefs().GetInt("christ_Max_count", kHolidayRoomPrice);
    // A room without a record counts as holding no coins. With 300 still to spend, a room that
    // holds 300 remains active and one that holds 400 does not. With 0 to spend and 0 held the
    // second comparison alone would pass, hence the first.
    const bool hasRoomForCoins = stillToSpend > 0 && stillToSpend >= (running ? running->festivalGold : 0);
    SetFestivalActive(hasRoomForCoins);
    // The flag is exchanged only when coins can still be collected, because `&&` stops before it
    // otherwise. An inactive event thus does not use up the first visit.
    if (hasRoomForCoins && !std::exchange(Globals().firstEnterMain, true))
        Play(Sequence(Wait(kFirstVisitDelay), Call([this] { FirstVisit(); })));

    // Runs once for a save: the value 3 written here fails the test from then on.
    if (Single().openSummerTime <= 2) {
        Single().openSummerTime = 3;
        Wallet().festivalGold = 0;
        RequestSave();
    }
    // Must come after the buttons are shown above, or the bought offer's button would appear
    // again.
    if (Prefs().Has("buy_festival_room2"))
        HideBabyButton();
}

// The global flag is set even when no home screen is up; only the two nodes that mirror it need
// one.
void LeftBar::SetFestivalActive(bool isActive) {
    Globals().OpenFestivalActive = isActive;
    if (const Ref<MainPanel> home = MainPanel::Live()) {
        SetActive(home->btn_Play->Find("bear"), isActive);
        SetActive(home->rightBar->btn_hallowVideo, isActive);
    }
}

// The guide plays once, and later first visits open the offer instead. The mark is stored before
// the guide begins, so a guide that is broken off does not start again. The amount still to spend
// starts at the room's full price.
void LeftBar::FirstVisit() {
    if (Prefs().Has("christ_guide"))
        return OnBabyClickEvent();
    Prefs().Set("christ_guide", 1);
    Prefs().Set("christ_Max_count", kHolidayRoomPrice);
    ShowGuideBabyRoom();
}

// First link of the guide. Each step hands the next one on as a callback: this popup, the hand on
// the room's button, a second popup, and the gift bar's return. If the popup cannot be created,
// the chain ends here.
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
    // The button moves into the guide's node before its local position is read, because the hand
    // is placed in that node's space.
    babyRoomBtn->SetParent(m_gradeTip->GetNode());
    m_gradeTip->SetHandClick(babyRoomBtn->LocalPosition() + kGuideHandOffset);
    if (const Ref<Button> button = babyRoomBtn->Get<Button>())
        button->clicked.Connect(this, [this] { OnBabyRoomBtnClick(); });
}

// Disconnecting first makes this step run once, however often the button is pressed afterwards.
void LeftBar::OnBabyRoomBtnClick() {
    if (const Ref<Button> button = babyRoomBtn->Get<Button>())
        button->clicked.Disconnect(this);
    if (!m_gradeTip)
        return;
    m_gradeTip->GetNode().SetActive(false);
    // The button is still a child of the guide's node, which has just been switched off. It has to
    // move back to the top bar or it would stay hidden along with it.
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

// Ends the guide by putting the gift bar back under the main bar and letting it answer touches.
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

// Opens directly instead of through the queue, unlike the other offer button. `FirstVisit` calls
// it too, without a click.
void LeftBar::OnBabyClickEvent() {
    PlaySound("showpack");
    Instantiate("FestivalRoom/prefab2/libao2", GetNode().Parent());
}

}  // namespace hearthside

// The top bar's part in the holiday event: the coin counter, the way into the holiday room and back.

#include "engine/Application.h"
#include "engine/animation/Tweens.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Schema.h"
#include "framework/core/EventMgr.h"
#include "framework/core/Global.h"
#include "framework/language/LanguageMgr.h"
#include "framework/save/SaveManager.h"
#include "framework/sound/AudioManager.h"
#include "framework/ui/Utils.h"
#include "home/MainPanel.h"
#include "home/bars/MainBar.h"

namespace hearthside {
namespace {

// OnFestivaRoomClick saves this as `festivalRoom`, the same field that EnterRoomStatus uses as its
// index into `festivalIconSps`.
constexpr int kHolidayRoom = 2;
// Inclusive: at level 20 a tap still brings the unlock tip, at level 21 it leads into the room.
constexpr int kLastLockedLevel = 20;
/// Outside the event the holiday-room button still shows on these days of the year.
constexpr int kFirstSeasonDay = 330;
constexpr int kLastSeasonDay = 364;
constexpr double kSwapDelay = 0.2;

}  // namespace

void MainBar::DescribeFestival(Schema& schema) {
    schema.Field("btn_Festival", &MainBar::btn_Festival);
    schema.Field("btn_exitRoom", &MainBar::btn_exitRoom);
    schema.Field("festivalIconSps", &MainBar::festivalIconSps);
    schema.Handler("OnGiftBarClick", &MainBar::OnGiftBarClick);
    schema.Handler("OnFestivaRoomClick", &MainBar::OnFestivaRoomClick);
    schema.Handler("OnExitRoomClick", &MainBar::OnExitRoomClick);
}

void MainBar::OnFestivalChanged() {
    Log("OnFestivalChanged");
    text_GiftBar->SetNumber(SaveManager::Instance().GetFestivalCoin());
}

// An index outside the list, negative ones included, leaves the icon as it was.
void MainBar::SetCoinIcon(int room) {
    if (room >= 0 && room < std::ssize(festivalIconSps))
        btn_GiftBar->GetNode().Get<Image>("icon")->sprite = festivalIconSps[room];
}

void MainBar::OnGiftBarClick() {
    PlayButtonSound();
    if (SaveManager::Instance().NotActiveRoom())
        Utils::showTxt(Translate("activity_over"));
    else
        Instantiate("FestivalRoom/prefab2/MoreBear", GetNode().Parent());
}

void MainBar::OnFestivaRoomClick() {
    PlayButtonSound();
    if (Globals().curLevel <= kLastLockedLevel)
        return Utils::showTxt(Translate("activity_unlock_level"));
    // Written before the jump, and kept even when no home screen is live to make it.
    Progress().festivalRoom = kHolidayRoom;
    if (const Ref<MainPanel> home = MainPanel::Live())
        home->JumpToFestivalScene();
}

void MainBar::OnExitRoomClick() {
    PlayButtonSound();
    if (const Ref<MainPanel> home = MainPanel::Live())
        home->JumpToScene();
    ExitRoomStatus();
}

// Reads the room from the save, so `festivalRoom` must be set before this call. The count and the
// icon change at once, while the buttons swap after the delay.
void MainBar::EnterRoomStatus() {
    OnFestivalChanged();
    SetCoinIcon(Progress().festivalRoom);
    After(kSwapDelay, [this] {
        SetActive(btn_exitRoom, true);
        SetActive(btn_GiftBar, true);
        text_Gold->GetNode().Parent().SetActive(false);
        SetActive(btn_Festival, false);
    });
}

void MainBar::ExitRoomStatus() {
    // With a negative `festivalIndex` the saved room, the icon and the count stay as they are.
    // With 1, `festivalRoom` goes back to 1 and picture 1 is shown.
    if (const int running = Progress().festivalIndex; running >= 0) {
        Progress().festivalRoom = running;
        SetCoinIcon(running);
        OnFestivalChanged();
    }
    After(kSwapDelay, [this] {
        SetActive(btn_exitRoom, false);
        text_Gold->GetNode().Parent().SetActive(true);
        // While the event is on, the coin counter is left showing beside the gold; the lines below
        // hide it outside the event.
        if (Globals().OpenFestivalActive)
            return SetActive(btn_Festival, true);
        SetActive(btn_GiftBar, false);
        const int day = Now().DayOfYear();
        // Both ends of the season count, and the level must be past the lock as well: day 340 at
        // level 21 shows the button, the same day at level 20 hides it.
        SetActive(btn_Festival,
                  day >= kFirstSeasonDay && day <= kLastSeasonDay && Globals().curLevel > kLastLockedLevel);
    });
}

}  // namespace hearthside

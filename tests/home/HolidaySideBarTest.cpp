/*
 * Brings the player home at chosen dates, levels and coin counts and checks which parts of the
 * holiday event the home screen offers. The tests set the clock, the save, the preferences and the
 * globals first and load the Main scene after that, because the screen is judged as it comes up
 * from them. Two values in the progress must be kept apart: `festivalIndex` is the event that is
 * running, and `festivalRoom` is the room whose coins are counted, which may belong to another
 * event. OpenFestivalActive tells whether coins drop.
 */
#include "engine/Application.h"
#include "engine/widgets/Text.h"
#include "framework/core/Global.h"
#include "framework/save/SaveManager.h"
#include "home/MainPanel.h"
#include "home/bars/MainBar.h"
#include "support/GameTest.h"

namespace hearthside {
namespace {

// Serves both as the index of the running event and as the key of its room's record.
constexpr int kHolidayRoom = 2;

/// The home screen's side bar as the holiday event's window opens and closes.
class HolidaySideBar : public GameTest {
protected:
    HolidaySideBar() : GameTest({.now = DateTime::Of(2023, 11, 24, 10)}) {}

    void SetClock(DateTime when) {
        // The difference may be negative: the first test goes back from 2 January 2024 to 1
        // December 2023.
        MoveClock(static_cast<double>(when.ticks - Now().ticks) / DateTime::kTicksPerSecond);
    }

    /// Comes home at that level, past the story's opening, with the event's guide seen.
    void EnterHome(int level) {
        // All of this has to be in place before the scene loads. With `christ_guide` set, a visit
        // brings the coin offer in place of the guide.
        Wallet().gameLevel = level;
        Single().storySection = 5;
        Prefs().Set("christ_guide", 1);
        Globals().firstEnterMain = false;
        LoadScene("Main");
        // Until the loading cover has gone, it would still lie over the buttons that the tests
        // look at and tap.
        WaitUntil([&] { return MainPanel::Live() && !IsOpen("Prefabs/Loading"); });
    }

    // Makes the room's record if there is none yet, so a test can give coins to a room never
    // visited.
    static void SetCoins(int room, int coins) {
        SaveManager::Instance().EnsureFestivalRoom(room).festivalGold = coins;
    }
};

TEST_F(HolidaySideBar, TheEventRunsInsideItsWindowAndAboveLevelTwenty) {
    struct Case {
        DateTime now;
        int level;
        bool isActive;
        std::string_view daysLeft;
    };
    // The days count up to 31 December: 37 from 24 November and 30 from 1 December. On 1 January
    // the event still runs with 0 days left, and it ends as 2 January begins. Level 20 is still
    // too low on a date that is good for level 25.
    for (const auto& [now, level, isActive, daysLeft] : {
             // A day either side of the first day counts as the first day.
             Case{DateTime::Of(2023, 11, 24, 10), 25, true, "37 Days"},
             Case{DateTime::Of(2023, 12, 1, 10), 25, true, "30 Days"},
             Case{DateTime::Of(2024, 1, 1, 23), 25, true, "0 Days"},
             Case{DateTime::Of(2024, 1, 2, 0), 25, false, ""},
             Case{DateTime::Of(2023, 12, 1, 10), 20, false, ""},
         }) {
        SCOPED_TRACE(fmt::format("{} at level {}", now.Text(), level));
        SetClock(now);
        EnterHome(level);
        // The cases share one game, so the last two also check that the state set by an active
        // event is taken back.
        EXPECT_EQ(Progress().festivalIndex, isActive ? kHolidayRoom : GameProgress::kNoFestival);
        EXPECT_EQ(Globals().OpenFestivalActive, isActive);
        EXPECT_EQ(IsShown("btn_Play/bear"), isActive);
        EXPECT_EQ(CanTap("rightBar/btn_hallowVideo"), isActive);
        EXPECT_EQ(CanTap("mainBar/btn_GiftBar"), isActive);
        EXPECT_EQ(CanTap("topBtnBar/babyRoomBtn"), isActive);
        EXPECT_EQ(CanTap("leftBar/babyBtn"), isActive);
        EXPECT_FALSE(IsShown("leftBar/momoBtn"));
        EXPECT_FALSE(IsShown("mainBar/btn_Festival"));
        if (isActive) {
            EXPECT_EQ(Progress().festivalRoom, kHolidayRoom);
            EXPECT_EQ(TextOf("leftBar/babyBtn/tag/Text"), daysLeft);
            // It shows once the player has been in the holiday room and come out again.
            const Node& festival = MainPanel::Live()->mainBar->btn_Festival->GetNode();
            EXPECT_EQ(festival.FindBelow("Text")->Get<Text>()->GetText(), daysLeft);
        }
        EXPECT_THAT(Overflows(), testing::IsEmpty());
    }
}

TEST_F(HolidaySideBar, CoinsStopDroppingOnceThePlayerHoldsWhatTheRoomStillCostsOrItIsFinished) {
    SetClock(DateTime::Of(2023, 12, 1, 10));
    // The comparison is strict: with 300 still to spend, 300 held coins let the drops go on and
    // 301 stop them. With 0 and 0 it would let them go on as well, so a finished room needs a rule
    // of its own.
    struct Case {
        int stillToSpend;
        int held;
        bool isDropping;
    };
    for (const auto& [stillToSpend, held, isDropping] : {
             Case{300, 301, false},
             Case{300, 300, true},
             // Every step bought, and every coin spent on them.
             Case{0, 0, false},
         }) {
        SCOPED_TRACE(fmt::format("{} held of {}", held, stillToSpend));
        // This preference holds what the room's remaining steps cost.
        Prefs().Set("christ_Max_count", stillToSpend);
        SetCoins(kHolidayRoom, held);
        EnterHome(25);
        EXPECT_EQ(Globals().OpenFestivalActive, isDropping);
        EXPECT_EQ(IsShown("btn_Play/bear"), isDropping);
        EXPECT_EQ(IsShown("rightBar/btn_hallowVideo"), isDropping);
        EXPECT_EQ(TextOf("mainBar/btn_GiftBar/Text"), std::to_string(held));
        // With the guide seen, the first visit brings the coin offer; without drops, nothing.
        Wait(1);
        EXPECT_EQ(IsOpen("FestivalRoom/prefab2/libao2"), isDropping);
    }
}

TEST_F(HolidaySideBar, TheFirstVisitOfAProcessOpensTheGuideOrLaterTheOffer) {
    // EnterHome isn't used here because it marks the guide as seen.
    SetClock(DateTime::Of(2023, 12, 1, 10));
    Wallet().gameLevel = 25;
    Single().storySection = 5;
    // The 100 is only a start value; by the time the room has opened, 5740 must have replaced it.
    Prefs().Set("christ_Max_count", 100);
    LoadScene("Main");
    // The room opens between 0.55 and 0.85 seconds after the scene is loaded.
    Wait(0.55);
    EXPECT_FALSE(IsOpen("FestivalRoom/prefab/HolidayRoom"));
    Wait(0.3);
    EXPECT_TRUE(IsOpen("FestivalRoom/prefab/HolidayRoom"));
    EXPECT_EQ(Prefs().GetInt("christ_guide"), 1);
    EXPECT_EQ(Prefs().GetInt("christ_Max_count"), 5740);
    // Once a process.
    Tap("HolidayRoom(Clone)/bg/close");
    LoadScene("Main");
    Wait(1.5);
    EXPECT_FALSE(IsOpen("FestivalRoom/prefab/HolidayRoom"));
    EXPECT_FALSE(IsOpen("FestivalRoom/prefab2/libao2"));

    // The next process brings the offer in its place.
    Restart();
    // The preference that marks the guide as seen outlasts the restart, while the limit of one
    // opening per process starts afresh.
    LoadScene("Main");
    Wait(1);
    EXPECT_FALSE(IsOpen("FestivalRoom/prefab/HolidayRoom"));
    EXPECT_TRUE(IsOpen("FestivalRoom/prefab2/libao2"));
}

TEST_F(HolidaySideBar, TheBabyButtonStaysAwayOnceTheRoomOfferIsBought) {
    SetClock(DateTime::Of(2023, 12, 1, 10));
    Prefs().Set("buy_festival_room2", 1);
    // The second visit shows that coming home again doesn't bring the button back. The purchase
    // hides only this button, not the way into the room.
    for (int visit = 0; visit < 2; ++visit) {
        EnterHome(25);
        EXPECT_FALSE(IsShown("leftBar/babyBtn"));
        EXPECT_TRUE(CanTap("topBtnBar/babyRoomBtn"));
    }
}

TEST_F(HolidaySideBar, AnotherHolidayRoomOnScreenKeepsItsOwnRecord) {
    SetClock(DateTime::Of(2023, 12, 1, 10));
    // The amounts differ widely, so the counter's text tells which room it shows. The 9000 coins
    // of room 1 must not stop the drops, which depend on the 40 of the running event's room.
    SetCoins(1, 9000);
    SetCoins(kHolidayRoom, 40);
    Progress().festivalRoom = 1;
    Globals().isFestivalRoom = true;
    EnterHome(25);
    // The offer opens over the home screen and has to be closed before the buttons beneath it can
    // be tapped.
    WaitFor("libao2(Clone)/bg/close");
    Tap("libao2(Clone)/bg/close");
    EXPECT_EQ(Progress().festivalIndex, kHolidayRoom);
    EXPECT_EQ(Progress().festivalRoom, 1);
    // True because the room on screen, 1, isn't that of the running event, 2.
    EXPECT_TRUE(SaveManager::Instance().NotActiveRoom());
    EXPECT_EQ(TextOf("mainBar/btn_GiftBar/Text"), "9000");
    // The cap is on the running event's room.
    EXPECT_TRUE(Globals().OpenFestivalActive);
    // A past event's coins are not sold any more.
    Tap("mainBar/btn_GiftBar");
    EXPECT_THAT(Texts(), testing::Contains("This activity is over!"));
    EXPECT_FALSE(IsOpen("FestivalRoom/prefab2/MoreBear"));

    // Back to the chapters, the running event's room is the one that the counter shows.
    Tap("mainBar/btn_exitRoom");
    Wait(1);
    EXPECT_EQ(Progress().festivalRoom, kHolidayRoom);
    EXPECT_EQ(TextOf("mainBar/btn_GiftBar/Text"), "40");
    EXPECT_TRUE(CanTap("mainBar/btn_Festival"));
    // Switching rooms changes what the counter shows, but leaves the other room's coins in the
    // save.
    EXPECT_EQ(SaveManager::Instance().FindFestivalRoom(1)->festivalGold, 9000);
    Tap("mainBar/btn_GiftBar");
    EXPECT_TRUE(IsOpen("FestivalRoom/prefab2/MoreBear"));
}

TEST_F(HolidaySideBar, LeavingTheHolidayRoomAfterTheEventHidesItsCoins) {
    struct Case {
        DateTime now;
        bool showsRoomButton;
    };
    // Both dates lie outside the event's window, so the two cases differ only in the button that
    // leads to the room.
    for (const auto& [now, showsRoomButton] : {
             Case{DateTime::Of(2024, 1, 3, 10), false},
             // A later year's December, outside the window, still shows the way in.
             Case{DateTime::Of(2024, 12, 1, 10), true},
         }) {
        SCOPED_TRACE(now.Text());
        SetClock(now);
        // The room still holds coins, so the counter's absence below can't come from an empty
        // record.
        SetCoins(kHolidayRoom, 12);
        Progress().festivalRoom = kHolidayRoom;
        Globals().isFestivalRoom = true;
        EnterHome(25);
        Wait(0.5);
        EXPECT_EQ(Progress().festivalIndex, GameProgress::kNoFestival);
        Tap("mainBar/btn_exitRoom");
        // Leaving the room goes through a loading cover, so the wait needs both the cleared flag
        // and the closed cover.
        WaitUntil([&] { return !Globals().isFestivalRoom && !IsOpen("Prefabs/Loading"); });
        Wait(0.5);
        // Back among the chapters with no event running, the gold counter takes the place of the
        // coins.
        EXPECT_FALSE(IsShown("mainBar/btn_GiftBar"));
        EXPECT_TRUE(IsShown("mainBar/gold"));
        EXPECT_EQ(CanTap("mainBar/btn_Festival"), showsRoomButton);
    }
}

}  // namespace
}  // namespace hearthside

/*
 * Opens the holiday sale popups with the clock fixed on day 130 and plays each purchase through
 * the store's sheet, first cancelled and then confirmed. Balances are read before each purchase
 * and compared after it, so the checks hold whatever the wallet contained. The later tests move
 * the clock past an event's end and close plain notices by either button.
 */
#include "framework/save/SaveManager.h"
#include "support/GameTest.h"

namespace hearthside {
namespace {

using testing::Contains;

int RunningRoomCoins() {
    const RoomData* room = SaveManager::Instance().FindFestivalRoom(2);
    return room ? room->festivalGold : 0;
}

/// Day 130 of a leap year.
const DateTime kMayTheNinth = DateTime::Of(2024, 5, 9, 12, 0, 0);

class HolidayOffersTest : public GameTest {
protected:
    HolidayOffersTest() : GameTest({.now = kMayTheNinth}) {}
};

TEST_F(HolidayOffersTest, EachCountsDownToItsDayAndGrantsWhatItSells) {
    struct Case {
        std::string path;
        std::string countdown;
        std::string button;
        int diamonds;
        int festivalCoins;
        bool reportsPurchase;
    };
    for (const auto& [path, countdown, button, diamonds, festivalCoins, reportsPurchase] : {
             // The countdown is the event's day less today's: 5 days from day 130 means day 135,
             // 90 means day 220 and 190 means day 320.
             Case{"FestivalRoom/prefab/libao2", "5 Days", "bundle1/play", 800, 0, true},
             Case{"FestivalRoom/prefab/libao2", "5 Days", "bundle2/play", 1600, 0, true},
             Case{"PackSell/babyDay", "90 Days", "bundle1/play", 100, 100, true},
             Case{"PackSell/babyDay", "90 Days", "bundle2/play", 1000, 500, true},
             Case{"PackSell/ThankPack", "190 Days", "bundle1/play", 100, 100, false},
         }) {
        SCOPED_TRACE(path + " " + button);
        Restart();
        // Cleared so that the check after the purchase proves this bundle set it.
        Wallet().removeAds = false;
        const int diamondsBefore = Wallet().diamond;
        const int coinsBefore = RunningRoomCoins();
        Open(path);
        Wait(0.5);
        EXPECT_THAT(Texts(), Contains(countdown));
        EXPECT_THAT(Overflows(), testing::IsEmpty());
        Tap(button);
        Tap("close");  // the store's sheet
        EXPECT_EQ(Wallet().diamond, diamondsBefore);
        // Reading the reports discards those gathered so far, so the count below covers the
        // confirmed purchase alone.
        Reports();
        Tap(button);
        ConfirmPurchase();
        EXPECT_EQ(Wallet().diamond, diamondsBefore + diamonds);
        EXPECT_EQ(RunningRoomCoins(), coinsBefore + festivalCoins);
        EXPECT_TRUE(Wallet().removeAds);
        EXPECT_EQ(ReportNames("social").size() == 1, reportsPurchase);
        Wait(0.5);
        EXPECT_FALSE(IsOpen(path));
        EXPECT_TRUE(IsOpen("Prefabs/RewardLayer"));
    }
}

TEST_F(HolidayOffersTest, TheCountdownGoesBelowZeroOnceTheEventIsOver) {
    // Ten days in seconds: day 130 becomes day 140, five past day 135.
    MoveClock(10 * 24 * 3600.0);
    Open("FestivalRoom/prefab/libao2");
    Wait(0.5);
    EXPECT_EQ(TextOf("bg/Text"), "-5 Days");
}

TEST_F(HolidayOffersTest, NoticesWithoutAClassOfTheirOwnClose) {
    for (const std::string path : {"Prefabs/ComingSoon", "Prefabs/LifeFull", "Season/ActiveGoldPass"}) {
        SCOPED_TRACE(path);
        for (const std::string button : {"play", "close"}) {
            Open(path);
            Wait(0.5);
            Tap(button);
            Wait(0.1);
            EXPECT_FALSE(IsOpen(path));
        }
    }
}

}  // namespace
}  // namespace hearthside

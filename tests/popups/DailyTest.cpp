/*
 * Drives the daily reward calendar through its popup and checks what each claim adds to the wallet
 * and to the saved day, cycle position and running total. Tests put the saved counters in a chosen
 * state, open the calendar on a given day of the year, claim, and then take the reward popups that
 * follow. The counters are saved state shared by every opening within a test, so passes that
 * repeat a claim must set them again first.
 */
#include "framework/core/Global.h"
#include "framework/save/SaveManager.h"
#include "support/GameTest.h"

namespace hearthside {
namespace {

constexpr int kHammerSlot = 3;
constexpr int kCrossSlot = 5;

class DailyTest : public GameTest {
protected:
    void OpenCalendar(int trustedDay) {
        Globals().netDayOfYear = trustedDay;
        Open("Prefabs/DailyLayer");
        Wait(0.5);
    }

    /// Takes every reward popup that comes within a few seconds, and tells how many came.
    int TakeRewards() {
        int taken = 0;
        // Ends after three quiet seconds. A popup resets the count, which the loop step then
        // raises to 0.5, so five empty half-second waits finish it, against six when nothing
        // comes.
        for (double quiet = 0; quiet < 3; quiet += 0.5) {
            Wait(0.5);
            if (IsOpen("Prefabs/RewardLayer")) {
                TakeReward();
                ++taken;
                quiet = 0;
            }
        }
        return taken;
    }

    void CloseCalendar() {
        Tap("close");
        WaitUntil([this] { return !IsOpen("Prefabs/DailyLayer"); });
    }
};

TEST_F(DailyTest, TheFirstClaimGivesTheFirstDayOnceOrTwiceWithTheVideo) {
    for (const bool withVideo : {false, true}) {
        SCOPED_TRACE(withVideo);
        // Both passes claim on day 70, so the last claimed day must be cleared or the second pass
        // would find the day already taken.
        Single().dailyDay = -1;
        Single().dailyNum = 0;
        Single().dailyTotal = 0;
        const int hammers = Wallet().toolNums[kHammerSlot];
        OpenCalendar(70);
        if (withVideo) {
            Tap("video");
            WatchAd();
        } else {
            Tap("play");
        }
        EXPECT_EQ(TakeRewards(), 1);
        EXPECT_EQ(Wallet().toolNums[kHammerSlot], hammers + (withVideo ? 2 : 1));
        EXPECT_EQ(std::tie(Single().dailyDay, Single().dailyNum, Single().dailyTotal), std::tuple(70, 1, 1));
        EXPECT_FALSE(CanTap("play"));
        CloseCalendar();
    }
}

TEST_F(DailyTest, ThirtyOneDaysRunTheCycleFourTimesRoundAndTheBarOnce) {
    const int diamonds = Wallet().diamond;
    int boxes = 0;
    for (int claim = 1; claim <= 31; ++claim) {
        SCOPED_TRACE(claim);
        MoveClock(24 * 3600);
        OpenCalendar(claim);
        Tap("play");
        // One popup belongs to the day itself; whatever comes beyond it is a box from the progress
        // bar.
        boxes += TakeRewards() - 1;
        // The position runs 1 to 8 and wraps: claim 8 gives 8, claim 9 gives 1 and claim 31 gives
        // 7.
        EXPECT_EQ(Single().dailyNum, (claim - 1) % 8 + 1);
        CloseCalendar();

        OpenCalendar(claim);
        EXPECT_FALSE(CanTap("play"));
        CloseCalendar();
    }
    EXPECT_EQ(boxes, 4);
    // The bar is full at 30 claims, so the 31st starts it again at 1.
    EXPECT_EQ(Single().dailyTotal, 1);
    // Day 8 came three times; the boxes hold 30, 50, 80 and 150.
    EXPECT_EQ(Wallet().diamond, diamonds + 3 * 100 + 310);
}

TEST_F(DailyTest, TheDaysReadInOrderAndTheirAmountsSitBelowTheirIcons) {
    OpenCalendar(70);
    // Areas are taken to world space so that nodes under different parents can be compared.
    const auto onScreen = [this](const Node& node) { return node.ToWorld() * node.Area(); };
    std::vector<Rect> cards;
    for (int day = 1; day <= 8; ++day)
        cards.push_back(onScreen(NodeAt(fmt::format("days/day{}", day))));
    // Each of the first seven is right of the one before on its row, or starts a lower row.
    for (int day = 2; day <= 7; ++day) {
        SCOPED_TRACE(day);
        const Rect& before = cards[day - 2];
        const Rect& card = cards[day - 1];
        // Overlapping vertical spans count as one row, so cards need not align exactly: spans of
        // 100 to 200 and 90 to 190 share a row. Y grows upwards, hence a lower row has the smaller
        // values.
        const bool sameRow = card.max.y > before.min.y && card.min.y < before.max.y;
        EXPECT_TRUE(sameRow ? card.min.x >= before.max.x : card.max.y <= before.min.y);
    }
    // The eighth closes every row.
    for (int day = 1; day <= 7; ++day)
        EXPECT_GE(cards[7].min.x, cards[day - 1].max.x) << day;

    for (int day = 1; day <= 8; ++day) {
        SCOPED_TRACE(day);
        const Node& item = NodeAt(fmt::format("days/day{}/reward/item", day));
        const Rect icon = onScreen(*item.Find("icon"));
        const Rect amount = onScreen(*item.Find("Text"));
        EXPECT_LE(amount.max.y, icon.min.y + 0.01F);
    }
    CloseCalendar();
}

TEST_F(DailyTest, AnUnknownDayOffersNothing) {
    OpenCalendar(0);
    EXPECT_FALSE(CanTap("play"));
    EXPECT_FALSE(CanTap("video"));
    CloseCalendar();
    EXPECT_EQ(Single().dailyTotal, 0);
}

TEST_F(DailyTest, ClosingRightAfterAClaimOrBeforeTheBoxOpensWaitsForTheGrant) {
    for (const bool closesAtOnce : {true, false}) {
        SCOPED_TRACE(closesAtOnce);
        // Claiming on day 41 moves the position from 6 to 7, which pays a cross, and the total
        // from 7 to 8, which opens the 30 diamond box.
        Single().dailyDay = 40;
        Single().dailyNum = 6;
        Single().dailyTotal = 7;
        const int crosses = Wallet().toolNums[kCrossSlot];
        const int diamonds = Wallet().diamond;
        OpenCalendar(41);
        Tap("play");
        // Taking the day's reward first puts the close between that popup and the box.
        if (!closesAtOnce)
            TakeReward();
        Tap("close");
        // The tap is remembered rather than obeyed at once: the calendar stays until the rewards
        // are taken, then goes without a second tap.
        EXPECT_TRUE(IsOpen("Prefabs/DailyLayer"));
        TakeRewards();
        EXPECT_FALSE(IsOpen("Prefabs/DailyLayer"));
        EXPECT_EQ(Wallet().toolNums[kCrossSlot], crosses + 1);
        EXPECT_EQ(Wallet().diamond, diamonds + 30);
        EXPECT_EQ(Single().dailyTotal, 8);
    }
}

TEST_F(DailyTest, ACalendarThatGoesMidClaimPaysTheDayAndTheBox) {
    // One claim from here reaches both the eighth day, worth 100, and the last box, worth 150.
    // Restarting before any popup is taken shows that payment doesn't depend on the player
    // collecting it.
    Single().dailyNum = 7;
    Single().dailyTotal = 29;
    const int diamonds = Wallet().diamond;
    OpenCalendar(200);
    Tap("play");
    Restart();
    EXPECT_EQ(Wallet().diamond, diamonds + 100 + 150);
    EXPECT_EQ(std::tie(Single().dailyDay, Single().dailyNum, Single().dailyTotal), std::tuple(200, 8, 30));
}

}  // namespace
}  // namespace hearthside

/*
 * Tries the popups that give lives, diamonds, holiday coins or a style for a video or for
 * diamonds. The fixture collects the announced rewards, so that a test can compare what the player
 * was told with what the save data holds. Waits stand between the steps because popups open, close
 * and pay out over time.
 */
#include "framework/config/Reward.h"
#include "framework/core/EventMgr.h"
#include "framework/save/SaveManager.h"
#include "popups/video/VideoFixture.h"
#include "support/GameTest.h"

namespace hearthside {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum RewardCode;

class VideoOffers : public GameTest {
protected:
    VideoOffers() { Listen(); }

    // The listener belongs to the running game, so a test that restarts and still looks at the
    // announcements must call this again.
    void Listen() {
        EventMgr::Instance().AddEventListener(
            EventType::ON_GET_REWARD, App(),
            [this](const std::any& reward) { announced.push_back(std::any_cast<RewardDict>(reward)); });
    }

    void OpenOffer(std::string_view path) {
        Open(path);
        Wait(0.6);
    }

    void Watch(std::string_view button) {
        Tap(button);
        WatchAd();
        Wait(0.2);
    }

    /// Whether a tap on that button would do anything.
    bool CanPress(std::string_view button) {
        // Matches the end of the path. A leading slash, as in "/watch", keeps out longer names
        // that merely end the same way.
        return std::ranges::any_of(Buttons(),
                                   [&](const std::string& path) { return path.ends_with(button); });
    }

    // Grows over the whole test, so a test with several rounds clears it or expects the sum.
    std::vector<RewardDict> announced;
};

TEST_F(VideoOffers, TheLivesPopupRefillsForDiamondsOrSendsAShortPlayerToTheShop) {
    struct Case {
        int diamonds;
        int diamondsLeft;
        int livesLeft;
    };
    // The refill costs 100: with 99 diamonds nothing changes, and 150 leave 50 and five lives.
    for (const auto& [diamonds, diamondsLeft, livesLeft] : {Case{99, 99, 0}, Case{150, 50, 5}}) {
        SCOPED_TRACE(diamonds);
        Wallet().diamond = diamonds;
        Wallet().energy = 0;
        announced.clear();
        OpenOffer("Prefabs/LifeLayer");
        Tap("play");
        Wait(0.2);
        EXPECT_FALSE(IsOpen("Prefabs/LifeLayer"));
        EXPECT_EQ(std::tie(Wallet().diamond, Wallet().energy), std::tie(diamondsLeft, livesLeft));
        // No lives left over marks the row that couldn't pay, which must lead to the shop and
        // announce nothing.
        const bool isShort = livesLeft == 0;
        EXPECT_EQ(IsOpen("Prefabs/ShopLayer"), isShort);
        if (isShort) {
            EXPECT_THAT(announced, IsEmpty());
            Tap("close");
        } else {
            EXPECT_THAT(announced, ElementsAre(RewardDict{{Lives, 5}}));
        }
    }
}

TEST_F(VideoOffers, ALivesVideoAddsOneEvenAboveTheMaximum) {
    Wallet().energy = 4;
    // Starting from 4, the first video gives 5 and the second goes on to 6.
    for (const int lives : {5, 6}) {
        OpenOffer("Prefabs/LifeLayer");
        Watch("video");
        EXPECT_EQ(Wallet().energy, lives);
        EXPECT_FALSE(IsOpen("Prefabs/LifeLayer"));
    }
    EXPECT_THAT(announced, ElementsAre(RewardDict{{Lives, 1}}, RewardDict{{Lives, 1}}));
}

TEST_F(VideoOffers, AVideoClosedEarlyOrNotReadyChangesNothing) {
    // With the empty setting the ad appears and is closed early; with "show" it fails to appear.
    for (const char* failing : {"", "show"}) {
        SCOPED_TRACE(failing);
        Restart({.settings = {{"ads.fail", failing}}});
        Listen();
        // Read after the restart, so the comparison starts from the new game's values.
        const int lives = Wallet().energy;
        const int diamonds = Wallet().diamond;
        for (const std::string_view popup : {"Prefabs/LifeLayer", "Prefabs/VideoCoin"}) {
            OpenOffer(popup);
            Tap(popup == "Prefabs/VideoCoin" ? "watch" : "video");
            Wait(1);
            if (IsOpen("StandIns/AdCard"))
                Tap("close");
            // Leaves time for a late reward, which would show up in the checks below.
            Wait(5);
            EXPECT_TRUE(IsOpen(popup));
            Tap("close");
        }
        // The count of videos must stay at 0 too, or a failed one would use up part of the day's
        // five.
        EXPECT_EQ(std::tie(Wallet().energy, Wallet().diamond, Single().videoNum),
                  std::tuple(lives, diamonds, 0));
        EXPECT_THAT(announced, IsEmpty());
    }
}

TEST_F(VideoOffers, TheFifthFreeDiamondsVideoOfADayOpensTheGiftBoxAndTheNextDayStartsAgain) {
    const int diamonds = Wallet().diamond;
    for (int video = 1; video <= 5; ++video) {
        OpenOffer("Prefabs/VideoCoin");
        // Shows the videos already seen, so it runs from 0/5 to 4/5.
        EXPECT_EQ(TextOf("bar"), fmt::format("{}/5", video - 1));
        Watch("watch");
        EXPECT_FALSE(IsOpen("Prefabs/VideoCoin"));
    }
    // Five videos give 8 diamonds each. The gift box adds its 50 only after it has opened, which
    // makes 90.
    EXPECT_EQ(Wallet().diamond, diamonds + 40);
    EXPECT_TRUE(IsOpen("Prefabs/GiftReward"));
    Wait(3);
    EXPECT_EQ(Wallet().diamond, diamonds + 90);
    // The count has to come back from the save, so restarting earns no further videos that day.
    Restart();

    OpenOffer("Prefabs/VideoCoin");
    EXPECT_EQ(TextOf("bar"), "5/5");
    EXPECT_FALSE(CanPress("/watch"));
    Tap("close");
    // A day later the count starts again at 0/5.
    MoveClock(24 * 3600);
    OpenOffer("Prefabs/VideoCoin");
    EXPECT_EQ(TextOf("bar"), "0/5");
    EXPECT_TRUE(CanPress("/watch"));
}

TEST_F(VideoOffers, HolidayCoinsAreKeptEvenBeforeTheHolidayRoomHasARecord) {
    // The case only means something while the room has no record; the video has to create it.
    ASSERT_EQ(SaveManager::Instance().FindFestivalRoom(2), nullptr);
    OpenOffer("FestivalRoom/prefab2/VideoPumpkin");
    Watch("watch");
    EXPECT_EQ(Single().videoPumpkinNum, 1);
    // Stops the test before the next line would read through a null pointer.
    ASSERT_NE(SaveManager::Instance().FindFestivalRoom(2), nullptr);
    EXPECT_EQ(SaveManager::Instance().FindFestivalRoom(2)->festivalGold, 15);
    EXPECT_THAT(announced, ElementsAre(RewardDict{{FestivalCoin, 15}}));
}

TEST_F(VideoOffers, AStyleForExactlyItsPriceIsUnlocked) {
    // Exactly the price, so the popup must accept a balance that comes out at zero.
    Wallet().diamond = 20;
    int unlocked = 0;
    Instantiate<VideoFixture>("Prefabs/VideoFixture", EnsureCanvas())->SetAction([&] { ++unlocked; });
    Wait(0.6);
    Tap("play");
    EXPECT_EQ(Wallet().diamond, 0);
    // The unlocking has run with the tap, before the popup is gone.
    EXPECT_EQ(unlocked, 1);
    Wait(0.2);
    EXPECT_FALSE(IsOpen("Prefabs/VideoFixture"));
}

}  // namespace
}  // namespace hearthside

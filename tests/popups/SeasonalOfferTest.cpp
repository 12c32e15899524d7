/*
 * Buys the seasonal offers and compares a snapshot of the player's holdings from before the
 * purchase with one from after it, so an unexpected grant fails a test just as a missing one does.
 * The fixture reads the snapshot from the save data and the preferences, and leads a test as far
 * as the open store sheet, which the test then confirms or closes. Purchases in one test add up on
 * the same player, so expectations start from the latest snapshot and not from fixed totals. The
 * countdown cases start a game of their own for each row, because each needs a different clock.
 */
#include "engine/Application.h"
#include "framework/core/Global.h"
#include "framework/save/SaveManager.h"
#include "support/GameTest.h"

namespace hearthside {
namespace {

using testing::Contains;

constexpr std::string_view kStoreSheet = "StandIns/StoreSheet";

/// What the player holds that an offer can change.
struct Holdings {
    int diamond = 0;
    // One count for each tool slot, in the order of the wallet's toolNums.
    std::array<int, 7> tools{};
    int unlimitedSeconds = 0;
    // Kept in the record of festival room 2, not in the wallet; counts as 0 while that room has no
    // record.
    int festivalCoins = 0;
    int energy = 0;
    bool removeAds = false;
    bool goldPass = false;
    bool limitedBear = false;
    bool roomStyle = false;

    // Compares every field, so a field added here is checked by all the tests that compare
    // snapshots, provided Now() fills it.
    bool operator==(const Holdings&) const = default;
    // GoogleTest finds this by argument lookup and prints labelled values when a comparison fails,
    // instead of raw bytes.
    friend void PrintTo(const Holdings& h, std::ostream* out) {
        *out << fmt::format(
            "diamond {} tools {} unlimited {} bear coins {} energy {} no ads {} gold pass {} "
            "bargain bought {} style bought {}",
            h.diamond, fmt::join(h.tools, ","), h.unlimitedSeconds, h.festivalCoins, h.energy, h.removeAds,
            h.goldPass, h.limitedBear, h.roomStyle);
    }
};

class SeasonalOfferTest : public GameTest {
protected:
    // The options pass through to the game, so a derived fixture can change its settings before it
    // starts.
    explicit SeasonalOfferTest(Options options = {}) : GameTest(std::move(options)) {
        EnsureCanvas();
        RunFrames(2);
        // Reading the reports also takes them, so this drops what starting the game has sent.
        Reports();
    }

    // The values are matched to the fields by position, so their order must follow the declaration
    // of Holdings. Two swapped numbers would still compile.
    Holdings Now() const {
        const RoomData* room = SaveManager::Instance().FindFestivalRoom(2);
        return {Wallet().diamond,
                {Wallet().toolNums[0], Wallet().toolNums[1], Wallet().toolNums[2], Wallet().toolNums[3],
                 Wallet().toolNums[4], Wallet().toolNums[5], Wallet().toolNums[6]},
                Single().unlimitNum,
                room ? room->festivalGold : 0,
                Wallet().energy,
                Wallet().removeAds,
                Single().buyGoldPass,
                Prefs().Has("limited_buy_bear"),
                Prefs().Has("buy_festival_room2")};
    }

    /// Opens the offer and taps the button, which leaves the store's sheet open.
    void StartBuying(std::string_view offer, std::string_view button) {
        Open(offer);
        Wait(0.5);
        Tap(button);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(IsOpen(kStoreSheet));
    }
};

struct Purchase {
    std::string_view offer;
    std::string_view button;
    // Turns the snapshot from before the purchase into the one expected after it.
    std::function<void(Holdings&)> gives;
    /// The purchases reported to the in-house analytics.
    int reported = 1;
};

TEST_F(SeasonalOfferTest, EachProductGivesWhatItShowsAndIsReportedOnce) {
    // The order matters: the bargain on Image2 has to be bought before the bag on Image3 takes its
    // place.
    const Purchase purchases[] = {
        {"FestivalRoom/prefab2/libao2", "holiday_pack1/play",
         [](Holdings& h) {
             h.unlimitedSeconds += 3600;
             h.diamond += 1100;
             h.removeAds = true;
         }},
        {"FestivalRoom/prefab2/libao2", "holiday_pack2/play",
         [](Holdings& h) {
             // Four slots gain ten each. The other three are compared too and must stay as they
             // were.
             for (int slot : {0, 3, 4, 6})
                 h.tools[slot] += 10;
             h.diamond += 500;
             h.removeAds = true;
         }},
        {"FestivalRoom/prefab2/MoreBear", "Image2/play",
         [](Holdings& h) {
             h.festivalCoins += 280;
             h.limitedBear = true;
         }},
        // Once the bargain is gone, its place is taken by the bag.
        {"FestivalRoom/prefab2/MoreBear", "Image3/play", [](Holdings& h) { h.festivalCoins += 280; }},
        {"FestivalRoom/prefab2/libao1", "bg/play", [](Holdings& h) { h.roomStyle = true; }},
        {"Season/BuyGoldPass", "bg/play",
         [](Holdings& h) {
             h.goldPass = true;
             // Energy is set and not added to, so the pass leaves 8 whatever the player had
             // before.
             h.energy = 8;
         }},
    };
    for (const Purchase& purchase : purchases) {
        SCOPED_TRACE(purchase.button);
        // Taken anew in each round, because earlier purchases stay: after the two holiday packs
        // the player has 1100 + 500 = 1600 more diamonds than at the start.
        Holdings expected = Now();
        purchase.gives(expected);
        StartBuying(purchase.offer, purchase.button);
        ConfirmPurchase();
        // Compared before the reward popups are tapped away, so the goods must not depend on the
        // player closing them.
        EXPECT_EQ(Now(), expected);
        EXPECT_EQ(std::ranges::count(ReportNames("analytics"), "finish_IAP"), purchase.reported);
        Wait(3);
        // One list serves all the offers: a button that can't be tapped is skipped, and the reward
        // layer is listed twice because it may take two taps.
        for (const char* closing :
             {"RewardLayer(Clone)", "RewardLayer(Clone)", "ActiveGoldPass(Clone)/bg/play", "show"}) {
            if (CanTap(closing))
                Tap(closing);
            Wait(0.6);
        }
        EXPECT_FALSE(IsOpen(purchase.offer));
    }
    // The pass, bought last, must also have raised the maximum number of lives to 8.
    EXPECT_EQ(SaveManager::Instance().Max_Life, 8);
}

TEST_F(SeasonalOfferTest, TheBargainOnlyShowsUntilItIsBought) {
    Open("FestivalRoom/prefab2/MoreBear");
    Wait(0.5);
    EXPECT_TRUE(CanTap("Image2/play"));
    EXPECT_FALSE(IsShown("Image3"));
    Tap("close");
    // Sets the mark that the purchase leaves, without going through the store. The offer is then
    // opened again to show its other state.
    Prefs().Set("limited_buy_bear", 1);
    Open("FestivalRoom/prefab2/MoreBear");
    Wait(0.5);
    EXPECT_FALSE(IsShown("Image1"));
    EXPECT_FALSE(IsShown("Image2"));
    EXPECT_TRUE(CanTap("Image3/play"));
}

TEST_F(SeasonalOfferTest, TheRoomStyleIsKeptTheMomentItIsPaidForEvenIfTheOfferGoes) {
    StartBuying("FestivalRoom/prefab2/libao1", "bg/play");
    ConfirmPurchase();
    EXPECT_TRUE(Prefs().Has("buy_festival_room2"));
    // Loading another scene takes the offer away before it can finish, so the mark must have been
    // written on payment.
    LoadScene("Start");
    RunFrames(2);
    EXPECT_TRUE(Prefs().Has("buy_festival_room2"));
}

TEST_F(SeasonalOfferTest, ThePreviewGoesBackToTheOfferUntilTheStyleIsBought) {
    const Vec2 besideThePreview{60, 360};
    Open("FestivalRoom/prefab2/libao1");
    Wait(0.5);
    // Two ways back from the preview, by a tap on the picture or beside it, and both must end at
    // the offer.
    for (const bool onThePicture : {true, false}) {
        SCOPED_TRACE(onThePicture);
        Tap("bg/look");
        EXPECT_FALSE(IsShown("libao1(Clone)/bg"));
        if (onThePicture)
            Tap("show");
        else
            Tap(besideThePreview);
        EXPECT_TRUE(IsShown("libao1(Clone)/bg"));
    }
    // Beside the offer itself, a tap does nothing, even once the style is bought.
    Prefs().Set("buy_festival_room2", 1);
    Tap(besideThePreview);
    EXPECT_TRUE(IsShown("libao1(Clone)/bg"));
    EXPECT_FALSE(IsShown("libao1(Clone)/show"));
    EXPECT_TRUE(IsOpen("FestivalRoom/prefab2/libao1"));
    // With the style bought, the same tap beside the preview closes the whole offer instead of
    // going back to it.
    Tap("bg/look");
    Tap(besideThePreview);
    Wait(0.1);
    EXPECT_FALSE(IsOpen("FestivalRoom/prefab2/libao1"));
}

struct Countdown {
    DateTime now;
    std::string_view offer;
    std::string_view text;
};

TEST(SeasonalCountdown, CountsDaysToTheEventsEndAndBelowZeroAfterIt) {
    const Countdown countdowns[] = {
        {DateTime::Of(2023, 12, 31, 12, 0, 0), "FestivalRoom/prefab2/libao2", "0 Days"},
        {DateTime::Of(2023, 12, 25, 12, 0, 0), "FestivalRoom/prefab2/libao2", "6 Days"},
        {DateTime::Of(2024, 1, 3, 12, 0, 0), "FestivalRoom/prefab2/libao2", "-2 Days"},
        {DateTime::Of(2023, 12, 25, 12, 0, 0), "FestivalRoom/prefab2/libao1", "6 Days"},
    };
    for (const Countdown& countdown : countdowns) {
        SCOPED_TRACE(countdown.text);
        // The clock is an option of the start, so each row needs a new game, which quits before
        // the next one is made.
        Harness game({.now = countdown.now});
        game.EnsureCanvas();
        game.Open(countdown.offer);
        game.Wait(0.5);
        EXPECT_EQ(game.TextOf("dayText"), countdown.text);
        game.Quit();
    }
}

// Makes the store decline a purchase that the player has confirmed.
class RefusedPurchase : public SeasonalOfferTest {
protected:
    RefusedPurchase() : SeasonalOfferTest({.settings = {{"store.fail", "purchase"}}}) {}
};

TEST_F(RefusedPurchase, ACancelledOrDeclinedPurchaseChangesNothing) {
    const Holdings before = Now();
    // The first round closes the sheet without buying; the second confirms and is declined.
    for (const bool declined : {false, true}) {
        StartBuying("FestivalRoom/prefab2/libao1", "bg/play");
        if (declined)
            ConfirmPurchase();
        else
            Tap("close");
        Wait(0.5);
        EXPECT_EQ(Now(), before);
        // The offer stays open after a refusal, so it has to be closed by hand before the next
        // round.
        EXPECT_TRUE(IsOpen("FestivalRoom/prefab2/libao1"));
        Tap("libao1(Clone)/bg/close");
        Wait(0.5);
    }
    StartBuying("Season/BuyGoldPass", "bg/play");
    ConfirmPurchase();
    EXPECT_EQ(Now(), before);
    // Covers all three attempts, since no reports are read before this point.
    EXPECT_THAT(ReportNames("analytics"), testing::Not(Contains("finish_IAP")));
}

}  // namespace
}  // namespace hearthside

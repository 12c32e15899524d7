/*
 * Covers the season pass from its track of levels to the table it is read from. The fixture sets
 * the day and the pass's last day before a track opens, and the tests write the level, experience
 * and claim lists straight into the save. From there they follow levelling up, claiming, buying
 * the gold pass, the help pages and the medal after a win. The parser is tested on text alone,
 * with one value wrong at a time.
 */
#include "engine/Application.h"
#include "engine/widgets/Image.h"
#include "framework/core/Global.h"
#include "framework/save/SaveManager.h"
#include "framework/ui/UIManager.h"
#include "popups/season/PassItem.h"
#include "popups/season/SeasonPass.h"
#include "popups/season/SeasonTable.h"
#include "support/GameTest.h"

namespace hearthside {
namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr std::string_view kTrack = "Season/Season";

class SeasonLayerTest : public GameTest {
protected:
    SeasonLayerTest() {
        EnsureCanvas();
        // With the pass ending on day 130, day 100 leaves the 30 days that the track displays.
        Globals().netDayOfYear = 100;
        Globals().passOverDay = 130;
    }

    // Matches the end of each button's path, so the default counts free and paid rewards alike,
    // while "gold/btnClaim" or "free/btnClaim" narrows it to one kind.
    int ClaimButtons(std::string_view path = "btnClaim") const {
        return static_cast<int>(std::ranges::count_if(
            Buttons(), [&](const std::string& button) { return button.ends_with(path); }));
    }

    void OpenTrack() {
        Open(kTrack);
        Wait(0.5);
    }
};

TEST_F(SeasonLayerTest, OneOpeningRaisesOneLevelAndKeepsTheRestOfTheExperience) {
    // Levels 4 and 5 cost 6 and 8.
    Single().passLv = 3;
    // The first opening spends 6 of the 17 and leaves 11. That would pay for level 5 at once, but
    // its 8 are taken only at the next opening, leaving 3, which no longer buys a level.
    Single().passExp = 17;
    OpenTrack();
    EXPECT_THAT(Texts(), Contains("30day"));
    // The track cannot be closed while the level is being raised; six seconds later it can.
    EXPECT_FALSE(CanTap("bg/close"));
    Wait(6);
    EXPECT_EQ(std::tie(Single().passLv, Single().passExp), std::tuple(4, 11));
    EXPECT_EQ(TextOf("textExp"), "11/8");
    Tap("bg/close");
    Wait(0.5);
    OpenTrack();
    Wait(6);
    EXPECT_EQ(std::tie(Single().passLv, Single().passExp), std::tuple(5, 3));
    Tap("bg/close");
    Wait(0.5);
    OpenTrack();
    Wait(6);
    EXPECT_EQ(Single().passLv, 5);
    EXPECT_TRUE(CanTap("bg/close"));
}

TEST_F(SeasonLayerTest, ARewardIsClaimedOnceAndOnlyFromALevelReached) {
    OpenTrack();
    EXPECT_EQ(ClaimButtons(), 1);
    Tap("start/firstFreeItem/btnClaim");
    // In seconds: 12 minutes of unlimited lives.
    EXPECT_EQ(Single().unlimitNum, 720);
    Wait(2);
    Tap("RewardLayer(Clone)");
    Tap("RewardLayer(Clone)");
    Wait(1);
    EXPECT_EQ(ClaimButtons(), 0);
    Tap("bg/close");
    Wait(0.5);

    Single().passLv = 2;
    // Entry 0 is the reward at the start of the track and 1 that of the first level, so only level
    // 2 is left to claim.
    Single().passFreeClaimList = {0, 1};
    OpenTrack();
    // Level 2's free reward; the paid ones stay locked.
    EXPECT_EQ(ClaimButtons(), 1);
    const int diamonds = Wallet().diamond;
    Tap("free/btnClaim");
    EXPECT_EQ(Wallet().diamond, diamonds + 10);
    EXPECT_THAT(Single().passFreeClaimList, ElementsAre(0, 1, 2));
    EXPECT_FALSE(CanTap("free/btnClaim"));
}

TEST_F(SeasonLayerTest, BuyingTheGoldPassClosesTheTrackAndUnlocksItsPaidRewards) {
    Single().passLv = 2;
    // Both popups are entered in the manager's list, as the purchase is expected to close the
    // track and the unrelated notice beneath the offer too.
    UIManager::Instance().AddUIList(Open(kTrack));
    UIManager::Instance().AddUIList(Open("Prefabs/LifeFull"));
    Wait(0.5);
    Tap("btnUpgrade");
    // The track is hidden rather than closed while the offer is up, so cancelling can bring it
    // back.
    EXPECT_FALSE(IsShown("Season(Clone)/bg"));
    Tap("BuyGoldPass(Clone)/bg/close");
    EXPECT_TRUE(IsShown("Season(Clone)/bg"));
    Tap("btnUpgrade");
    Wait(0.5);
    Tap("BuyGoldPass(Clone)/bg/play");
    ConfirmPurchase();
    Wait(0.5);
    EXPECT_FALSE(IsOpen(kTrack));
    EXPECT_TRUE(IsOpen("Season/ActiveGoldPass"));
    EXPECT_FALSE(IsOpen("Prefabs/LifeFull"));
    EXPECT_EQ(std::tie(Wallet().energy, SaveManager::Instance().Max_Life, Single().buyGoldPass),
              std::tuple(8, 8, true));
    Tap("ActiveGoldPass(Clone)/bg/play");
    Wait(2.5);

    OpenTrack();
    EXPECT_FALSE(IsShown("btnUpgrade"));
    // Levels 1 and 2 are reached and nothing is claimed, giving two of each kind. The start's own
    // reward is not counted, because its path ends in "firstFreeItem/btnClaim".
    EXPECT_EQ(ClaimButtons("gold/btnClaim"), 2);
    EXPECT_EQ(ClaimButtons("free/btnClaim"), 2);
}

TEST_F(SeasonLayerTest, TheGuideAndTheHowToPageGiveTheTrackBack) {
    OpenTrack();
    for (const char* button : {"head/image", "btnGoldPass"}) {
        Tap(button);
        Wait(1.5);
        EXPECT_FALSE(IsShown("Season(Clone)/bg"));
        // Comparing through a string_view compares the text; two plain pointers would compare
        // addresses.
        Tap(button == std::string_view("btnGoldPass") ? "howto(Clone)/bg/close" : "guide(Clone)");
        EXPECT_TRUE(IsShown("Season(Clone)/bg"));
    }
}

TEST_F(SeasonLayerTest, AWinShowsItsMedalAndOpensTheTrackWhenItPaysForALevel) {
    Node& bar = Canvas().AddChild("bar");
    Node& button = bar.AddChild("btn_Pass");
    Globals().playNext = true;
    // Level 1 costs 3; after two misses a win brings 1.
    for (const int held : {2, 3}) {
        Single().passPlayCount = 2;
        Single().passExp = held;
        // Empties the list of sounds, so that the check below sees only this celebration's two.
        Sounds();
        SeasonPass::CelebrateWin(bar.Add<Image>(), button);
        EXPECT_EQ(Single().passPlayCount, 0);
        EXPECT_TRUE(IsShown("btn_Pass/ski_3(Clone)/p1"));
        Wait(2.1);
        EXPECT_THAT(Sounds(), ElementsAre("ui_get_jp", "ui_get_jp2"));
        // Holding 3 covers the cost of level 1 and opens the track; holding 2 does not.
        EXPECT_EQ(IsOpen(kTrack), held == 3);
        Wait(1);
        EXPECT_FALSE(IsShown("btn_Pass/ski_3(Clone)"));
    }
}

TEST(SeasonTable, TakesOnlyNumbersWithinTheirRanges) {
    const auto table = [](std::string_view experience, std::string_view box, std::string_view code,
                          std::string_view amount) {
        // Doubled braces come out as single ones, and the plain pairs take the arguments. A level
        // lists its number, its experience, the paid reward and then the free one, each reward
        // being a gift box and its contents.
        return fmt::format(R"({{"levels": [[1, {}, [{}, [[{}, {}]]], [0, [[8, 0.5]]]]]}})", experience, box,
                           code, amount);
    };
    const Result<std::vector<PassLevel>> sound = ParseSeasonTable(table("3", "2", "9", "50"));
    // Stops here on a refusal, since the lines below read the parsed value.
    ASSERT_TRUE(sound) << sound.Reason();
    ASSERT_EQ(sound->size(), 1);
    EXPECT_EQ((*sound)[0].experience, 3);
    EXPECT_EQ((*sound)[0].gold.giftBox, 2);
    EXPECT_EQ((*sound)[0].gold.contents, (RewardDict{{RewardCode::Diamond, 50}}));
    EXPECT_EQ((*sound)[0].free.contents, (RewardDict{{RewardCode::UnlimitedLives, 0.5F}}));

    // Each row from the template spoils a single value, and the refusal must name that one.
    // 2147483648 is one more than a 32-bit int can hold, and the quoted 50 is a string rather than
    // a number. The last two rows break the structure instead: a level without its free reward,
    // and a document that is no object.
    const std::pair<std::string, std::string_view> refused[] = {
        {table("1e300", "0", "9", "50"), "the experience"},
        {table("0", "0", "9", "50"), "the experience"},
        {table("3.5", "0", "9", "50"), "the experience"},
        {table("3", "1e300", "9", "50"), "a gift box"},
        {table("3", "2147483648", "9", "50"), "a gift box"},
        {table("3", "0", "14", "50"), "a reward's code"},
        {table("3", "0", "-1e300", "50"), "a reward's code"},
        {table("3", "0", "9", "1e300"), "a reward's amount"},
        {table("3", "0", "9", "-1"), "a reward's amount"},
        {table("3", "0", "9", R"("50")"), "a reward's amount"},
        {R"({"levels": [[1, 3, [0, [[9, 50]]]]]})", "level 1"},
        {"[]", "empty"},
    };
    for (const auto& [text, reason] : refused) {
        const Result<std::vector<PassLevel>> read = ParseSeasonTable(text);
        ASSERT_FALSE(read) << text;
        EXPECT_THAT(read.Reason(), testing::HasSubstr(reason)) << text;
    }
}

}  // namespace
}  // namespace hearthside

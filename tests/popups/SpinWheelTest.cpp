/*
 * Follows the wheel from the tap on its button to the claimed prize, stepping the game's time to
 * check what has happened at each moment. The sector isn't fixed in advance, so a test reads it
 * from the wheel after the tap and works out the expected holding from the prize table. Coins go
 * at the tap, the prize is granted when the reward popup opens, and claiming it brings the wheel
 * back.
 */
#include "framework/core/EventMgr.h"
#include "framework/save/SaveManager.h"
#include "popups/wheel/SpinReward.h"
#include "popups/wheel/SummerTime.h"
#include "support/GameTest.h"

namespace hearthside {
namespace {

using testing::ElementsAre;

// A sum that is reached exactly belongs to the lower sector: a draw of 10 still gives sector 0,
// and 11 gives sector 1.
TEST(SpinWheelDraw, TheFirstSectorWhoseRunningSumReachesTheDrawWins) {
    for (const auto& [draw, sector] :
         {std::pair{0, 0}, {10, 0}, {11, 1}, {20, 1}, {21, 2}, {45, 3}, {46, 4}, {90, 6}, {91, 7}, {99, 7}})
        EXPECT_EQ(SummerTime::SectorOf(draw), sector) << draw;
}

class SpinWheelTest : public GameTest {
protected:
    Ref<SummerTime> OpenWheel(int coins) {
        // Set before the popup opens, so that the wheel starts with this balance.
        Wallet().festivalGold = coins;
        const Ref<SummerTime> wheel = Open("summer/SummerTime")->Get<SummerTime>();
        Wait(0.5);
        return wheel;
    }

    /// What the wallet holds of the prize's kind.
    static float Holding(RewardCode type) {
        // The result is in the unit of the prize's num: pieces for tools, hours for unlimited
        // lives and diamonds for the rest. A prize of a new kind needs its own branch here, or
        // diamonds are counted for it.
        if (const std::optional<int> slot = ToolSlotOf(type))
            return static_cast<float>(Wallet().toolNums[*slot]);
        // Saved in seconds but won in hours, so 600 seconds count as one sixth.
        if (type == RewardCode::UnlimitedLives)
            return static_cast<float>(Single().unlimitNum) / 3600;
        return static_cast<float>(Wallet().diamond);
    }

    void Announced(std::vector<RewardDict>& announced) {
        // The listener holds a reference to the caller's vector, which must outlive the events it
        // collects.
        EventMgr::Instance().AddEventListener(EventType::ON_GET_REWARD, App(), [&](const std::any& reward) {
            announced.push_back(std::any_cast<RewardDict>(reward));
        });
    }
};

TEST_F(SpinWheelTest, ASpinTakesAHundredCoinsAndGrantsThePrizeUnderThePointer) {
    const Ref<SummerTime> wheel = OpenWheel(100);
    std::vector<RewardDict> announced;
    Announced(announced);
    Tap("spinBtn");
    EXPECT_EQ(Wallet().festivalGold, 0);
    EXPECT_EQ(TextOf("summerNumText"), "0");
    EXPECT_FALSE(IsShown("spinBtn"));
    EXPECT_TRUE(IsShown("shanyishan"));
    // The draw is settled at the tap, although the wheel is still turning. The holding is read
    // now, before the prize arrives.
    const SummerTime::Prize prize = SummerTime::kPrizes[wheel->rewardNo];
    const float had = Holding(prize.type);

    // The reward popup has to open between 3.6 and 3.8 seconds after the tap.
    Wait(3.6);
    EXPECT_FALSE(IsOpen("summer/SpinReward"));
    Wait(0.2);
    EXPECT_TRUE(IsOpen("summer/SpinReward"));
    EXPECT_FALSE(IsShown("shanyishan"));
    // The prize is already held here, before the claim is tapped.
    EXPECT_NEAR(Holding(prize.type), had + prize.num, 0.01);
    // The pointer stands in the middle of the drawn sector.
    EXPECT_NEAR(std::fmod(wheel->GetNode().Find("bg/wheel/panObj")->rotation + 360 * 8, 45), 22.5, 0.01);

    Wait(1);
    Tap("claim");
    EXPECT_EQ(announced.size(), 1U);
    // The button is still hidden 1.4 seconds after the claim and back by 2.4, with the wheel
    // turned to its starting position.
    Wait(1.4);
    EXPECT_FALSE(IsShown("spinBtn"));
    Wait(1);
    EXPECT_TRUE(CanTap("spinBtn"));
    EXPECT_NEAR(wheel->GetNode().Find("bg/wheel/panObj")->rotation, 0, 0.01);
}

// One coin short of the price, and none are taken.
TEST_F(SpinWheelTest, TooFewCoinsLeadToTheInfoPage) {
    OpenWheel(99);
    Tap("spinBtn");
    Wait(0.5);
    EXPECT_FALSE(IsOpen("summer/SummerTime"));
    EXPECT_TRUE(IsOpen("summer/Howdo"));
    EXPECT_EQ(Wallet().festivalGold, 99);
}

TEST_F(SpinWheelTest, ClosingOrAskingForInfoInMidSpinWaitsForThePrize) {
    for (const std::string button : {"SummerTime(Clone)/bg/close", "info"}) {
        SCOPED_TRACE(button);
        Restart();
        const Ref<SummerTime> wheel = OpenWheel(150);
        Tap("spinBtn");
        const SummerTime::Prize prize = SummerTime::kPrizes[wheel->rewardNo];
        const float had = Holding(prize.type);
        Wait(1);
        // Tapped one second into the spin. The wish is remembered and carried out only once the
        // prize has come.
        Tap(button);
        Wait(0.5);
        EXPECT_TRUE(IsOpen("summer/SummerTime"));
        EXPECT_FALSE(IsOpen("summer/Howdo"));
        // Four seconds after the tap on the button, so the spin is over.
        Wait(2.5);
        EXPECT_TRUE(IsOpen("summer/SpinReward"));
        EXPECT_NEAR(Holding(prize.type), had + prize.num, 0.01);
        EXPECT_EQ(Wallet().festivalGold, 50);
        EXPECT_EQ(IsOpen("summer/Howdo"), button == "info");
        // The wheel is out of sight by now, whichever button was tapped.
        EXPECT_FALSE(IsShown("SummerTime(Clone)"));

        Wait(1);
        Tap("claim");
        Wait(3);
        if (button == "info") {
            Tap("Howdo(Clone)/bg/close");
            Wait(0.5);
            EXPECT_TRUE(CanTap("spinBtn"));
        } else {
            EXPECT_FALSE(IsOpen("summer/SummerTime"));
        }
    }
}

TEST_F(SpinWheelTest, AVideoGrantsThePrizeASecondTime) {
    std::vector<RewardDict> announced;
    Announced(announced);
    int actions = 0;
    // A sixth of an hour is 600 seconds, shown as 10min and granted as soon as the popup is set
    // up.
    Open("summer/SpinReward")->Get<SpinReward>()->InitReward(RewardCode::UnlimitedLives, 1.0F / 6, [&] {
        ++actions;
    });
    EXPECT_EQ(Single().unlimitNum, 600);
    Wait(1.2);
    EXPECT_EQ(TextOf("reward/Text"), "10min");
    Tap("video");
    WatchAd();
    EXPECT_EQ(Single().unlimitNum, 1200);
    EXPECT_EQ(TextOf("reward/Text"), "20min");
    EXPECT_FALSE(IsShown("claim"));
    Wait(1.3);
    EXPECT_FALSE(IsOpen("summer/SpinReward"));
    // Both grants are announced together, as 2/6 of an hour, not as two events of 1/6.
    ASSERT_EQ(announced.size(), 1U);
    EXPECT_FLOAT_EQ(*announced[0].Find(RewardCode::UnlimitedLives), 2.0F / 6);
    EXPECT_EQ(actions, 0);
    // The action waits until after the popup has closed: it hasn't run 1.3 seconds after the
    // video's end but has by 2.9.
    Wait(1.6);
    EXPECT_EQ(actions, 1);
}

TEST_F(SpinWheelTest, TheInfoPageLeadsToTheNextLevel) {
    OpenWheel(0);
    Tap("info");
    Wait(0.5);
    Tap("Howdo(Clone)/bg/play");
    Wait(0.5);
    EXPECT_FALSE(IsOpen("summer/SummerTime"));
    EXPECT_FALSE(IsOpen("summer/Howdo"));
    EXPECT_TRUE(IsOpen("Prefabs/StartLayer"));
}

}  // namespace
}  // namespace hearthside

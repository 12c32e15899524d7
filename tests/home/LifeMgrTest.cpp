/*
 * Checks the life counter of the home screen by setting the saved lives and the start of the
 * running period, then moving the clock and reading the counter's texts.
 */
#include "framework/save/SaveManager.h"
#include "support/GameTest.h"

namespace hearthside {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr std::string_view kLives = "mainBar/energy";

class LifeMgrTest : public GameTest {
protected:
    /// The home screen, `secondsAgo` after the period of the next life began.
    void OpenHome(int lives, int secondsAgo) {
        Wallet().gameLevel = 2;
        Wallet().energy = lives;
        Single().lastTime = Now().Seconds() - secondsAgo;
        LoadScene("Main");
        RunFrames(2);
    }

    std::string Count() { return TextOf(fmt::format("{}/lifeTxt", kLives)); }
    std::string Time() { return TextOf(fmt::format("{}/Text", kLives)); }
};

TEST_F(LifeMgrTest, CreditsWhatCameDueAndCountsDownToTheNextLife) {
    // A life takes 1200 seconds. Of the 1300 gone, 1200 pay for the third life and 100 count
    // toward the next, which leaves 1100 seconds, or 18:20.
    OpenHome(2, 1300);
    EXPECT_EQ(Count(), "3");
    EXPECT_EQ(Time(), "18:20");
    Reports();

    MoveClock(1100);
    // More than a second, so that the counter's next tick sees the moved clock.
    Wait(1.5);
    EXPECT_EQ(Count(), "4");
    EXPECT_EQ(Wallet().energy, 4);
    EXPECT_THAT(Reports(), Contains(testing::Field(&Report::data, HasSubstr(R"("countdown")"))));

    MoveClock(1200);
    Wait(1.5);
    EXPECT_EQ(Count(), "5");
    EXPECT_EQ(Time(), "Full");
}

TEST_F(LifeMgrTest, UnlimitedLivesHideTheCountUntilTheyRunOut) {
    OpenHome(0, 0);
    SaveManager::Instance().SetUnlimit(3700);
    Wait(1);
    EXPECT_FALSE(IsShown(fmt::format("{}/lifeTxt", kLives)));
    EXPECT_TRUE(IsShown(fmt::format("{}/unlimitObj", kLives)));
    // 3700 seconds are 01:01:40; the seconds are left out because they run on during the wait.
    EXPECT_THAT(Time(), testing::StartsWith("01:01:"));

    MoveClock(3700);
    Wait(1.5);
    EXPECT_TRUE(IsShown(fmt::format("{}/lifeTxt", kLives)));
    EXPECT_FALSE(IsShown(fmt::format("{}/unlimitObj", kLives)));
    EXPECT_FALSE(Single().unlimitOpen);
}

}  // namespace
}  // namespace hearthside

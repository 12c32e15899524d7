/*
 * Checks how lives are spent and come back with time. At builds a new Lives for one moment over
 * the same save, so whatever lasts from one call to the next is kept in that save.
 */
#include <gtest/gtest.h>

#include "framework/save/Lives.h"

namespace hearthside {
namespace {

class LivesTest : public testing::Test {
protected:
    /// The lives that many seconds after the save's period began.
    Lives At(double seconds, int max = Lives::kMax) { return {save, max, start.Plus(seconds)}; }

    // The order counts: save is built from start, and energy refers into save, where it stays
    // bound when a test assigns save anew.
    const DateTime start = DateTime::Of(2024, 3, 7);
    SaveData save = SaveData::FirstRun(start);
    int& energy = save.walletData.energy;
};

TEST_F(LivesTest, TheRecountCreditsWholePeriodsAndCarriesTheRest) {
    const struct {
        int lives, seconds, max, expected;
        const char* text;
    } cases[] = {
        {2, 1300, 5, 3, "18:20"}, {3, 2500, 5, 5, "Full"},     {3, 2500, 8, 5, "18:20"},
        {8, 0, 5, 5, "Full"},     {2, -86'400, 5, 2, "20:00"},
    };
    // A period is 1200 s: after 1300 s one life is back and 1100 s remain, shown as 18:20. Recount
    // cuts 8 lives down to a maximum of 5, and a clock behind the start begins a full period.
    for (const auto& [lives, seconds, max, expected, text] : cases) {
        save = SaveData::FirstRun(start);
        energy = lives;
        At(seconds, max).Recount();
        EXPECT_EQ(energy, expected) << seconds;
        EXPECT_EQ(At(seconds, max).TimeText(), text) << seconds;
    }
}

TEST_F(LivesTest, OnlyTheFirstLifeSpentStartsThePeriod) {
    At(100).UseOne();
    At(700).UseOne();
    // The period began at 100 and runs out at 1300, but the life comes a second later, and the
    // next period counts from 1301.
    EXPECT_FALSE(At(1300).Tick());
    EXPECT_EQ(At(1300).TimeText(), "00:00");
    EXPECT_TRUE(At(1301).Tick());
    EXPECT_EQ(energy, 4);
    EXPECT_EQ(At(1302).TimeText(), "19:59");
}

TEST_F(LivesTest, NothingComesBackAtOrAboveTheMaximum) {
    energy = 8;
    EXPECT_FALSE(At(5000, Lives::kMaxWithGoldPass).Tick());
    EXPECT_FALSE(At(5000).Tick());
    EXPECT_TRUE(At(5000).IsFull());
    EXPECT_EQ(energy, 8);
}

TEST_F(LivesTest, UnlimitedTimeAddsUpWhileItRunsAndStartsAnewAfterwards) {
    energy = 0;
    At(0).AddUnlimited(1900);
    At(100).AddUnlimited(1900);
    At(100).UseOne();
    // Two spans of 1900 s from 0 end at 3800, so 3700 s remain.
    EXPECT_EQ(At(100).TimeText(), "01:01:40");
    EXPECT_EQ(At(3741).TimeText(), "00:59");
    EXPECT_FALSE(At(3741).IsEmpty());

    At(10'000).AddUnlimited(1800);
    EXPECT_EQ(At(10'000).TimeText(), "30:00");
    EXPECT_FALSE(At(11'800).Tick());
    EXPECT_TRUE(At(11'800).IsEmpty());
}

}  // namespace
}  // namespace hearthside

#include "framework/level/LevelCheck.h"
#include "playtest/Soak.h"
#include "support/GameTest.h"

namespace hearthside {
namespace {

using testing::IsEmpty;

/// A few seeded games on random boards with every blocker; the long run is the playtest's `soak`.
TEST(Soak, RandomBoardsKeepTheirInvariants) {
    Harness harness;
    Soak soak(harness, 7);
    constexpr int kGames = 4;
    for (int i = 0; i < kGames; ++i)
        soak.PlayGame();
    EXPECT_THAT(soak.Faults(), IsEmpty());
    EXPECT_GT(soak.Turns(), kGames);
    EXPECT_THAT(harness.Problems(), IsEmpty());
}

TEST(Soak, RandomBoardsPassTheLevelCheck) {
    Random random(11);
    for (int i = 0; i < 200; ++i) {
        const MapData map = Soak::RandomLevel(random);
        EXPECT_TRUE(CheckLevel(map)) << CheckLevel(map).Reason();
    }
}

}  // namespace
}  // namespace hearthside

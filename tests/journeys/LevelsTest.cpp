#include "framework/core/Global.h"
#include "framework/level/LevelFile.h"
#include "framework/save/SaveManager.h"
#include "match3/GameControl.h"
#include "playtest/BoardSight.h"
#include "playtest/Bot.h"
#include "support/GameTest.h"

namespace hearthside {
namespace {

using testing::AnyOf;
using testing::Eq;
using testing::IsEmpty;

constexpr int kLevels = Global::MaxLevel;
/// The levels are split into a few stretches, so that they play side by side.
constexpr int kStretch = 504;

/// Every level of the game loads, asks for what its board holds, and is played by the bot to a win or a loss
/// without the game stalling or reporting a problem.
class ReleaseLevels : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(ReleaseLevels, LoadAndArePlayedToTheirEnd) {
    EnsureCanvas();
    for (int level = GetParam(); level < GetParam() + kStretch && level <= kLevels; ++level) {
        const Result<MapData> map = LoadLevel(level);
        ASSERT_TRUE(map) << map.Reason();
        Wallet().gameLevel = level;
        try {
            LoadScene("game");
            RunFrames(1);
            const Ref<GameControl> control = boardsight::Control();
            ASSERT_TRUE(control) << "level " << level;
            EXPECT_TRUE(control->VerifyTarget()) << "level " << level;
            EXPECT_THAT(Bot(*this).Play().outcome, AnyOf(Eq("won"), Eq("lost"))) << "level " << level;
        } catch (const HarnessError& error) {
            ADD_FAILURE() << "level " << level << ": " << error.what();
        }
        EXPECT_THAT(TakeProblems(), IsEmpty()) << "level " << level;
    }
}

INSTANTIATE_TEST_SUITE_P(Stretches, ReleaseLevels, testing::Range(1, kLevels + 1, kStretch));

}  // namespace
}  // namespace hearthside

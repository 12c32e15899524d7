/*
 * Checks the win streak's popup and its tip against the saved win count and the flag that opens
 * the streak, and where play leads when no level is left.
 */
#include "engine/widgets/Image.h"
#include "framework/core/Global.h"
#include "framework/save/SaveManager.h"
#include "support/GameTest.h"

namespace hearthside {
namespace {

using Streak = GameTest;

TEST_F(Streak, LightsAStepForEachWinUpToThreeAndTheTipHidesWithoutAStreak) {
    struct Case {
        int wins;
        bool isOpen;
        int lit;
    };
    // Five wins still light only three steps. The last row shows that the flag hides the tip but
    // leaves the steps lit.
    for (const auto& [wins, isOpen, lit] :
         {Case{5, true, 3}, Case{2, true, 2}, Case{0, true, 0}, Case{2, false, 2}}) {
        SCOPED_TRACE(wins);
        Single().winCount = wins;
        Single().winStreakOpen = isOpen;
        Open("Prefabs/Liansheng");
        Wait(0.6);
        int reached = 0;
        // A lit step is known by its picture, whose path contains "reached"; each match adds one.
        for (int step = 1; step <= 3; ++step)
            reached += NodeAt(fmt::format("step{}", step)).Get<Image>()->sprite->path.find("reached") !=
                       std::string::npos;
        EXPECT_EQ(reached, lit);
        Tap("close");

        Ref<Node> tip = Open("Prefabs/LianshengTip");
        Wait(0.3);
        EXPECT_EQ(IsOpen("Prefabs/LianshengTip"), isOpen && wins > 0);
        // Clears the tip before the next row, whether or not it showed.
        tip->Destroy();
        Wait(0.1);
    }
}

TEST_F(Streak, PlayPastTheLastLevelSaysMoreIsComing) {
    // The first level number past the last one.
    Globals().curLevel = Global::MaxLevel + 1;
    Open("Prefabs/Liansheng");
    Wait(0.6);
    Tap("play");
    Wait(0.6);
    EXPECT_FALSE(IsOpen("Prefabs/Liansheng"));
    EXPECT_TRUE(IsOpen("Prefabs/ComingSoon"));
}

}  // namespace
}  // namespace hearthside

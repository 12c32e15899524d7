/*
 * Follows the start from the logo to the menu or straight home, with the reports sent on the way,
 * then checks how finished rooms are passed and how commands prepare a save. Tests that want the
 * menu set `gameLevel` to 2 before running any frame, because the choice between menu and home
 * falls while the start plays.
 */
#include "app/StartScene.h"
#include "framework/config/GameConfig.h"
#include "framework/save/SaveManager.h"
#include "playtest/Command.h"
#include "support/GameTest.h"

namespace hearthside {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

using StartUpTest = GameTest;

TEST_F(StartUpTest, ANewPlayerGoesHomeWithoutSeeingTheMenu) {
    RunFrames(100);
    EXPECT_EQ(SceneName(), "Logo");
    WaitUntil([&] { return SceneName() == "Start"; }, 0.1);
    Wait(2.4);
    EXPECT_FALSE(IsOpen("Prefabs/Loading"));
    // Stops at whichever comes first, so that a menu shown on the way fails the next check instead
    // of being passed over.
    WaitUntil([&] { return SceneName() == "Main" || IsShown("menu/play"); }, 1);
    EXPECT_EQ(SceneName(), "Main");
    EXPECT_THAT(ReportNames("analytics"), testing::IsSupersetOf({"open_app", "user_login"}));
}

TEST_F(StartUpTest, AReturningPlayerGetsTheMenuAndLaterVisitsStartNothingAgain) {
    Wallet().gameLevel = 2;
    WaitFor("menu/play");
    EXPECT_THAT(Overflows(), IsEmpty());
    EXPECT_THAT(ReportNames("analytics"), Contains("open_app"));

    LoadScene("Start");
    WaitFor("menu/play", 1.3);
    EXPECT_FALSE(IsShown("loading"));
    // The report of the first visit was taken by the call above, so this one shows what the second
    // visit sent.
    EXPECT_THAT(ReportNames("analytics"), Not(Contains("open_app")));

    // Worked out once, as the button may be out of reach after the first tap. Both taps together
    // may log in only once.
    const Vec2 play = *sight::Reach("menu/play");
    Tap(play);
    Tap(play);
    WaitUntil([&] { return SceneName() == "Main"; });
    EXPECT_THAT(ReportNames("analytics"), Contains("user_login").Times(1));
}

TEST_F(StartUpTest, OnlyASecondPressOfBackWithinASecondQuits) {
    Wallet().gameLevel = 2;
    WaitFor("menu/play");
    Back();
    EXPECT_THAT(ReportNames("analytics"), Contains("close_app").Times(1));
    // Longer than a second, so the next press counts as a first one again. The 0.8 seconds after
    // that are within the limit, and the third press quits.
    Wait(1.5);
    Back();
    Wait(0.8);
    EXPECT_FALSE(App().WantsToQuit());
    Back();
    EXPECT_TRUE(App().WantsToQuit());
}

TEST_F(StartUpTest, ACompleteRoomGivesWayToTheNext) {
    /// A chapter and a room.
    using Place = std::pair<int, int>;
    struct Case {
        Place from;
        bool isComplete;
        Place reached;
        Place shown;
    };
    // The last entry is only where progress goes when all is done. With 5 entries the last chapter
    // to play is 3, and completing it leads to {4, 0} while its last room stays on show.
    const int lastChapter = static_cast<int>(Chapters().size()) - 2;
    const Place endOfFirst{0, Chapters().front().roomLength - 1};
    const Place veryLast{lastChapter, Chapters().at(lastChapter).roomLength - 1};

    for (const auto& [from, isComplete, reached, shown] :
         {Case{{0, 1}, false, {0, 1}, {0, 1}}, Case{{0, 1}, true, {0, 2}, {0, 2}},
          Case{endOfFirst, true, {1, 0}, {1, 0}}, Case{veryLast, true, {lastChapter + 1, 0}, veryLast}}) {
        GameProgress& progress = Progress();
        progress = {.currentLevel = from.first, .currentRoom = from.second};
        // Chapters and rooms count from 0, so place {0, 1} needs one chapter with two rooms, and
        // the last of each is the one in play.
        progress.levelDatas.resize(from.first + 1);
        std::vector<RoomData>& rooms = progress.levelDatas.back().roomDatas;
        rooms.resize(from.second + 1);
        rooms.back().steps.Set("sofa", {.isUnlock = true});
        // The single step that decides: left locked, it keeps the room from being complete.
        rooms.back().steps.Set("rug", {.isUnlock = isComplete});

        // The second time is the next visit, which must find nothing left to do.
        for (int visit = 0; visit < 2; ++visit) {
            StartScene::CorrectData();
            EXPECT_EQ(Place(progress.currentLevel, progress.currentRoom), reached);
            EXPECT_EQ(Place(progress.selectLevel, progress.selectRoom), shown);
        }
    }
}

TEST_F(StartUpTest, TheSaveCanBePreparedByCommand) {
    const auto answer = [&](std::string_view line) { return Command::Answer(*this, line); };
    for (const char* line :
         {"set walletData.gameLevel 40", "set walletData.toolNums.3 9",
          R"(set gameProgress.levelDatas [{"roomDatas": [{"stepList": [{"stepName": "sofa"}]}]}])"})
        EXPECT_EQ(answer(line)["ok"], true) << line;
    // "toolNums.3" was taken above, but "toolNums.7" is no valid place, and gold takes a number,
    // not true.
    for (const char* line :
         {"set walletData.silver 1", "set walletData.gold true", "set walletData.toolNums.7 1"})
        EXPECT_EQ(answer(line)["ok"], false) << line;

    // What is read after this comes from the data folder, not from the memory of the first game.
    Restart();
    EXPECT_EQ(answer("save")["walletData"]["gameLevel"], 40);
    EXPECT_EQ(Wallet().toolNums[3], 9);
    EXPECT_EQ(Progress().levelDatas.at(0).roomDatas.at(0).steps.begin()->first, "sofa");
}

}  // namespace
}  // namespace hearthside

/*
 * Tests a room of the home screen with its furniture steps: switching rooms, buying a step,
 * changing its style and repairing saved records. OpenHome writes the progress first and then
 * loads the scene through Reload, since the room is built from those records. Tests that alter a
 * record afterwards call Reload themselves to see the effect. Taps go to nodes of the first room,
 * while outcomes are read from the records, the wallet and the live panel.
 */
#include "framework/save/SaveManager.h"
#include "home/MainPanel.h"
#include "support/GameTest.h"

namespace hearthside {
namespace {

constexpr std::string_view kRoom = "MainPanel/sceneGrid/Scene0(Clone)";

class RoomTest : public GameTest {
protected:
    /// The home screen of a player past the story's first dialogs, in the first room. `bought` steps are
    /// bought in their first style.
    void OpenHome(int gold, const std::vector<std::string>& bought = {}) {
        Wallet().gameLevel = 5;
        Wallet().gold = gold;
        Single().storySection = 5;
        GameProgress& progress = Progress();
        // Replaces whatever progress there was with one chapter of one room, so that index 0 is
        // valid for the loop below and for Record.
        progress.levelDatas.assign(1, {.isUnlock = true});
        progress.levelDatas[0].roomDatas.assign(1, {.isUnlock = true});
        for (const std::string& step : bought)
            progress.levelDatas[0].roomDatas[0].steps.Set(step, {.isUnlock = true, .stepName = step});
        Reload();
    }

    void Reload() {
        LoadScene("Main");
        // The frames give the loading cover time to appear; without it on screen the wait below
        // would pass at once.
        RunFrames(2);
        WaitUntil([&] { return !IsOpen("Prefabs/Loading"); });
    }

    // The step needs a record already, as the result of Find is dereferenced directly. The
    // reference points into the progress, so fetch it again after the records are replaced.
    StepData& Record(const std::string& step) {
        return *Progress().levelDatas[0].roomDatas[0].steps.Find(step);
    }
    std::string Item(std::string_view name) const { return fmt::format("{}/{}", kRoom, name); }
};

TEST_F(RoomTest, ASecondSwitchUnderTheCoverIsIgnoredAndTheCoverGoes) {
    OpenHome(0);
    // The second call comes 0.2 seconds later, while the cover is still up. One child in the grid
    // shows that no second room was built, and the tappable Play button shows that the cover let
    // go of the screen.
    MainPanel::Live()->JumpToScene();
    Wait(0.2);
    MainPanel::Live()->JumpToScene();
    Wait(2);
    EXPECT_FALSE(IsOpen("Prefabs/Loading"));
    EXPECT_EQ(NodeAt("MainPanel/sceneGrid").ChildCount(), 1);
    EXPECT_TRUE(CanTap("btn_Play"));
}

TEST_F(RoomTest, AMissingBundleLeavesAScreenThatStillWorks) {
    OpenHome(0);
    Progress().festivalRoom = 1;
    MainPanel::Live()->JumpToFestivalScene();
    Wait(2);
    EXPECT_FALSE(IsOpen("Prefabs/Loading"));
    // With no room loaded there is no step manager either, so code that uses it must allow for
    // null in this state. The ordinary room loaded below brings it back.
    EXPECT_FALSE(MainPanel::Live()->stepMgr);
    EXPECT_TRUE(IsShown("MainPanel/noRoom"));
    Tap("btn_Play");
    WaitUntil([&] { return IsOpen("Prefabs/StartLayer"); });

    MainPanel::Live()->JumpToScene();
    Wait(2);
    EXPECT_TRUE(MainPanel::Live()->stepMgr);
    EXPECT_FALSE(IsShown("MainPanel/noRoom"));
}

TEST_F(RoomTest, AFinishedRoomLeftBeforeItsShareStillLeadsOnWhenItComesBack) {
    OpenHome(0);
    RoomData& room = Progress().levelDatas[0].roomDatas[0];
    // The loop runs over a copy because Set changes the container being read. No steps were passed
    // to OpenHome, so the names are those that loading the room filled in.
    for (const auto& [name, step] : std::vector(room.steps.begin(), room.steps.end()))
        room.steps.Set(name, {.isUnlock = true, .stepName = name});
    Reload();
    WaitFor("Share(Clone)/bg/close", 15);
    Tap("Share(Clone)/bg/close");
    // Closing the share popup is what moves the player on: both indexes go from room 0 to room 1.
    EXPECT_EQ(Progress().currentRoom, 1);
    EXPECT_EQ(Progress().selectRoom, 1);
}

TEST_F(RoomTest, TheTapLockOpensAlthoughTheTappedItemIsGone) {
    OpenHome(0, {"Sofa"});
    Tap(Item("sofa"));
    // The lock is shared by the items and not held by one, so it must be released even when a
    // scene change destroys the item that took it.
    EXPECT_FALSE(StepObj::IsTouchFree());
    LoadScene("Main");
    Wait(0.5);
    EXPECT_TRUE(StepObj::IsTouchFree());
}

TEST_F(RoomTest, MissingRecordsArePaddedAndAStyleBeyondTheListFallsBackToTheFirst) {
    OpenHome(0, {"Sofa"});
    // Style 7 lies past the end of the sofa's list. The reload writes 0 back into the record as
    // well as showing the first style.
    Record("Sofa").selectIndex = 7;
    Reload();
    EXPECT_EQ(Record("Sofa").selectIndex, 0);
    EXPECT_TRUE(IsShown(Item("sofa")));

    GameProgress& progress = Progress();
    progress.levelDatas.clear();
    // Index 1 for chapter and room needs two of each, so loading has to grow the empty list to two
    // chapters and the second chapter to two rooms, with steps filled in.
    progress.currentLevel = progress.selectLevel = 1;
    progress.currentRoom = progress.selectRoom = 1;
    Reload();
    ASSERT_EQ(progress.levelDatas.size(), 2);
    ASSERT_EQ(progress.levelDatas[1].roomDatas.size(), 2);
    EXPECT_FALSE(progress.levelDatas[1].roomDatas[1].steps.empty());
}

TEST_F(RoomTest, ItemTapsWaitForThePurchaseToEndAndTheStepIsPaidOnce) {
    OpenHome(1000);
    Tap(fmt::format("{}/Btn_OpenBuy(Clone)/btn_OpenBuy", kRoom));
    Tap("BuyPanel(Clone)/btn_Buy");
    // The second tap must not pay again: 1000 less one price of 300 leaves 700.
    Tap("BuyPanel(Clone)/btn_Buy");
    WaitFor("SelectPanel(Clone)/btn_OK");
    EXPECT_EQ(Wallet().gold, 700);
    Tap("SelectPanel(Clone)/btn_OK");

    // The progress bar counts the step up; the item is shown but takes no tap yet.
    Wait(0.5);
    ASSERT_TRUE(IsOpen("Prefabs/TopBar_Progress"));
    Tap(Item("sofa"));
    EXPECT_FALSE(IsOpen("Prefabs/SelectPanel"));
    WaitUntil([&] { return !IsOpen("Prefabs/TopBar_Progress"); });
    Wait(0.5);
    EXPECT_EQ(Wallet().gold, 700);
    EXPECT_EQ(MainPanel::Live()->stepMgr->openBuys.size(), 2);

    Tap(Item("sofa"));
    EXPECT_TRUE(IsOpen("Prefabs/SelectPanel"));
}

TEST_F(RoomTest, ThumbnailsKeepTheirStylesWhenTheStepHasNoThumbnailPictures) {
    OpenHome(0, {"Sofa"});
    // Empties the pictures on the live step before the panel opens, so the selection has to work
    // without them. The third style is stored as index 2, counted from 0.
    MainPanel::Live()->stepMgr->FindStepObj("Sofa")->selfStep->smalls.clear();
    Tap(Item("sofa"));
    // The last copy of the first thumbnail is the third style.
    Tap("selectBar/tog_Selection(Clone)");
    WaitFor("SelectPanel(Clone)/btn_OK");
    Tap("SelectPanel(Clone)/btn_OK");
    EXPECT_EQ(Record("Sofa").selectIndex, 2);
}

TEST_F(RoomTest, AConfirmedStyleSparklesForTwoSeconds) {
    OpenHome(0, {"Sofa"});
    Tap(Item("sofa"));
    WaitFor("SelectPanel(Clone)/btn_OK");
    Tap("SelectPanel(Clone)/btn_OK");
    // Looks the node up on each call, so it reports the present state and keeps no hold on a
    // removed effect.
    const auto isSparkling = [&] { return bool(NodeAt(kRoom).FindBelow("particles(Clone)")); };
    EXPECT_TRUE(isSparkling());
    // The checks at 1.9 and 2.1 seconds bracket the two-second life with a tenth to spare on
    // either side.
    Wait(1.9);
    EXPECT_TRUE(isSparkling());
    Wait(0.2);
    EXPECT_FALSE(isSparkling());
}

TEST_F(RoomTest, AStyleBehindAVideoIsStoredOnceTheVideoIsWatched) {
    OpenHome(0, {"Curtains"});
    Tap(Item("curtains"));
    // The curtains' third style, the last thumbnail, waits for a video.
    Tap("selectBar/tog_Selection(Clone)");
    WaitFor("SelectPanel(Clone)/btn_OK");
    Tap("SelectPanel(Clone)/btn_OK");
    // Confirming alone stores nothing: the record keeps index 0 until the video has been watched,
    // and then takes index 2 together with the watched mark.
    EXPECT_EQ(Record("Curtains").selectIndex, 0);
    WaitFor("VideoFixture(Clone)/bg/video");
    Reports();
    Tap("VideoFixture(Clone)/bg/video");
    WatchAd();
    WaitUntil([&] { return !IsOpen("Prefabs/SelectPanel"); });
    EXPECT_EQ(Record("Curtains").selectIndex, 2);
    EXPECT_TRUE(Record("Curtains").watchVideo);
    EXPECT_THAT(ReportNames("vendor"), testing::Contains("design_ad_get"));
}

}  // namespace
}  // namespace hearthside

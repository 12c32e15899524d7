/*
 * Plays levels with the developer options on and works the TestMode panel through taps, as a
 * tester would. The fixture starts the application as a developer, and PlayLevel brings up the
 * game scene and waits for the panel before a test goes on. Results are read from the current
 * level, the wallet, the scene name and the message box. Tests that need a special board write it
 * as a resource before the level is played.
 */
#include "editor/MessageBox.h"
#include "engine/Application.h"
#include "framework/core/Global.h"
#include "framework/level/LevelFile.h"
#include "framework/save/SaveManager.h"
#include "match3/GameControl.h"
#include "playtest/BoardSight.h"
#include "support/GameTest.h"

namespace hearthside {
namespace {

Options Developer() {
    Options options;
    options.isDev = true;
    return options;
}

class TestModeTest : public GameTest {
protected:
    TestModeTest() : GameTest(Developer()) {}

    void PlayLevel(int level) {
        // Set before the scene loads, because the game scene takes the level to play from the
        // wallet.
        Wallet().gameLevel = level;
        LoadScene("game");
        WaitUntil([] { return GameControl::Live() != nullptr; });
        // A live GameControl doesn't mean that the panel is up yet, so its button is waited for as
        // well.
        WaitFor("TestMode/nextBtn");
    }

    std::string Message() const { return NodeAt("MessageBox(Clone)").Get<MessageBox>()->GetMessage(); }

    /// A 7 by 7 board without grass, whose grass goal asks for `cells` cells.
    void WriteGrassLevel(int level, int cells) {
        MapData map = MapData::Blank(7, 7);
        map.move = 20;
        map.targets = {{Goal::Grass, cells}};
        // Three colours with equal weight numbers give the board pieces to fill itself with.
        map.creators = {{PieceType::Colour1, 1}, {PieceType::Colour2, 1}, {PieceType::Colour3, 1}};
        WriteResource(LevelPath(level) + ".txt", LevelFileText(map));
    }
};

TEST_F(TestModeTest, NextAndPreviousPlayTheLevelBesideAndKeepItInTheSave) {
    PlayLevel(7);
    Tap("TestMode/nextBtn");
    // Checking for a live GameControl alone could succeed at once with the one of level 7, so the
    // level number is part of the condition.
    WaitUntil([] { return GameControl::Live() != nullptr && Globals().curLevel == 8; });
    EXPECT_EQ(SceneName(), "game");
    EXPECT_EQ(Wallet().gameLevel, 8);
    EXPECT_EQ(TextOf("m_targetBg/lv/text"), "lv 8");

    WaitFor("TestMode/preBtn");
    Tap("TestMode/preBtn");
    // Gives the tap time to take effect. The old panel has a button of the same path, which could
    // otherwise satisfy the next wait.
    Wait(0.5);
    WaitFor("TestMode/preBtn");
    Tap("TestMode/preBtn");
    WaitUntil([] { return GameControl::Live() != nullptr && Globals().curLevel == 6; });
    // The save request was carried out across the scene loads.
    Restart(Developer());
    // Read after a restart, so the number comes from the stored save: 7 went to 8, then back twice
    // to 6.
    EXPECT_EQ(Wallet().gameLevel, 6);
}

TEST_F(TestModeTest, ALevelWithoutAFileIsNeitherPlayedNorSaved) {
    // The two ends of the range: the level before 1 would be 0, and the one after MaxLevel has no
    // file.
    for (const int level : {1, Global::MaxLevel}) {
        PlayLevel(level);
        Tap(level == 1 ? "TestMode/preBtn" : "TestMode/nextBtn");
        Wait(0.5);
        EXPECT_EQ(Message(), "关卡无法试玩！") << level;
        EXPECT_EQ(std::tie(Globals().curLevel, Wallet().gameLevel), std::tie(level, level));
        Tap("MessageBox(Clone)/bg/buttons/yes");
        Wait(0.5);
        EXPECT_FALSE(IsOpen("Prefabs/MessageBox"));
        EXPECT_EQ(SceneName(), "game");
    }
}

TEST_F(TestModeTest, TheGoalCheckComparesTheGoalsWithTheBoard) {
    // None of the 7 * 7 = 49 cells has grass, and the check counts those cells, so 49 is the right
    // goal and 10 is a wrong one.
    WriteGrassLevel(500, 49);
    WriteGrassLevel(501, 10);
    for (const auto& [level, message] :
         {std::pair(500, "目标正确！！"), std::pair(501, "目标不对！！！！！")}) {
        PlayLevel(level);
        Tap("TestMode/verifyTargetBtn");
        Wait(0.5);
        EXPECT_EQ(Message(), message) << level;
        Tap("MessageBox(Clone)/bg/buttons/yes");
        Wait(0.5);
    }
}

TEST_F(TestModeTest, TheSpeedButtonsSetTheGameSpeedAndTheEditorButtonOpensTheEditor) {
    PlayLevel(7);
    Tap("TestMode/timeScaleBtn");
    EXPECT_EQ(App().timeScale, 2);
    Tap("TestMode/timeNomalBtn");
    EXPECT_EQ(App().timeScale, 1);
    Tap("TestMode/editBtn");
    WaitUntil([&] { return SceneName() == "Editer"; });
}

TEST_F(TestModeTest, ThePanelCoversNoCellOfTheLargestShippedBoard) {
    MapData map = MapData::Blank(9, 9);
    map.targets = {{Goal::Colour1, 10}};
    map.creators = {{PieceType::Colour1, 1}, {PieceType::Colour2, 1}, {PieceType::Colour3, 1}};
    WriteResource(LevelPath(500) + ".txt", LevelFileText(map));
    PlayLevel(500);
    for (int x = 0; x < map.width; ++x) {
        for (int y = 0; y < map.height; ++y) {
            // Asks the stage what a touch on each of the 81 cells would meet. A node of the panel
            // in front would have "TestMode" in its path.
            const Ref<Node> touched = App().GetStage().HitTest(boardsight::CellPoint({x, y}));
            ASSERT_TRUE(touched);
            EXPECT_EQ(touched->Path().find("TestMode"), std::string::npos) << x << ", " << y;
        }
    }
}

TEST_F(TestModeTest, APlayerSeesNoPanel) {
    Restart(Options{});
    // PlayLevel can't be used here, since it waits for a panel button that must not appear.
    Wallet().gameLevel = 7;
    LoadScene("game");
    WaitUntil([] { return GameControl::Live() != nullptr; });
    // Leaves time for a panel that comes up late to be noticed.
    Wait(1);
    EXPECT_FALSE(IsShown("TestMode"));
    EXPECT_FALSE(IsShown("InfoText"));
}

}  // namespace
}  // namespace hearthside

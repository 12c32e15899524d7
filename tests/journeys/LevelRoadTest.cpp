// Whole levels played from the home screen's Play button to their end and back, by pointer only: the
// start popup, the board (the bot's swipes), the bonus of a win, the revives of a loss and the quit.

#include "engine/Application.h"
#include "framework/core/Global.h"
#include "framework/level/LevelFile.h"
#include "framework/save/SaveManager.h"
#include "match3/GameControl.h"
#include "match3/rules/GameFinish.h"
#include "playtest/Bot.h"
#include "support/GameTest.h"

namespace hearthside {
namespace {

constexpr int kFirstDiamonds = 300;

class LevelRoad : public GameTest {
protected:
    /// The player stands at `level`, which has `moves` moves to collect `goal` pieces of one colour.
    void Reach(int level, int moves, int goal) {
        MapData map = MapData::Blank(7, 7);
        map.move = moves;
        map.targets = {{Goal::Colour1, goal}};
        map.creators = {{PieceType::Colour1, 1},
                        {PieceType::Colour2, 1},
                        {PieceType::Colour3, 1},
                        {PieceType::Colour4, 1},
                        {PieceType::Colour5, 1}};
        WriteResource(LevelPath(level) + ".txt", LevelFileText(map));
        Wallet().gameLevel = level;
        Single().storySection = kPastTheStory;
        LoadScene("Main");
    }

    /// From the home screen into the level, through the start popup.
    void EnterLevel() {
        WaitFor("btn_Play");
        Tap("btn_Play");
        WaitFor("StartLayer(Clone)/bg/play");
        Tap("StartLayer(Clone)/bg/play");
        WaitUntil([&] { return SceneName() == "game"; });
        WaitUntil([&] { return Bot::AtRest(Control()); });
    }

    std::string PlayToTheEnd() { return Bot(*this).Play().outcome; }

    GameControl& Control() const { return *GameControl::Live(); }
    int MovesLeft() const { return Control().board.m_moveNum; }

    /// Waits for the revive offer to be open and its buttons in place.
    void WaitForRevive() {
        WaitUntil([&] { return IsOpen("Prefabs/FuhuoLayer"); });
        WaitFor("FuhuoLayer(Clone)/bg/close");
        Wait(0.5);
    }

    /// Plays the moves that a revive gave until they run out again.
    void PlayRevivedMoves(int moves) {
        WaitUntil([&] { return Bot::AtRest(Control()); });
        EXPECT_EQ(MovesLeft(), moves);
        EXPECT_EQ(PlayToTheEnd(), "lost");
        WaitForRevive();
    }

    /// As it is once ten moves are left.
    void ShowVideoTool() { App().GetStage().Canvas().Find("m_videoTool")->SetActive(true); }

    static constexpr int kPastTheStory = 99;
};

TEST_F(LevelRoad, AWinTurnsTheMovesLeftIntoSpecialsPaysForThemAndGoesHome) {
    Reach(40, 25, 8);
    EnterLevel();
    const int gold = Wallet().gold;
    ASSERT_EQ(PlayToTheEnd(), "won");
    const int movesLeft = MovesLeft();
    ASSERT_GT(movesLeft, 0);
    ShowVideoTool();

    WaitFor("m_skipPanel");
    WaitUntil([&] { return IsOpen("GoldReserve/ReserveTarget"); }, 60);
    // Nothing of play shows through the shade of the screens that follow.
    EXPECT_FALSE(IsShown("btn_Setting/setBtn"));
    EXPECT_FALSE(IsShown("m_videoTool"));
    const int reserve = Prefs().GetInt("Reserve_total");
    EXPECT_GE(reserve, 20);
    EXPECT_LE(reserve, 25);

    WaitUntil([&] { return IsOpen("Prefabs/WinLayer"); }, 5);
    EXPECT_EQ(Wallet().gameLevel, 41);
    const int coins = Wallet().gold - gold;
    EXPECT_EQ(TextOf("WinLayer(Clone)/Text"), std::to_string(coins));
    // The base of level 40, and at least two for each move left, placed as a special and fired.
    EXPECT_GE(coins, 400 + 2 * movesLeft);
    EXPECT_EQ(App().timeScale, 1);

    Wait(0.7);
    Tap("WinLayer(Clone)/video");
    WatchAd();
    EXPECT_EQ(Wallet().diamond, kFirstDiamonds + 15);
    // The video started the coins' flight; the last lands after 1.7 s.
    Wait(1.75);
    EXPECT_EQ(TextOf("GoldBar"), std::to_string(Wallet().gold));
    EXPECT_EQ(TextOf("DiamondBar"), std::to_string(Wallet().diamond));
    WaitUntil([&] { return SceneName() == "Main"; }, 2);
    EXPECT_EQ(Wallet().this_level_lose_num, 0);
}

TEST_F(LevelRoad, ASkippedBonusPaysForTheMovesStillOnTheCounter) {
    Reach(19, 25, 8);
    EnterLevel();
    const int gold = Wallet().gold;
    ASSERT_EQ(PlayToTheEnd(), "won");
    WaitFor("m_skipPanel");
    Wait(0.3);
    const int movesAtSkip = MovesLeft();
    Tap("m_skipPanel");
    // Below level 20 the reserve is not shown: the win screen follows a second later, to the frame, of
    // which the tap took one.
    RunFrames(58);
    EXPECT_FALSE(IsOpen("Prefabs/WinLayer"));
    RunFrames(1);
    ASSERT_TRUE(IsOpen("Prefabs/WinLayer"));
    EXPECT_FALSE(IsOpen("GoldReserve/ReserveTarget"));
    const int coins = Wallet().gold - gold;
    // A bonus step may still take one move and fire one special behind the faded board.
    EXPECT_GE(coins, 400 + 2 * (movesAtSkip - 1));
    EXPECT_EQ(TextOf("WinLayer(Clone)/Text"), std::to_string(coins));

    // A tap in the first second does nothing; one after it goes home two seconds later.
    Tap(Vec2{640, 700});
    Wait(1);
    Tap(Vec2{640, 700});
    Wait(1.9);
    EXPECT_EQ(SceneName(), "game");
    WaitUntil([&] { return SceneName() == "Main"; }, 1);
    EXPECT_EQ(Wallet().gameLevel, 20);
}

TEST_F(LevelRoad, OneTapSkipsTheBonusAloneAndTheWinScreenHoldsItsCoinsUntilItsOwnTap) {
    struct Case {
        int level;
        /// From the moment that the skip prompt shows; none: the tap comes once the bonus has ended.
        std::optional<double> tapAfter;
    };
    for (const auto& [level, tapAfter] : {
             // While the moves turn into specials, while they fire, and with the reserve's gain between.
             Case{19, 0.3},
             Case{19, 4},
             Case{40, 0.3},
             Case{19, std::nullopt},
         }) {
        SCOPED_TRACE(fmt::format("level {}, tap after {}", level, tapAfter.value_or(-1)));
        Reach(level, 12, 8);
        EnterLevel();
        ASSERT_EQ(PlayToTheEnd(), "won");
        WaitFor("m_skipPanel");
        if (tapAfter) {
            Wait(*tapAfter);
            Tap("m_skipPanel");
        } else {
            WaitUntil([&] { return !CanTap("m_skipPanel"); }, 60);
            Tap(Vec2{640, 360});
        }
        WaitUntil([&] { return IsOpen("Prefabs/WinLayer"); }, 5);
        // Far past the first second in which the win screen takes no tap, its coins are still there.
        Wait(3);
        EXPECT_EQ(SceneName(), "game");
        EXPECT_TRUE(IsShown("WinLayer(Clone)/Text"));
        EXPECT_FALSE(IsShown("WinLayer(Clone)/GoldBar"));
        Tap(Vec2{640, 700});
        WaitUntil([&] { return SceneName() == "Main"; }, 3);
    }
}

TEST_F(LevelRoad, ALossOffersEachReviveThenTheLoseScreenWhoseRetryStartsAgain) {
    Reach(30, 1, 999);
    EnterLevel();
    EXPECT_EQ(Wallet().this_level_lose_num, 1);
    ASSERT_EQ(PlayToTheEnd(), "lost");
    WaitForRevive();

    // Diamonds: the first revive is within a new player's purse, and the next costs more.
    EXPECT_EQ(TextOf("FuhuoLayer(Clone)/bg/play"), "90");
    Tap("FuhuoLayer(Clone)/bg/play");
    EXPECT_EQ(Wallet().diamond, kFirstDiamonds - 90);
    PlayRevivedMoves(5);
    EXPECT_EQ(TextOf("FuhuoLayer(Clone)/bg/play"), "130");

    // A video gives three moves, once.
    Tap("FuhuoLayer(Clone)/bg/video");
    WatchAd();
    PlayRevivedMoves(3);
    EXPECT_FALSE(CanTap("FuhuoLayer(Clone)/bg/video"));

    // Giving up brings the second-chance pack, whose purchase revives with five moves and a special.
    Tap("FuhuoLayer(Clone)/bg/close");
    WaitFor("FuhuoPack(Clone)/bg/second1/play");
    Tap("FuhuoPack(Clone)/bg/second1/play");
    ConfirmPurchase();
    EXPECT_EQ(Wallet().diamond, kFirstDiamonds - 90 + 200);
    WaitFor("RewardLayer(Clone)");
    Wait(1);
    Tap("RewardLayer(Clone)");
    WaitUntil([&] { return !IsOpen("Prefabs/RewardLayer"); }, 5);
    Wait(1);
    EXPECT_TRUE(Control().gameFinish->HasSpecial());
    PlayRevivedMoves(5);
    EXPECT_EQ(TextOf("FuhuoLayer(Clone)/bg/play"), "170");

    // The pack comes once an attempt: giving up now loses the level.
    EXPECT_EQ(Wallet().energy, 5);
    ShowVideoTool();
    Tap("FuhuoLayer(Clone)/bg/close");
    // 0.8 s to the frame, of which the tap took one.
    RunFrames(46);
    EXPECT_FALSE(IsOpen("Prefabs/LoseLayer"));
    RunFrames(1);
    EXPECT_TRUE(IsOpen("Prefabs/LoseLayer"));
    EXPECT_FALSE(IsOpen("PackSell/FuhuoPack"));
    EXPECT_EQ(Wallet().energy, 4);
    EXPECT_EQ(App().timeScale, 1);
    EXPECT_FALSE(IsShown("btn_Setting/setBtn"));
    EXPECT_FALSE(IsShown("m_videoTool"));

    WaitFor("LoseLayer(Clone)/bg/play");
    Tap("LoseLayer(Clone)/bg/play");
    WaitUntil([&] { return SceneName() == "game" && !IsOpen("Prefabs/LoseLayer"); });
    WaitUntil([&] { return Bot::AtRest(Control()); });
    EXPECT_EQ(MovesLeft(), 1);
    EXPECT_EQ(Wallet().this_level_lose_num, 1);
}

TEST_F(LevelRoad, QuittingAsksFirstCostsALifeAndLeavesAtNormalSpeed) {
    Reach(30, 20, 999);
    EnterLevel();
    App().timeScale = 2;

    Tap("btn_Setting/setBtn");
    Wait(0.5);
    // A player never sees the way into the editor.
    EXPECT_FALSE(IsShown("btn_Setting/editBtn"));
    Tap("btn_Setting/quitBtn");
    WaitFor("QuitLayer(Clone)/bg/play");
    Tap("QuitLayer(Clone)/bg/play");
    Wait(0.5);
    EXPECT_FALSE(IsOpen("Prefabs/QuitLayer"));
    EXPECT_EQ(Wallet().energy, 5);

    // After a cancel the gear works again.
    Tap("btn_Setting/setBtn");
    Wait(0.5);
    Tap("btn_Setting/quitBtn");
    WaitFor("QuitLayer(Clone)/bg/quit");
    Tap("QuitLayer(Clone)/bg/quit");
    EXPECT_EQ(App().timeScale, 1);
    EXPECT_EQ(Wallet().energy, 4);
    EXPECT_EQ(Globals().quitCount, 1);
    WaitUntil([&] { return SceneName() == "Main"; }, 2);
}

class LevelRoadWithTools : public GameTest {
protected:
    LevelRoadWithTools() : GameTest(Options{.isDev = true}) {}
};

TEST_F(LevelRoadWithTools, TheEditorButtonLeavesALevelAtNormalSpeed) {
    Wallet().gameLevel = 30;
    LoadScene("game");
    WaitFor("btn_Setting/setBtn");
    App().timeScale = 2;
    Tap("btn_Setting/setBtn");
    Wait(0.5);
    Tap("btn_Setting/editBtn");
    EXPECT_EQ(App().timeScale, 1);
    RunFrames(2);
    EXPECT_EQ(SceneName(), "Editer");
}

}  // namespace
}  // namespace hearthside

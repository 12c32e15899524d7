#include "framework/core/Global.h"
#include "framework/save/SaveManager.h"
#include "support/TextBoard.h"

namespace hearthside {
namespace {

using testing::ElementsAre;

/// The playtest's "settled": input open on a still board.
bool IsAtRest(const GameControl& control) {
    if (!control.ControlTouch || !control.fillDownEnd)
        return false;
    for (const Cell cell : control.board.Cells()) {
        if (const Ref<BaseBox>& box = control.board.Box_Arr[cell]; box && box->m_moving)
            return false;
    }
    return true;
}

/// What the completion of a swap does once the pieces have traded cells: a move is spent, the runs
/// through the two cells are marked and the clear pass runs.
void PlayTurn(TextBoard& level, std::initializer_list<Cell> swapped) {
    GameControl& control = level.Control();
    control.ControlTouch = false;
    --control.board.m_moveNum;
    control.SetMove();
    for (const Cell cell : swapped)
        control.gameMatch->MatchItem(cell, true);
    control.gameMatch->MatchObstacle();
    control.DoClear(true);
}

std::vector<std::string> Bottom(const TextBoard& level, std::size_t rows) {
    std::vector<std::string> all = level.Rows();
    return {all.end() - static_cast<std::ptrdiff_t>(rows), all.end()};
}

TEST(Refill, PiecesFallThroughHolesAndNewOnesComeFromTheTop) {
    TextBoard level{"2 5 6",  //
                    ". . .",  //
                    "1 2 2",  //
                    "3 3 3"};
    const Ref<BaseBox> two = level.Box({0, 3});
    PlayTurn(level, {{1, 0}, {1, 1}});
    // The refill starts when the clear pass hands over, and input stays shut until the fall ends.
    level.WaitUntil([&] { return !level.Control().fillDownEnd; }, 2);
    EXPECT_FALSE(level.Control().ControlTouch);
    EXPECT_TRUE(two->m_moving);
    level.Settle();
    EXPECT_EQ(level.Box({0, 1}), two);
    EXPECT_THAT(Bottom(level, 2), ElementsAre("2 5 6", "1 2 2"));
    for (int x = 0; x < 3; ++x)
        EXPECT_TRUE(level.Box({x, 3})) << "no new piece at the top of column " << x;
    EXPECT_EQ(level.Board().m_moveNum, 19);
}

TEST(Refill, APieceTakesItsTeleportAndTheExitColumnFillsFromIt) {
    // The right column is fed by a slide under its supply-cutting hole, and by the teleport whose
    // entrance is halfway down the left one.
    TextBoard level(
        {"3 #",  //
         "4 _",  //
         "2 _",  //
         "1 5",  //
         "1 6",  //
         "2 1"},
        [](MapData& map) {
            map.objTp.push_back(
                {.type = static_cast<int>(TeleportType::Entrance), .level = 1, .x = 0, .y = 3});
            map.objTp.push_back({.type = static_cast<int>(TeleportType::Exit), .level = 1, .x = 1, .y = 4});
        });
    const Ref<BaseBox> three = level.Box({0, 5});
    const Ref<BaseBox> four = level.Box({0, 4});
    const Ref<BaseBox> two = level.Box({0, 3});
    level.Control().gameDown->FillBox();
    level.Settle();
    EXPECT_EQ(level.Box({1, 4}), two);
    EXPECT_EQ(level.Box({1, 3}), three);
    // The next piece down the left column waits on the entrance: the exit is taken.
    EXPECT_EQ(level.Box({0, 3}), four);
    EXPECT_TRUE(IsAtRest(level.Control()));
}

TEST(TurnEnd, AFallThatEndsWhileAClearPassIsDueDecidesNothing) {
    TextBoard level{"4 5 6",  //
                    "2 2 3",  //
                    "1 1 1"};
    GameControl& control = level.Control();
    PlayTurn(level, {{1, 0}, {1, 1}});
    level.WaitUntil([&] { return !control.fillDownEnd; }, 2);
    // A flyer's landing, say, asks for a pass after the fall will have ended.
    control.DoClearAfter(1.5, true);
    level.WaitUntil([&] { return control.fillDownEnd; }, 2);
    level.RunFrames(2);
    EXPECT_FALSE(control.ControlTouch);
    EXPECT_TRUE(control.IsClearDue());
    // The pass runs, hands over to a refill, and the end of that one opens the board.
    level.Settle();
    EXPECT_TRUE(IsAtRest(control));
    EXPECT_FALSE(control.IsClearDue());
    EXPECT_EQ(control.m_combo, 1);
    EXPECT_EQ(control.ShowTipTime, 0);
}

TEST(TurnEnd, ARefillAskedForWhileOneRunsFollowsItAndResetsTheMarks) {
    TextBoard level{"4 5 6",  //
                    "2 2 3",  //
                    "1 1 1"};
    GameControl& control = level.Control();
    PlayTurn(level, {{1, 0}, {1, 1}});
    level.WaitUntil([&] { return !control.fillDownEnd; }, 2);
    // A duck's collection, say, asks for its own refill while this one falls.
    control.board.Status_Arr[{2, 2}] = CellState::PrepareToClear;
    control.gameDown->FillBox();
    EXPECT_TRUE(control.fillWaiting);
    level.WaitUntil([&] { return control.fillDownEnd; }, 2);
    level.RunFrames(1);
    EXPECT_FALSE(control.fillWaiting);
    EXPECT_EQ(control.board.Status_Arr[(Cell{2, 2})], CellState::Available);
    level.Settle();
    EXPECT_TRUE(IsAtRest(control));
}

TEST(TurnEnd, AQuietPassThatOutlastsTheHandOverStillLetsTheTurnEnd) {
    TextBoard level{"1 2 1",  //
                    "3 1 4",  //
                    "5 6 2"};
    GameControl& control = level.Control();
    control.ControlTouch = false;
    control.fillWaiting = false;
    control.board.m_moveNum = 0;
    // A combination's inner pass hands over to nothing, and is still due when the last pass hands over.
    control.DoClearAfter(0.5, false);
    control.DoClear(true);
    level.Wait(0.3);
    EXPECT_TRUE(control.fillWaiting);
    EXPECT_TRUE(control.fillDownEnd);
    // It takes the refill up, and the end of that one offers the revive.
    level.Settle();
    EXPECT_TRUE(level.IsOpen("Prefabs/FuhuoLayer"));
}

TEST(TurnEnd, AFallThatEndsDuringAColourClearDecidesAfterIt) {
    TextBoard level{"4 5 6",  //
                    "2 2 3",  //
                    "1 1 1"};
    GameControl& control = level.Control();
    control.fillWaiting = false;
    PlayTurn(level, {{1, 0}, {1, 1}});
    level.WaitUntil([&] { return !control.fillDownEnd; }, 2);
    control.doingColor = true;
    level.WaitUntil([&] { return control.fillDownEnd; }, 2);
    // Nothing is decided: the fall asks for the refill that will decide.
    EXPECT_TRUE(control.fillWaiting);
    EXPECT_FALSE(control.gameFinish->m_isExchange);
    level.Wait(1);
    EXPECT_FALSE(control.ControlTouch);
    // The end of the colour clear takes up the refill, whose own end then decides the turn.
    control.doingColor = false;
    control.ResumeRefill();
    level.Settle();
    EXPECT_TRUE(IsAtRest(control));
}

TEST(LevelStart, TheHandOverOpensInputOnlyOnceTheBoardIsAtRest) {
    TextBoard level{"4 5 6",  //
                    "2 2 3",  //
                    "1 1 1"};
    GameControl& control = level.Control();
    // The start board still settles: its turn ends with input shut until the hand-over.
    control.m_isInputHeld = true;
    PlayTurn(level, {{1, 0}, {1, 1}});
    level.WaitUntil([&] { return control.IsAtRest(); }, 120);
    EXPECT_FALSE(control.ControlTouch);
    // A hand-over while a pass is due leaves the opening to the end of that turn.
    control.DoClearAfter(0.3, true);
    control.gameTool->InitBringBoost();
    EXPECT_FALSE(control.ControlTouch);
    level.Settle();
    EXPECT_FALSE(control.m_isInputHeld);
    EXPECT_TRUE(IsAtRest(control));
    EXPECT_EQ(control.ShowTipTime, 0);
}

TEST(TurnEnd, ARefillHeldBackByAColourClearRunsWhenItEnds) {
    TextBoard level{"1 2 1",  //
                    "3 1 4",  //
                    "5 6 2"};
    GameControl& control = level.Control();
    control.ControlTouch = false;
    control.doingColor = true;
    control.gameDown->FillBox();
    EXPECT_TRUE(control.fillWaiting);
    EXPECT_TRUE(control.fillDownEnd);
    level.Wait(1);
    EXPECT_FALSE(control.ControlTouch);
    // The end of the colour clear takes the refill up.
    control.doingColor = false;
    control.ResumeRefill();
    level.Settle();
    EXPECT_TRUE(IsAtRest(control));
}

TEST(DeadBoard, IsReshuffledAndPlayGoesOn) {
    // Built without a move, the board is reshuffled before play starts.
    const std::vector<std::string> dead{"1 2 3 4",  //
                                        "3 4 1 2",  //
                                        "5 6 5 6"};
    TextBoard level{dead[0], dead[1], dead[2]};
    GameControl& control = level.Control();
    level.WaitUntil([&] { return IsAtRest(control) && !control.gameFinish->m_isExchange; }, 30);
    EXPECT_NE(level.Rows(), dead);
    EXPECT_TRUE(control.gameFinish->CheckCanMatch(false));
    // And so is one that a turn leaves without a move.
    for (const Cell cell : control.board.Cells()) {
        const char colour = dead[static_cast<std::size_t>(2 - cell.y)][static_cast<std::size_t>(2 * cell.x)];
        control.board.Box_Arr[cell]->m_type = static_cast<PieceType>(colour - '0');
        control.board.Box_Arr[cell]->m_specialType = SpecialType::No_Clear;
    }
    ASSERT_FALSE(control.gameFinish->CheckCanMatch(false));
    control.ControlTouch = false;
    control.gameDown->FillBox();
    level.RunFrames(1);
    EXPECT_TRUE(control.gameFinish->m_isExchange);
    EXPECT_TRUE(level.IsOpen("m3game/combo/nomorematch"));
    level.Settle();
    EXPECT_TRUE(IsAtRest(control));
    EXPECT_FALSE(control.gameFinish->m_isExchange);
    EXPECT_TRUE(control.gameFinish->CheckCanMatch(false));
}

TEST(DeadBoard, FiveFruitlessReshufflesMakeAFlyingClear) {
    // Nothing that a reshuffle does gives this board a move. Built so, it starts with a flyer.
    TextBoard level{"1 2",  //
                    "3 4"};
    GameControl& control = level.Control();
    const auto flyers = [&] {
        int count = 0;
        for (const Cell cell : control.board.Cells())
            count += level.SpecialAt(cell) == SpecialType::Fly_Clear ? 1 : 0;
        return count;
    };
    EXPECT_EQ(flyers(), 1);
    // A turn that leaves it so reshuffles it five times, in vain, and then makes a flyer.
    int colour = 1;
    for (const Cell cell : control.board.Cells()) {
        control.board.Box_Arr[cell]->m_specialType = SpecialType::No_Clear;
        control.board.Box_Arr[cell]->m_type = static_cast<PieceType>(colour++);
    }
    control.ControlTouch = false;
    control.gameDown->FillBox();
    int banners = 0;
    bool wasShown = false;
    level.WaitUntil(
        [&] {
            const bool isShown = level.IsOpen("m3game/combo/nomorematch");
            banners += isShown && !wasShown ? 1 : 0;
            wasShown = isShown;
            return flyers() > 0;
        },
        60);
    EXPECT_EQ(banners, 5);
    EXPECT_EQ(flyers(), 1);
    level.Settle();
    EXPECT_TRUE(IsAtRest(control));
    EXPECT_TRUE(control.gameFinish->CheckCanMatch(false));
}

TEST(DeadBoard, WithNothingToShuffleTheLevelIsLostAsOutOfMoves) {
    TextBoard level{"R 2"};
    GameControl& control = level.Control();
    // No plain piece can become a flyer: a stone and a bottle.
    control.board.Box_Arr[{0, 0}]->m_specialType = SpecialType::No_Clear;
    control.board.Box_Arr[{0, 0}]->m_type = PieceType::Bottle;
    control.board.Box_Arr[{1, 0}]->m_kind = PieceKind::Stone;
    control.ControlTouch = false;
    control.gameDown->FillBox();
    level.WaitUntil([&] { return level.IsOpen("Prefabs/LoseLayer"); }, 60);
    EXPECT_FALSE(level.IsOpen("Prefabs/FuhuoLayer"));
}

TEST(DeadBoard, AWonOrSpentLevelEndsWithoutAReshuffleAndARevivedOneIsReshuffled) {
    const std::vector<std::string> dead{"1 2 3 4",  //
                                        "3 4 1 2",  //
                                        "5 6 5 6"};
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won ? "won" : "out of moves");
        TextBoard level({"1 2 1 4",  //
                         "3 1 4 2",  //
                         "5 6 5 6"},
                        [](MapData& map) {
                            map.targets = {{Goal::Colour5, 30}};
                        });
        GameControl& control = level.Control();
        level.WaitUntil([&] { return IsAtRest(control); }, 30);
        for (const Cell cell : control.board.Cells()) {
            const char colour =
                dead[static_cast<std::size_t>(2 - cell.y)][static_cast<std::size_t>(2 * cell.x)];
            control.board.Box_Arr[cell]->m_type = static_cast<PieceType>(colour - '0');
            control.board.Box_Arr[cell]->m_specialType = SpecialType::No_Clear;
        }
        ASSERT_FALSE(control.gameFinish->CheckCanMatch(false));
        if (won) {
            control.board.m_targetCounts[0] = 0;
            control.board.m_targetCounts2[0] = 0;
        } else {
            control.board.m_moveNum = 0;
        }
        control.ControlTouch = false;
        control.gameDown->FillBox();
        const std::string_view outcome = won ? "m3game/combo/LevelComplete" : "Prefabs/FuhuoLayer";
        bool isShuffled = false;
        level.WaitUntil(
            [&] {
                isShuffled = isShuffled || level.IsOpen("m3game/combo/nomorematch");
                return level.IsOpen(outcome);
            },
            10);
        EXPECT_FALSE(isShuffled);
        if (won)
            continue;
        // A revive gives the board back only once it has a move again.
        control.gameFinish->OnReviveVideo();
        level.WaitUntil([&] { return level.IsOpen("m3game/combo/nomorematch"); }, 3);
        EXPECT_FALSE(control.ControlTouch);
        level.WaitUntil([&] { return IsAtRest(control) && !control.gameFinish->m_isExchange; }, 30);
        EXPECT_TRUE(control.gameFinish->CheckCanMatch(false));
        EXPECT_EQ(control.board.m_moveNum, 3);
    }
}

TEST(DeadBoard, AColourSpecialBesideAStoneIsNoMove) {
    TextBoard level{"O 2"};
    GameControl& control = level.Control();
    EXPECT_TRUE(control.gameFinish->CheckCanMatch(false));
    control.board.Box_Arr[{1, 0}]->m_kind = PieceKind::Stone;
    control.board.Box_Arr[{1, 0}]->m_type = PieceType::Colour1;
    EXPECT_FALSE(control.gameFinish->CheckCanMatch(false));
}

TEST(LevelEnd, AWinPlaysTheBannerTurnsMovesIntoSpecialsAndOpensTheWinScreen) {
    TextBoard level({"4 5 6 4",  //
                     "2 1 3 5",  //
                     "1 2 1 6"},
                    [](MapData& map) {
                        map.targets = {{Goal::Colour1, 3}};
                        map.move = 3;
                    });
    level.Swipe({1, 0}, Direction::Up);
    level.WaitUntil([&] { return level.IsOpen("m3game/combo/LevelComplete"); }, 20);
    EXPECT_TRUE(level.Control().gameFinish->isWin);
    level.WaitUntil([&] { return level.IsOpen("Prefabs/WinLayer"); }, 60);
    EXPECT_EQ(Wallet().gameLevel, TextBoard::kLevel + 1);
    // 400 and 50 for each hundred levels, and 2 for each move placed and fired.
    EXPECT_GE(level.Control().m_coinNum, 650 + 2 * 2);
}

TEST(LevelEnd, ALossOffersARevivesThenThePackThenTheLoseScreen) {
    TextBoard level({"4 5 6 4",  //
                     "2 1 3 5",  //
                     "1 2 1 6"},
                    [](MapData& map) { map.move = 1; });
    level.Swipe({1, 0}, Direction::Up);
    level.WaitUntil([&] { return level.IsOpen("Prefabs/FuhuoLayer"); }, 30);
    level.Wait(1);
    level.Tap("close");
    level.WaitUntil([&] { return level.IsOpen("PackSell/FuhuoPack"); }, 5);
    level.Wait(1);
    level.Tap("close");
    level.WaitUntil([&] { return level.IsOpen("Prefabs/LoseLayer"); }, 5);
}

TEST(LevelEnd, ARevivePutsFiveMovesOnTheCounterAndReopensTheBoard) {
    TextBoard level({"4 5 6 4",  //
                     "2 1 3 5",  //
                     "1 2 1 6"},
                    [](MapData& map) { map.move = 1; });
    level.Swipe({1, 0}, Direction::Up);
    level.WaitUntil([&] { return level.IsOpen("Prefabs/FuhuoLayer"); }, 30);
    GameControl& control = level.Control();
    control.gameFinish->OnRevive();
    EXPECT_EQ(control.board.m_moveNum, 5);
    level.Wait(1.5);
    EXPECT_TRUE(control.ControlTouch);
    EXPECT_EQ(control.gameFinish->m_funhuoNum, 1);
}

TEST(LevelEnd, ARevivesFreeSpecialGoesOnlyToAPieceStillOnTheBoard) {
    TextBoard level({"4 5 6 4",  //
                     "2 1 3 5",  //
                     "1 2 1 6"});
    GameControl& control = level.Control();
    level.WaitUntil([&] { return IsAtRest(control); }, 30);
    std::vector<Ref<BaseBox>> pieces;
    for (const Cell cell : control.board.Cells())
        pieces.push_back(control.board.Box_Arr[cell]);
    // The second diamond revive gives a column clear after 1.3 s.
    control.gameFinish->m_funhuoNum = 1;
    control.gameFinish->OnRevive();
    // Every piece is being cleared by then: it has left its cell but is not destroyed yet.
    for (const Cell cell : control.board.Cells())
        control.board.Box_Arr[cell] = nullptr;
    level.Wait(1.4);
    for (const Ref<BaseBox>& piece : pieces)
        EXPECT_EQ(piece->m_specialType, SpecialType::No_Clear);
}

}  // namespace
}  // namespace hearthside

namespace hearthside {
namespace {

TEST(Hint, NudgesAMoveAfterSixIdleSecondsUntilAPassParksIt) {
    TextBoard level{"1 2 1",  //
                    "3 1 4",  //
                    "5 6 2"};
    GameControl& control = level.Control();
    const Ref<BaseBox> piece = level.Box({1, 1});
    const auto nudged = [&] { return piece->m_texture->GetNode().LocalPosition().y > 1; };
    control.StartTipAction();
    level.Wait(4.5);
    EXPECT_FALSE(nudged());
    level.WaitUntil(nudged, 2.5);
    // Toward the cell above, whose swap makes the line.
    EXPECT_EQ(piece->m_texture->GetNode().LocalPosition().x, 0);
    control.ShowTipTime = 100;
    level.Wait(8);
    EXPECT_FALSE(nudged());
}

}  // namespace
}  // namespace hearthside

namespace hearthside {
namespace {

TEST(Refill, ADuckThatLandsOnItsExitLeavesAndTheBoardFillsAgain) {
    TextBoard level(
        // The board has a move, so that it is not shuffled at the start.
        {"1 3 2",  //
         "_ 5 2",  //
         "_ 2 4"},
        [](MapData& map) {
            for (ObjElement& box : map.objBoxes) {
                if (box.x == 0 && box.y == 2)
                    box.kind = static_cast<int>(PieceKind::Duck);
            }
            map.objTp.push_back({.type = static_cast<int>(TeleportType::DuckExit), .x = 0, .y = 0});
            map.targets = {{Goal::Duck, 1}, {Goal::Colour1, 50}};
        });
    GameControl& control = level.Control();
    const Ref<BaseBox> duck = level.Box({0, 2});
    ASSERT_EQ(duck->m_kind, PieceKind::Duck);
    control.ControlTouch = false;
    control.gameDown->FillBox();
    level.Settle();
    EXPECT_FALSE(duck);
    EXPECT_EQ(control.board.m_targetCounts[0], 0);
    for (int y = 0; y < 3; ++y)
        EXPECT_TRUE(level.Box({0, y})) << "the duck's column is not full at row " << y;
}

}  // namespace
}  // namespace hearthside

namespace hearthside {
namespace {

TEST(MoveCounter, WarnsAtFiveMovesLeftButNotOnceWon) {
    TextBoard level{"1 2 1",  //
                    "3 1 4",  //
                    "5 6 2"};
    GameControl& control = level.Control();
    level.Sounds();
    control.board.m_moveNum = 5;
    control.SetMove();
    EXPECT_THAT(level.Sounds(), testing::Contains("m_5left"));
    EXPECT_EQ(level.TextOf("m_targetBg/moves/num"), "5");
    level.Wait(0.65);
    EXPECT_NEAR(control.m_5MoveLeft->anchoredPosition.y, -150, 0.5);
    level.Wait(1.7);
    EXPECT_NEAR(control.m_5MoveLeft->anchoredPosition.y, 115, 0.5);

    control.gameFinish->isWin = true;
    control.SetMove();
    EXPECT_THAT(level.Sounds(), testing::Not(testing::Contains("m_5left")));
}

TEST(MoveCounter, TheWinBonusPaysByLevelAndDifficulty) {
    TextBoard level{"1 2 1",  //
                    "3 1 4",  //
                    "5 6 2"};
    GameControl& control = level.Control();
    for (const auto& [curLevel, difficulty, coins] :
         {std::tuple{99, 0, 400}, {100, 0, 450}, {250, 1, 1000}, {2015, 0, 1400}, {100, 2, 1350}}) {
        Globals().curLevel = curLevel;
        Globals().difficulty = difficulty;
        control.ChangeCoinTarget();
        EXPECT_EQ(control.m_coinNum, coins) << "level " << curLevel << " of difficulty " << difficulty;
    }
    EXPECT_EQ(level.TextOf("m_targetBg/goal0/num"), "1350");
    EXPECT_FALSE(control.m_targetBox[1]->GetNode().IsActive());
}

}  // namespace
}  // namespace hearthside

namespace hearthside {
namespace {

TEST(Refill, TheTurnEndsOnTheFrameThatTheSlowestPieceLands) {
    // One new piece drops one cell: 0.18 s, which the eleventh frame reaches.
    TextBoard level{"6 2 1",  //
                    "1 3 4",  //
                    "5 1 2"};
    GameControl& control = level.Control();
    control.ControlTouch = false;
    level.Box({0, 2})->GetNode().Destroy();
    control.board.Box_Arr[{0, 2}] = nullptr;
    control.gameDown->FillBox();
    const Ref<BaseBox> spawned = level.Box({0, 2});
    ASSERT_TRUE(spawned);
    level.RunFrames(10);
    EXPECT_FALSE(control.ControlTouch);
    EXPECT_TRUE(spawned->m_moving);
    level.RunFrames(1);
    EXPECT_TRUE(control.ControlTouch);
    // The landing of that instant comes before the decision.
    EXPECT_FALSE(spawned->m_moving);
}

}  // namespace
}  // namespace hearthside

/*
 * Runs the clear passes on small drawn boards and checks what they mark, when they empty cells and
 * when the refill starts. A test either calls one sweep of gameClear and reads the marks it leaves
 * in the board's arrays, or marks cells and lets DoClear work on game time. In the timed tests
 * fillDownEnd turns false once the refill has started, IsClearDue tells whether a pass is still to
 * come, and doingColor holds the refill back. Marks outlast the sweep that made them, so reading a
 * second sweep alone needs a ResetStatus in between.
 */
#include "BoardFixture.h"
#include "match3/views/PaoPao.h"

namespace hearthside {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ClearTest : public BoardTest {
protected:
    /// The marked cells, drawn as the board is: x for a cell to clear, o for one whose blocker is hit.
    std::vector<std::string> Marks() const {
        const BoardModel& board = control->board;
        std::vector<std::string> rows;
        // Goes from the highest y down, because y = 0 is the bottom row while drawn rows start at
        // the top.
        for (int y = board.m_height - 1; y >= 0; --y) {
            std::string row;
            for (int x = 0; x < board.m_width; ++x) {
                const bool isCleared = board.Status_Arr[Cell{x, y}] == CellState::PrepareToClear;
                const bool isHit = board.ObsStatus_Arr[Cell{x, y}] == ObstacleHit::Hit;
                row += isCleared ? (isHit ? 'X' : 'x') : isHit ? 'o' : '.';
            }
            rows.push_back(row);
        }
        return rows;
    }
};

TEST_F(ClearTest, ARowClearStopsAtAJellyThatNoCoverShields) {
    GameControl& level = Build({
        "1 2 3 4 5 6",   //
        "2 1 R 1 ju 3",  //
        "3 R j 2 j 1",   //
    });
    // A bubble that the jelly carries doesn't shield it.
    EXPECT_EQ(level.gameClear->MatchRow({2, 1}, false), 3);
    // The jelly at x = 4 takes the sweep and ends it, so x = 5 stays unmarked. The 3 returned
    // above matches the distance from x = 2 to the right edge, not to the jelly two cells away.
    EXPECT_THAT(Marks(), ElementsAre("......", "xxxxX.", "......"));
    level.ResetStatus();
    // Under a bubble cover the jelly doesn't stop the line, and the cover takes the hit.
    Node& cover = level.GetNode().AddChild("cover");
    cover.Add<Image>();
    level.board.PaoPao_Arr[Cell{2, 0}] = cover.Add<PaoPao>();
    level.gameClear->MatchRow({1, 0}, false);
    // The covered cell at x = 2 is only hit, not marked to clear, and the sweep goes on until the
    // uncovered jelly at x = 4.
    EXPECT_THAT(Marks(), ElementsAre("......", "......", "xxoxX."));
}

TEST_F(ClearTest, AColumnClearRunsToBothEdges) {
    GameControl& level = Build({"1 2", "C 1", "2 3", "3 4", "4 5"});
    // The result is the longer distance to an edge: from y = 3 of five rows it is 3 down against 1
    // up, and from the middle it is 2.
    EXPECT_EQ(level.gameClear->MatchCol({0, 3}, false), 3);
    EXPECT_THAT(Marks(), ElementsAre("x.", "x.", "x.", "x.", "x."));
    EXPECT_EQ(level.gameClear->MatchCol({0, 1}, false), 3);
    EXPECT_EQ(level.gameClear->MatchCol({0, 2}, false), 2);
}

TEST_F(ClearTest, AnAreaClearTakesTheSquareOfFiveButItsCorners) {
    GameControl& level = Build({
        "1 2 3 4 5 6",  //
        "2 3 4 5 6 1",  //
        "3 4 A 6 1 2",  //
        "4 5 6 1 2 3",  //
        "5 6 1 2 3 4",  //
        "6 1 2 3 4 5",  //
    });
    level.gameClear->MatchArea({2, 3});
    EXPECT_THAT(Marks(), ElementsAre(".xxx..", "xxxxx.", "xxxxx.", "xxxxx.", ".xxx..", "......"));
}

TEST_F(ClearTest, ABallBurstsOntoItsEightNeighbours) {
    GameControl& level = Build({"1 2 3 4", "2 b 4 5", "3 4 5 6"});
    level.gameClear->MatchBall({1, 1});
    // The ball's own cell stays unmarked; its burst marks only the cells around it.
    EXPECT_THAT(Marks(), ElementsAre("xxx.", "x.x.", "xxx."));
}

TEST_F(ClearTest, AMarkSparesASpecialJustMadeAndHitsBottlesAndCovers) {
    GameControl& level = Build({"R 1 o"});
    level.board.Status_Arr[(Cell{0, 0})] = CellState::BuildSpecial;
    level.gameClear->MarkAvail({0, 0}, 0);
    level.gameClear->MarkAvail({2, 0}, 2);
    // x = 5 lies outside this board of three cells, so the call must change nothing.
    level.gameClear->MarkAvail({5, 0}, 0);
    EXPECT_EQ(StateAt({0, 0}), CellState::Available);
    EXPECT_THAT(Marks(), ElementsAre("..X"));
    EXPECT_EQ(level.board.ClearLv_Arr[(Cell{2, 0})], 2);
    // A second mark before the next pass fires it.
    level.gameClear->MarkAvail({0, 0}, 0);
    EXPECT_EQ(StateAt({0, 0}), CellState::PrepareToClear);
}

TEST_F(ClearTest, AColourSpecialWithNoColourLeftClearsTheFirst) {
    GameControl& level = Build({"R o s"});
    EXPECT_EQ(level.gameClear->GetColorType(), PieceType::Colour1);
}

TEST_F(ClearTest, AColourClearReachesEveryPieceOfItsColourByBeams) {
    GameControl& level = Build({
        "2 1 3 1",  //
        "X 4 1 5",  //
        "1 3 5 2",  //
    });
    const double length = level.gameClear->MatchColor({0, 1}, PieceType::Colour1, PieceKind::Plain);
    // Four pieces of colour 1 at 0.06 s each, plus 0.8 s, make 1.04 s, so the last check, at 1.1
    // s, falls just after the end.
    EXPECT_DOUBLE_EQ(length, 4 * 0.06 + 0.8);
    EXPECT_TRUE(level.doingColor);
    Wait(0.8);
    EXPECT_THAT(Marks(), ElementsAre(".x.x", "x.x.", "x..."));
    Wait(0.3);
    EXPECT_FALSE(level.doingColor);
}

TEST_F(ClearTest, APassOfPlainPiecesRefillsAfterAQuarterSecondAndOneThatMadeASpecialLater) {
    // Three in a line only clear, while four also leave a special, which puts the refill off from
    // 0.25 s to 0.3 s. Each board is checked 0.02 s before and after its delay.
    for (const auto& [rows, delay] : {std::pair{std::vector<std::string>{"1 1 1 2"}, 0.25},
                                      std::pair{std::vector<std::string>{"1 1 1 1 2"}, 0.3}}) {
        GameControl& level = Build(rows);
        level.gameMatch->MatchAll(true);
        level.DoClear(true);
        Wait(delay - 0.02);
        EXPECT_TRUE(level.fillDownEnd) << delay;
        Wait(0.04);
        EXPECT_FALSE(level.fillDownEnd) << delay;
        control->GetNode().Destroy();
        RunFrames(1);
    }
}

TEST_F(ClearTest, OnlyTheLastOfOverlappingPassesStartsTheRefill) {
    GameControl& level = Build({"1 1 1 2 3 4"});
    level.gameMatch->MatchAll(true);
    level.DoClearAfter(0.4, true);
    level.DoClear(true);
    EXPECT_TRUE(level.IsClearDue());
    // The immediate pass alone would refill at 0.25 s; at 0.35 s the pass set for 0.4 s is still
    // due and holds it back.
    Wait(0.35);
    EXPECT_TRUE(level.fillDownEnd);
    EXPECT_TRUE(level.IsClearDue());
    Wait(0.35);
    EXPECT_FALSE(level.fillDownEnd);
    EXPECT_FALSE(level.IsClearDue());
}

TEST_F(ClearTest, AnInnerPassThatOutlastsTheOneAskingForTheRefillStartsIt) {
    GameControl& level = Build({"1 1 1 2 3 4"});
    level.gameMatch->MatchAll(true);
    level.DoClearAfter(0.4, false);
    level.DoClear(true);
    // The later pass did not ask for a refill itself, but the request of the earlier one must
    // survive until it has run, at 0.4 s.
    Wait(0.35);
    EXPECT_TRUE(level.fillDownEnd);
    Wait(0.1);
    EXPECT_FALSE(level.fillDownEnd);
    EXPECT_FALSE(level.IsClearDue());
}

TEST_F(ClearTest, ARefillHeldByAColourClearStartsWhenItEnds) {
    GameControl& level = Build({
        "2 1 3 4",  //
        "5 4 2 5",  //
        "1 3 5 2",  //
    });
    level.gameClear->MatchColor({0, 1}, PieceType::Colour1, PieceKind::Plain);
    // Marked by hand so that DoClear has a cell to empty while the beams are still out.
    level.board.Status_Arr[(Cell{3, 2})] = CellState::PrepareToClear;
    level.DoClear(true);
    Wait(0.3);
    EXPECT_TRUE(level.doingColor);
    EXPECT_TRUE(level.fillDownEnd);
    Wait(0.7);
    EXPECT_FALSE(level.doingColor);
    EXPECT_FALSE(level.fillDownEnd);
}

TEST_F(ClearTest, TheChainOfASwappedSpecialFiresWhatItReaches) {
    GameControl& level = Build({
        "1 2 3 4",  //
        "2 5 1 3",  //
        "R C 6 1",  //
    });
    // The row clear reaches the column clear, which fires in the next pass.
    HoldRefill();
    level.gameClear->MarkAvail({0, 0}, 0);
    level.DoClear(true);
    Wait(0.25);
    EXPECT_FALSE(At({1, 0}));
    EXPECT_TRUE(At({1, 1}));
    EXPECT_TRUE(level.IsClearDue());
    Wait(0.5);
    EXPECT_FALSE(At({1, 2}));
    EXPECT_FALSE(At({1, 1}));
    EXPECT_TRUE(At({0, 1}));
    EXPECT_FALSE(level.IsClearDue());
    // The passes asked for a refill, and it stays pending because HoldRefill keeps doingColor set.
    EXPECT_TRUE(level.fillWaiting);
}

}  // namespace
}  // namespace hearthside

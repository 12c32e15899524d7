/*
 * Checks what happens when two specials are swapped together, and how flyers choose, reserve and
 * reach their targets. Draw fills the board arrays through Place and Goals sets what the level
 * wants; a test then calls gameClear or the energy meter directly and lets game time run. Flyers
 * share two records: m_flyCount, the number still under way, and FlySearch_Arr, the number aimed
 * at each cell, which must be back at zero once they have landed. Goals has to come before a
 * launch, since the goals decide the targets.
 */
#include "framework/save/SaveManager.h"
#include "match3/GameControl.h"
#include "match3/views/BaseBox.h"
#include "match3/views/Floor.h"
#include "match3/views/Obstacle.h"
#include "support/GameTest.h"
#include "support/UnstartedControl.h"

namespace hearthside {
namespace {

/// A small board drawn as text on a level controller that is never started, so that the combinations
/// and flyers run alone. Rows from the top: `1`-`6` colours, with `r`, `c`, `a`, `f` or `x` after one a
/// row, column, area, flying or colour special; `b` a bottle, `d` a duck, `W` wood, `.` an empty cell;
/// `/s` after a cell puts sand under it and `/g` grass.
class CombosTest : public GameTest {
protected:
    // The canvas must exist before Canvas() is used, and the controller before its fields can be
    // filled in by hand.
    CombosTest() {
        EnsureCanvas();
        Node& root = Canvas().AddChild("level");
        control = UnstartedControl::AddTo(root);
        control->m_actionRoot = root.AddChild("actions");
        control->m_baseBox = "m3game/piece";
    }

    void Draw(const std::vector<std::string>& rows) {
        UnstartedControl::DrawRows(*control, rows,
                                   [this](Cell cell, const std::string& word) { Place(cell, word); });
    }

    // Sets both count arrays to the same number, as at the start of a level. A second call with
    // fewer goals leaves the old entries behind the new m_targetNum instead of wiping them.
    void Goals(const std::vector<Target>& goals) {
        BoardModel& board = control->board;
        board.m_targetNum = static_cast<int>(goals.size());
        for (std::size_t i = 0; i < goals.size(); ++i) {
            board.m_collectTargets.at(i) = goals[i];
            board.m_targetCounts.at(i) = board.m_targetCounts2.at(i) = goals[i].num;
        }
    }

    Ref<BaseBox> Piece(Cell cell) const { return control->board.Box_Arr[cell]; }
    CellState State(Cell cell) const { return control->board.Status_Arr[cell]; }
    GameClear& Clear() const { return *control->gameClear; }
    // Counts only cells marked to clear; a cell whose blocker is merely hit is not included.
    int Marked() const {
        int count = 0;
        for (const Cell cell : control->board.Cells())
            count += State(cell) == CellState::PrepareToClear ? 1 : 0;
        return count;
    }

    Ref<GameControl> control;

private:
    // Splits a word at the slash: "3/s" gives the piece "3" and the layer 's'. Without a slash,
    // find returns npos and substr keeps the whole word.
    void Place(Cell cell, const std::string& word) {
        const std::size_t slash = word.find('/');
        const std::string what = word.substr(0, slash);
        // The layer is laid before the piece is looked at, so an empty cell can have sand or grass
        // too.
        if (slash != std::string::npos) {
            const char layer = word.at(slash + 1);
            if (layer == 'g')
                control->board.GrassBg_Arr[cell] = true;
            if (layer == 's') {
                Node& node = control->GetNode().AddChild("floor");
                node.Add<Image>();
                control->board.Floor_Arr[cell] = node.Add<Floor>();
            }
        }
        if (what == ".")
            return;
        // Wood goes into Obstacle_Arr and the cell gets no piece, so Piece() has none to return
        // there.
        if (what == "W") {
            Node& node = control->GetNode().AddChild("obstacle");
            Obstacle& obstacle = node.Add<Obstacle>();
            obstacle.m_texture = node.AddChild("texture").Add<Image>();
            obstacle.Init(static_cast<int>(PlainObstacleType::Wood), 1);
            control->board.Obstacle_Arr[cell] = obstacle;
            return;
        }
        BaseBox& piece = *UnstartedControl::AddPiece(*control, cell);
        if (what == "b") {
            piece.InitType(cell, PieceType::Bottle, SpecialType::No_Clear);
        } else if (what == "d") {
            piece.InitDuck(cell);
        } else {
            // The digit gives the colour and the letter after it the special, so "2c" is a column
            // special made with colour 2. A letter outside the list makes a plain piece.
            const char mark = what.size() > 1 ? what[1] : ' ';
            const SpecialType special = mark == 'r'   ? SpecialType::Row_Clear
                                        : mark == 'c' ? SpecialType::Col_Clear
                                        : mark == 'a' ? SpecialType::Area_Clear
                                        : mark == 'f' ? SpecialType::Fly_Clear
                                        : mark == 'x' ? SpecialType::Color_Clear
                                                      : SpecialType::No_Clear;
            piece.InitType(cell, static_cast<PieceType>(what[0] - '0'), special);
        }
    }
};

// One row of the table: the two drawn words, whether MatchSuper should accept them, and the
// m_superTime it should leave. For a pair that does not combine, superTime is not read.
struct Pair {
    std::string moved;
    std::string other;
    bool combines;
    double superTime;
};

class PairTest : public CombosTest, public testing::WithParamInterface<Pair> {};

TEST_P(PairTest, CombinesAsTheTableSays) {
    const Pair& pair = GetParam();
    // The moved piece has arrived in the middle; the other sits to its left.
    Draw({"1 2 3 4 5 1 2", "2 3 4 5 1 2 3", "3 4 5 1 2 3 4",
          "4 5 " + pair.other + " " + pair.moved + " 3 4 5", "5 1 2 3 4 5 1", "1 2 3 4 5 1 2",
          "2 3 4 5 1 2 3"});
    // The changed row is the fourth of seven, so y = 3 from either end; the other piece is its
    // third word and the moved one its fourth.
    const Ref<BaseBox> moved = Piece({3, 3});
    const Ref<BaseBox> other = Piece({2, 3});
    // A value no combination sets as a time, so a pair that leaves m_superTime alone can be told
    // apart: the table expects -1 for a colour special with a row or flying one.
    control->m_superTime = -1;
    EXPECT_EQ(Clear().MatchSuper(moved, other), pair.combines);
    if (pair.combines) {
        EXPECT_NEAR(control->m_superTime, pair.superTime, 1e-6);
        // Both pieces must have lost their specials by the time MatchSuper returns, so that
        // neither counts as a special of its own afterwards.
        EXPECT_EQ(moved->m_specialType, SpecialType::No_Clear);
        EXPECT_EQ(other->m_specialType, SpecialType::No_Clear);
    }
    Wait(5);
}

// The first five pairs hold at most one special and must be refused. Where two different specials
// meet, some rows put the stronger one first and some second, because the result must not depend
// on which piece was moved.
INSTANTIATE_TEST_SUITE_P(
    Combos, PairTest,
    testing::Values(Pair{"1", "2", false, 0}, Pair{"1r", "2", false, 0}, Pair{"1f", "2", false, 0},
                    Pair{"1a", "2", false, 0}, Pair{"1x", "b", false, 0}, Pair{"1r", "2c", true, 0.8},
                    Pair{"1a", "2r", true, 0.8}, Pair{"1c", "2a", true, 0.8}, Pair{"1a", "2a", true, 0.9},
                    Pair{"1f", "2r", true, 0.1}, Pair{"1a", "2f", true, 0.1}, Pair{"1f", "2f", true, 0.1},
                    Pair{"1x", "2x", true, 0.8}, Pair{"1x", "2r", true, -1}, Pair{"1f", "2x", true, -1}));

TEST_F(CombosTest, ABeamTurnsABubbledPieceButNotAFrozenOne) {
    // Every plain piece is of colour 1, so the beams go to all six of them.
    Draw({"1 1 1", "1 1x 1r", "1 1 1"});
    Piece({0, 0})->SetBubble();
    Piece({2, 2})->SetIce(1);
    // The -1 is the return value for a colour special with a row special; the beams do their work
    // later, which is why the pieces are read only after 0.9 s.
    EXPECT_EQ(Clear().MatchColorCol({1, 1}), -1);
    Wait(0.9);
    EXPECT_NE(Piece({0, 0})->m_specialType, SpecialType::No_Clear) << "the bubble stops no beam";
    EXPECT_TRUE(Piece({0, 0})->m_isBubble);
    EXPECT_EQ(Piece({2, 2})->m_specialType, SpecialType::No_Clear);
    Wait(5);
}

TEST_F(CombosTest, TwoAreaSpecialsMarkTheSevenSquareWithoutItsCorners) {
    std::vector<std::string> rows(9, "1 2 3 4 5 6 1 2 3");
    Draw(rows);
    Clear().MatchBombBomb({4, 4});
    // The square runs from 1 to 7 on both axes around (4, 4): 49 cells less the 4 corners leaves
    // 45. So (1, 1) is spared while its neighbour (1, 2) is marked.
    EXPECT_EQ(Marked(), 45);
    EXPECT_EQ(State({1, 1}), CellState::Available);
    EXPECT_EQ(State({1, 2}), CellState::PrepareToClear);
    Wait(3);
}

TEST_F(CombosTest, ThreeFlyersAimAtThreeDifferentPiecesOfTheGoal) {
    // Two flying specials swapped together at (1, 2); the board holds four pieces of the goal colour.
    Draw({"3 4 5 6 3", "4 5 1 5 4", "6 1 2 4 5", "5 4 3 4 6", "3 6 4 5 4"});
    // Ten are wanted and only four are drawn, so the goal cannot be used up by the three flyers.
    Goals({{Goal::Colour3, 10}});
    Clear().FlyFly({1, 2});
    EXPECT_EQ(Marked(), 9);
    EXPECT_EQ(control->m_flyCount, 3);
    Wait(0.75);
    int aimed = 0;
    for (const Cell cell : control->board.Cells()) {
        // A count above 1 would mean that two flyers had chosen the same cell.
        const int count = control->board.FlySearch_Arr[cell];
        EXPECT_LE(count, 1);
        if (count > 0) {
            ++aimed;
            ASSERT_TRUE(Piece(cell));
            EXPECT_EQ(Piece(cell)->m_type, PieceType::Colour3);
            EXPECT_TRUE(Piece(cell)->m_aim);
        }
    }
    EXPECT_EQ(aimed, 3);
    WaitUntil([&] { return control->m_flyCount == 0; }, 3);
    for (const Cell cell : control->board.Cells())
        EXPECT_EQ(control->board.FlySearch_Arr[cell], 0);
}

TEST_F(CombosTest, AFlyerActsOnlyOnThePieceItWasAimedAt) {
    Draw({"1 2 3", "2 1f 2", "3 2 1"});
    Goals({{Goal::Colour3, 2}});
    Clear().MatchFly({1, 1}, FlyEffect::Mark);
    Wait(0.2);
    // Off the board, so if no cell has been aimed at, the assertion below fails instead of
    // accepting (0, 0) by accident.
    Cell target{-1, -1};
    for (const Cell cell : control->board.Cells()) {
        if (control->board.FlySearch_Arr[cell] == 1)
            target = cell;
    }
    ASSERT_TRUE(target == (Cell{2, 2}) || target == (Cell{0, 0}));
    // Another piece takes the aimed one's place while the flyer is in the air.
    const Ref<BaseBox> aimed = Piece(target);
    const Ref<BaseBox> newcomer = Piece({1, 2});
    // Only the board's entries are exchanged; the flyer's target cell now holds a piece of colour
    // 2 that it never chose.
    control->board.Box_Arr[target] = newcomer;
    control->board.Box_Arr[{1, 2}] = aimed;
    // Takes away the marks of the launch, so that only the landing could still clear the newcomer.
    control->ResetStatus();
    WaitUntil([&] { return control->m_flyCount == 0; }, 3);
    Wait(0.5);
    // The null check matters: a newcomer that was gone would compare equal to an emptied cell.
    EXPECT_TRUE(newcomer && Piece(target) == newcomer) << "a flyer cleared a piece it was not aimed at";
    EXPECT_FALSE(aimed->m_aim);
}

TEST_F(CombosTest, FlyersLookForTheGoalsBlockers) {
    Draw({"d 1 W", "2 3/s 1", "W 3 2/s"});
    Goals({{Goal::Wood, 2}, {Goal::Sand, 2}});
    // The order counts in these comparisons: cells come row by row from the bottom, so (2, 0)
    // stands before (1, 1).
    EXPECT_EQ(Clear().SearchTarget(Goal::Wood), (std::vector<Cell>{{0, 0}, {2, 2}}));
    EXPECT_EQ(Clear().SearchTarget(Goal::Sand), (std::vector<Cell>{{2, 0}, {1, 1}}));
    // Below the duck: the wood first, else every playable cell.
    EXPECT_EQ(Clear().SearchDuck({0, 2}), (std::vector<Cell>{{0, 0}}));
    // Pretends that a flyer is already on its way to this sand, which must take the cell out of
    // the search.
    control->board.FlySearch_Arr[{1, 1}] = 1;
    EXPECT_EQ(Clear().SearchTarget(Goal::Sand), (std::vector<Cell>{{2, 0}}));
    // With nothing left to aim at, any playable cell that is not being cleared will do.
    Goals({{Goal::Colour6, 1}});
    // The wood's cell at (0, 0) is marked as being cleared, so the fallback must not return it.
    control->board.Status_Arr[{0, 0}] = CellState::PrepareToClear;
    const std::optional<Cell> target = Clear().SearchTarget(false);
    ASSERT_TRUE(target);
    EXPECT_NE(*target, (Cell{0, 0}));
}

TEST_F(CombosTest, AHitSoupIsAimedAtWhileItKeepsTwoCoversOrMore) {
    Draw({"1 2 3", "2 3 1"});
    for (const Cell cell : {Cell{0, 0}, Cell{1, 0}, Cell{2, 0}}) {
        Piece(cell)->InitSoup(cell);
        control->board.ObsStatus_Arr[cell] = ObstacleHit::Hit;
    }
    // Set after InitSoup and the hits. The hit soup with one cover is left out, the hit one with
    // two stays a target, and the third, with three covers, has its hit taken back below.
    Piece({0, 0})->rubberLv = 1;
    Piece({1, 0})->rubberLv = 2;
    Piece({2, 0})->rubberLv = 3;
    control->board.ObsStatus_Arr[{2, 0}] = ObstacleHit::NotHit;
    EXPECT_EQ(Clear().SearchTarget(Goal::Soup), (std::vector<Cell>{{1, 0}, {2, 0}}));
}

TEST_F(CombosTest, AFullMeterLaunchesOneFlyerOrTwoWithTheGoldPass) {
    Draw({"1 2 3", "2 3 1", "3 1 2"});
    Goals({{Goal::Colour1, 3}});
    // 960 is not yet enough to launch and 970 is, so the meter counts as full somewhere between
    // them.
    control->m_energy = 960;
    EXPECT_FALSE(control->DoFlyEnergy());
    control->m_energy = 970;
    Single().buyGoldPass = true;
    EXPECT_TRUE(control->DoFlyEnergy());
    EXPECT_TRUE(control->m_energyFull2);
    // A second call while the launch is under way must not start another.
    EXPECT_FALSE(control->DoFlyEnergy());
    Wait(0.25);
    EXPECT_EQ(control->m_flyCount, 1);
    EXPECT_FALSE(control->m_energyFull2);
    EXPECT_EQ(control->m_energy, 0);
    Wait(0.3);
    // The second flyer leaves later than the first: one is out at 0.25 s, both at 0.55 s.
    EXPECT_EQ(control->m_flyCount, 2);
    WaitUntil([&] { return control->m_flyCount == 0; }, 5);
    Wait(1);
    EXPECT_FALSE(control->m_energyFull);
}

TEST_F(CombosTest, AnEnergyFlyerTakesLongerTheFurtherRightItsTarget) {
    // The one piece of the goal's colour stands in the fifth column: the flight lasts 0.8 + 0.04 x 4 s,
    // after the meter's fill of 0.2 s and the flyer's growth of 0.2 s.
    Draw({"2 4 2 4 1", "4 2 4 2 4"});
    Goals({{Goal::Colour1, 1}});
    control->m_energy = 970;
    ASSERT_TRUE(control->DoFlyEnergy());
    // The whole trip takes 0.2 + 0.2 + 0.8 + 0.16 = 1.36 s, so the flyer is still out at 1.32 s
    // and has landed by 1.4 s.
    Wait(1.32);
    EXPECT_EQ(control->m_flyCount, 1);
    Wait(0.08);
    EXPECT_EQ(control->m_flyCount, 0);
    Wait(1);
}

}  // namespace
}  // namespace hearthside

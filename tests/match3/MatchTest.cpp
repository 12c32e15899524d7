/*
 * Checks which runs match and which special each shape makes, on boards written as text with the
 * top row first. The table of shapes runs either a real swipe or the matching steps of a cascade,
 * then compares the specials left on the board. The other tests call the matcher directly and read
 * the cell states it writes, which DoClear later turns into cleared cells and new specials.
 */
#include "BoardFixture.h"

namespace hearthside {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Specials = std::vector<std::pair<Cell, SpecialType>>;

struct Making {
    // Also the suffix of the test's name, so it must be unique and made of letters and digits.
    std::string name;
    // The last string is row y = 0. In SquareBySwap the swipe from {0, 0} moves the lower left 1
    // to {1, 0}, which completes the square at x = 1 and 2.
    std::vector<std::string> rows;
    /// A swipe from this cell; none for a cascade over the whole board.
    std::optional<std::pair<Cell, Direction>> swipe;
    // Listed in the order of the board's Cells(), since the two lists are compared element by
    // element. Empty when the match makes no special.
    Specials made;
};

class MakingTest : public BoardTest, public testing::WithParamInterface<Making> {
protected:
    Specials SpecialsOnBoard() const {
        Specials specials;
        for (const Cell cell : control->board.Cells()) {
            if (SpecialAt(cell) != SpecialType::No_Clear)
                specials.emplace_back(cell, SpecialAt(cell));
        }
        return specials;
    }
};

TEST_P(MakingTest, PutsTheSpecialWhereTheRulesSay) {
    const Making& making = GetParam();
    GameControl& level = Build(making.rows);
    // Held before the match, so that new pieces can't fall in and change what is counted at the
    // end.
    HoldRefill();
    if (making.swipe) {
        Swipe(making.swipe->first, making.swipe->second);
    } else {
        // With false the matcher answers whether there is a match; with true it marks the cells.
        // Marking and hitting the obstacles must come before DoClear, which acts on the marks.
        ASSERT_TRUE(level.gameMatch->MatchAll(false));
        level.gameMatch->MatchAll(true);
        level.gameMatch->MatchObstacle();
        level.DoClear(true);
    }
    Wait(0.6);
    EXPECT_EQ(SpecialsOnBoard(), making.made);
}

// A swap puts the special where the swiped piece lands. A cascade counts from the start of the
// run: a row of four at x = 2 to 5 makes it at x = 3, a column of four at y = 1 to 4 at y = 3, and
// a run of five at its middle. A row of four makes a column clear and a column of four a row
// clear. The balls do match, but leave no special.
INSTANTIATE_TEST_SUITE_P(
    Matching, MakingTest,
    testing::Values(
        Making{"HorizontalFourInACascade", {"2 3 1 1 1 1 3"}, {}, {{{3, 0}, SpecialType::Col_Clear}}},
        Making{"HorizontalFourBySwap",
               {"2 3 4 5 6 1 2",  //
                "2 3 1 1 1 4 3"},
               {{{5, 1}, Direction::Down}},
               {{{5, 0}, SpecialType::Col_Clear}}},
        Making{
            "VerticalFourInACascade", {"2", "1", "1", "1", "1", "3"}, {}, {{{0, 3}, SpecialType::Row_Clear}}},
        Making{"VerticalFourBySwap",
               {"2 1",  //
                "1 3",  //
                "1 4",  //
                "1 3"},
               {{{1, 3}, Direction::Left}},
               {{{0, 3}, SpecialType::Row_Clear}}},
        Making{"BlockOfThreeByTwoMakesOneFlyer",
               {"1 1 1 2",  //
                "1 1 1 3"},
               {},
               {{{0, 0}, SpecialType::Fly_Clear}}},
        Making{"SquareBySwap",
               {"4 1 1",  //
                "1 2 1"},
               {{{0, 0}, Direction::Right}},
               {{{1, 0}, SpecialType::Fly_Clear}}},
        Making{"LInACascade",
               {"1 2 3",  //
                "1 3 2",  //
                "1 1 1"},
               {},
               {{{0, 0}, SpecialType::Area_Clear}}},
        Making{"TBySwap",
               {"2 1 3",  //
                "1 4 1",  //
                "3 1 2",  //
                "2 1 3"},
               {{{1, 3}, Direction::Down}},
               {{{1, 2}, SpecialType::Area_Clear}}},
        Making{"FiveInACascadeAtItsMiddle", {"2 1 1 1 1 1 2"}, {}, {{{3, 0}, SpecialType::Color_Clear}}},
        Making{"VerticalFiveInACascade", {"1", "1", "1", "1", "1"}, {}, {{{0, 2}, SpecialType::Color_Clear}}},
        Making{"TwoMatchesOfOneSwap",
               {"2 2 1 2",  //
                "1 1 2 1"},
               {{{2, 1}, Direction::Down}},
               {{{2, 0}, SpecialType::Col_Clear}, {{2, 1}, SpecialType::Col_Clear}}},
        Making{"BallsMakeNothing", {"2 b b b 3"}, {}, {}}),
    [](const testing::TestParamInfo<Making>& param) { return param.param.name; });

TEST_F(BoardTest, RunsLeaveOutWhatCannotMatch) {
    GameControl& level = Build({
        "o o o 1 1r 1",  //
        "R R R 2 2m 2",  //
        "b b 3 b 3 3",   //
    });
    EXPECT_FALSE(level.gameMatch->MatchAll(false));
    // MatchX gives the length of the run through a cell: 0 for a bottle, which can't match even
    // itself, 1 for a piece whose neighbour is under rubber, and 2 for the two balls that the 3
    // cuts off from the third.
    EXPECT_EQ(level.gameMatch->MatchX({0, 2}, false), 0);
    EXPECT_EQ(level.gameMatch->MatchX({3, 2}, false), 1);
    EXPECT_EQ(level.gameMatch->MatchX({0, 0}, false), 2);
}

TEST_F(BoardTest, IceInARunIsMatchedButNotPulledIn) {
    GameControl& level = Build({"1 1 1i 1"});
    level.gameMatch->MatchAll(true);
    // The state is named after the run, not after the special: a row of four is marked
    // CreateRowClear and ends as a column clear.
    EXPECT_EQ(StateAt({1, 0}), CellState::CreateRowClear);
    level.gameMatch->ContractX({1, 0});
    EXPECT_TRUE(At({2, 0}));
    EXPECT_FALSE(At({2, 0})->m_bContract);
    // The iced piece stays on its cell to be cleared there, while the piece beyond it, at x = 3,
    // is still pulled in.
    EXPECT_EQ(StateAt({2, 0}), CellState::PrepareToClear);
    EXPECT_FALSE(At({0, 0}));
    EXPECT_FALSE(At({3, 0}));
}

TEST_F(BoardTest, ThreeBallsCountTowardsTheirGoalAndGo) {
    GameControl& level = Build({"2 b b b 3"});
    level.board.m_targetNum = 1;
    level.board.m_collectTargets[0] = {Goal::Ball, 5};
    level.board.m_targetCounts[0] = 5;
    HoldRefill();
    level.gameMatch->MatchAll(true);
    EXPECT_EQ(StateAt({2, 0}), CellState::CreateBallClear);
    level.DoClear(true);
    Wait(0.5);
    // Three balls off a goal of 5 leave 2.
    EXPECT_EQ(level.board.m_targetCounts[0], 2);
    for (int x = 1; x <= 3; ++x)
        EXPECT_FALSE(At({x, 0})) << x;
}

TEST_F(BoardTest, ACascadeWhoseOffsetLeavesTheRunMakesTheSpecialOnTheScannedCell) {
    // The two lowest pieces are being pulled into another special, so the scan meets the run third.
    GameControl& level = Build({"1", "1", "1", "1"});
    // Set by hand, as the pull into another special would do. The scan then starts at y = 2, and
    // the usual place two cells further up would be y = 4, past the end of the run at y = 3, so
    // the scanned cell is used.
    At({0, 0})->m_bContract = true;
    At({0, 1})->m_bContract = true;
    level.gameMatch->MatchAll(true);
    EXPECT_EQ(StateAt({0, 2}), CellState::CreateColClear);
    EXPECT_THAT(CellsIn(CellState::CreateColClear), ElementsAre(Cell{0, 2}));
}

TEST_F(BoardTest, TheSwapMatcherKnowsNoSpecialOfASpecialAndAPiece) {
    GameControl& level = Build({"R X 1 o"});
    // The matcher looks at the two pieces alone and not at their distance: these are two cells
    // apart. The next call shows that the special may also come second.
    EXPECT_TRUE(level.gameMatch->MatchSpecial(At({0, 0}), At({2, 0}), false));
    EXPECT_TRUE(level.gameMatch->MatchSpecial(At({2, 0}), At({1, 0}), false));
    // A colour clear needs a piece with a colour, which a bottle lacks, whereas the row clear
    // below fires with the bottle too.
    EXPECT_FALSE(level.gameMatch->MatchSpecial(At({1, 0}), At({3, 0}), false));
    // With true the call also marks the special for clearing, which the next line reads.
    EXPECT_TRUE(level.gameMatch->MatchSpecial(At({0, 0}), At({3, 0}), true));
    EXPECT_EQ(StateAt({0, 0}), CellState::PrepareToClear);
}

}  // namespace
}  // namespace hearthside

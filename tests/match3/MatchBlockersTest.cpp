#include "BlockerBoard.h"

namespace hearthside {
namespace {

using testing::ElementsAre;

/// Matching and clearing where blockers stand in the way.
class MatchBlockersTest : public BlockerBoard {
protected:
    /// The cells whose blocker a match has hit, drawn as the board is.
    std::vector<std::string> Hits() const {
        std::vector<std::string> rows;
        for (int y = Board().m_height - 1; y >= 0; --y) {
            std::string row;
            for (int x = 0; x < Board().m_width; ++x)
                row += Board().ObsStatus_Arr[Cell{x, y}] == ObstacleHit::Hit ? 'x' : '.';
            rows.push_back(row);
        }
        return rows;
    }
};

TEST_F(MatchBlockersTest, AMatchHitsTheBlockersBesideItThatReactToIt) {
    // Wood, a bubble cover, a bottle, a jelly and rubber react to a match beside them; a carton only
    // to its own colour (1), a plain piece not at all.
    Draw({
        "W1 A1 3 j1 2/r1 5",  //
        "1 1 1 4/r1 5 6",     //
        "b 2/p1 A1 3 4 5",    //
    });
    control->gameMatch->MatchAll(true);
    control->gameMatch->MatchObstacle();
    EXPECT_THAT(Hits(), ElementsAre("xx....", "...x..", "xxx..."));
}

TEST_F(MatchBlockersTest, ACartonOfAnotherColourIsNotHit) {
    Draw({
        "A1 A1 A1",  //
        "2 2 2",     //
        "j1 3 4",    //
    });
    control->gameMatch->MatchAll(true);
    control->gameMatch->MatchObstacle();
    EXPECT_THAT(Hits(), ElementsAre("...", "...", "x.."));
}

TEST_F(MatchBlockersTest, ARunStopsAtABubbleCoverAndIceAndCagesDoNotStopIt) {
    Draw({"1 1/p1 1 2 2/i1 2/c1 2"});
    EXPECT_EQ(control->gameMatch->MatchX({0, 0}, false), 1);
    EXPECT_EQ(control->gameMatch->MatchX({4, 0}, false), 4);
    EXPECT_FALSE(control->gameMatch->MatchItem({1, 0}, false));
}

TEST_F(MatchBlockersTest, ACagedSpecialInABlastDoesNotFire) {
    Draw({"2/c1 3 4"});
    Piece({0, 0})->SetSpecial(SpecialType::Row_Clear);
    Board().Status_Arr[(Cell{0, 0})] = CellState::PrepareToClear;
    EXPECT_EQ(control->gameClear->DoSpecial(), -1);
    EXPECT_EQ(Piece({0, 0})->m_specialType, SpecialType::Row_Clear);
}

TEST_F(MatchBlockersTest, ACageThatTakesTheCellOfANewSpecialLeavesItsPieceFreeToMatchAgain) {
    // The cascade puts the column clear of this four on its second cell, which is caged: the cage takes
    // the hit, no special is born, and the piece that the others were pulled into can match later.
    control->doingColor = true;
    Draw({"1 1/c1 1 1 2"});
    control->gameMatch->MatchAll(true);
    ASSERT_EQ(Board().Status_Arr[(Cell{1, 0})], CellState::CreateRowClear);
    control->DoClear(true);
    Wait(0.5);
    ASSERT_TRUE(Piece({1, 0}));
    EXPECT_FALSE(Piece({1, 0})->m_bContract);
    EXPECT_EQ(Piece({1, 0})->m_specialType, SpecialType::No_Clear);
    EXPECT_FALSE(Piece({0, 0}));
    EXPECT_FALSE(Piece({2, 0}));
}

}  // namespace
}  // namespace hearthside

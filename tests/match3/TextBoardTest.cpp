/*
 * Plays small boards written as text by swipes and taps, then checks their rows, specials and move
 * counter.
 */
#include "support/TextBoard.h"

namespace hearthside {
namespace {

TEST(TextBoard, PlaysASwipeThroughTheCellsOfTheBoard) {
    TextBoard level{"1 1 2 1", "3 4 1 5"};
    // Text rows run from the top while y counts from the bottom. The 1 at (2, 0) rises in place of
    // the 2, so the top row lines up four 1s and leaves a column clear.
    level.Swipe({2, 0}, Direction::Up);
    EXPECT_EQ(level.SpecialAt({2, 1}), SpecialType::Col_Clear);
    EXPECT_EQ(level.Board().m_moveNum, 19);
    EXPECT_EQ(level.Rows()[1], "3 4 2 5");

    level.TapCell({2, 1});
    EXPECT_EQ(level.Board().m_moveNum, 18);
    EXPECT_EQ(level.SpecialAt({2, 1}), SpecialType::No_Clear);
}

TEST(TextBoard, LeavesTheBoardAsItWasAfterASwipeThatMatchesNothing) {
    const std::vector<std::string> rows{"1 2 3 4", "5 6 5 6", "1 1 3 1"};
    TextBoard level{{rows[0], rows[1], rows[2]}};
    level.Swipe({0, 2}, Direction::Right);
    EXPECT_EQ(level.Rows(), rows);
    EXPECT_EQ(level.Board().m_moveNum, 20);
}

TEST(TextBoard, ReshufflesABoardThatStartsWithoutAMove) {
    TextBoard level{"1 2 3", "4 5 6"};
    EXPECT_NE(level.Rows(), (std::vector<std::string>{"1 2 3", "4 5 6"}));
    EXPECT_TRUE(level.Control().gameFinish->CheckCanMatch(false));
}

}  // namespace
}  // namespace hearthside

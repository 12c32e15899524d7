#include <gmock/gmock.h>

#include "framework/level/MapData.h"
#include "match3/model/ColourBag.h"
#include "match3/model/StartColours.h"

namespace hearthside {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Ne;
using testing::SizeIs;
using testing::UnorderedElementsAre;

BoardModel Strip(int width, std::vector<Creator> creators) {
    BoardModel board;
    board.m_width = width;
    board.m_height = 1;
    board.m_creators = std::move(creators);
    FillColourBag(board);
    return board;
}

std::vector<int> PlannedRow(const BoardModel& board) {
    std::vector<int> row;
    for (int x = 0; x < board.m_width; ++x)
        row.push_back(board.ElementType_Arr[{x, 0}]);
    return row;
}

TEST(BoardModel, PutsCellCentresEightyApartAroundTheMiddle) {
    BoardModel board;
    board.m_width = 9;
    board.m_height = 9;
    EXPECT_EQ(board.GetPoint({0, 0}), (Vec2{-320, -320}));
    EXPECT_EQ(board.GetPoint({8, 8}), (Vec2{320, 320}));
    board.m_width = 4;
    board.m_height = 1;
    EXPECT_EQ(board.GetPoint({0, 0}), (Vec2{-120, 0}));

    MapData map = MapData::Blank(9, 9);
    map.ValueAt({0, 0}) = BoardValue::CanFill;
    map.ValueAt({0, 8}) = BoardValue::NotFillCreate;
    EXPECT_EQ(map.boradData[72], BoardValue::CanFill);
    EXPECT_EQ(map.boradData[0], BoardValue::NotFillCreate);
}

TEST(ColourBag, HoldsEachColourFourTimesItsWeightAndIsFilledAgainWhenItRunsLow) {
    BoardModel board = Strip(3, {{PieceType::Colour1, 1}, {PieceType::Colour2, 1}});
    EXPECT_THAT(board.m_showList, ElementsAre(1, 1, 1, 1, 2, 2, 2, 2));

    Random random(3);
    const int drawn = DrawColour(board, random);
    // Eight entries are too few to draw from: the bag is filled up to at least 20 first.
    EXPECT_THAT(board.m_showList, SizeIs(23));
    ReturnColour(board, drawn);
    ReturnColour(board, static_cast<int>(PieceType::None));
    EXPECT_THAT(board.m_showList, SizeIs(24));

    BoardModel empty = Strip(1, {});
    EXPECT_EQ(DrawColour(empty, random), 0);
}

TEST(ColourBag, IsFilledAgainWhenOneOfTheLevelsColoursHasRunOut) {
    // Specials put nothing back: a colour that combinations keep taking drains out of a bag that stays
    // large, and a bag of one colour would refill the board with matches for ever.
    BoardModel board = Strip(1, {{PieceType::Colour1, 5}, {PieceType::Colour4, 18}});
    board.m_showList.assign(73, static_cast<int>(PieceType::Colour4));
    Random random(5);
    DrawColour(board, random);
    EXPECT_GE(std::ranges::count(board.m_showList, static_cast<int>(PieceType::Colour1)), 4 * 5 - 1);
    EXPECT_THAT(board.m_showList, SizeIs(73 + 4 * (5 + 18) - 1));
}

TEST(StartColours, MakeNoLineOfThreeAndTakeWhatTheyPlanOutOfTheBag) {
    Random random(11);
    BoardModel two = Strip(3, {{PieceType::Colour1, 1}, {PieceType::Colour2, 1}});
    PlanStartColours(two, random);
    EXPECT_THAT(two.m_showList, SizeIs(5));
    EXPECT_FALSE(PlannedRow(two) == std::vector<int>(3, 1) || PlannedRow(two) == std::vector<int>(3, 2));

    // With one colour the third cell finds none, and the build makes it a flying clear.
    BoardModel one = Strip(3, {{PieceType::Colour1, 1}});
    PlanStartColours(one, random);
    EXPECT_THAT(PlannedRow(one), ElementsAre(1, 1, -1));

    // The designer's pieces and the holes are planned around.
    for (int seed = 0; seed < 20; ++seed) {
        Random chance(seed);
        BoardModel around = Strip(5, {{PieceType::Colour3, 3}, {PieceType::Colour4, 3}});
        around.ElementType_Arr[{1, 0}] = 3;
        around.ElementType_Arr[{2, 0}] = 3;
        around.ElementType_Arr[{4, 0}] = -1;
        PlanStartColours(around, chance);
        EXPECT_THAT(PlannedRow(around), ElementsAre(4, 3, 3, 4, -1));
    }
}

TEST(StartColours, RecogniseSquaresOnEitherSide) {
    BoardModel board;
    board.m_width = 3;
    board.m_height = 3;
    for (const Cell cell : {Cell{0, 0}, Cell{1, 0}, Cell{0, 1}})
        board.ElementType_Arr[cell] = 5;
    EXPECT_TRUE(MatchElementSq(board, {1, 1}, 5));
    EXPECT_FALSE(MatchElementSq(board, {1, 1}, 4));
    EXPECT_FALSE(MatchElementSq(board, {2, 1}, 5));
    EXPECT_EQ(MatchElementX(board, {2, 0}, 5), 3);
    EXPECT_EQ(MatchElementY(board, {0, 2}, 5), 3);
    EXPECT_FALSE(MatchElement(board, {2, 2}, 5));
}

}  // namespace
}  // namespace hearthside

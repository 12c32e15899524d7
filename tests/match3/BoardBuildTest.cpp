#include "support/TextBoard.h"

namespace hearthside {
namespace {

TEST(BoardBuild, PlacesTheDrawnPiecesInTheirCells) {
    TextBoard level{"1 2 _", "3 R ."};
    EXPECT_EQ(level.TypeAt({0, 1}), PieceType::Colour1);
    EXPECT_EQ(level.TypeAt({1, 1}), PieceType::Colour2);
    EXPECT_FALSE(level.Box({2, 1}));
    EXPECT_EQ(level.TypeAt({0, 0}), PieceType::Colour3);
    EXPECT_EQ(level.SpecialAt({1, 0}), SpecialType::Row_Clear);
    EXPECT_FALSE(level.Box({2, 0}));
    EXPECT_EQ(level.Board().Status_Arr[(Cell{2, 1})], CellState::Disabled);
    EXPECT_EQ(level.Rows(), (std::vector<std::string>{"1 2 _", "3 R ."}));
}

}  // namespace
}  // namespace hearthside

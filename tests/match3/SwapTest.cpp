/*
 * Checks the player's input, from the direction of a drag to the move it costs. A table of swaps
 * runs real swipes and tells accepted from refused ones by the move counter, which starts at 20,
 * and by where the piece ends up. The remaining tests cover the bump of a refused swap, the
 * tutorial's limits and the tapping of specials. ControlTouch shows throughout whether the board
 * takes input again.
 */
#include "BoardFixture.h"

namespace hearthside {
namespace {

TEST(Swiping, CountsBeyondFiveUnitsAndCallsATieVertical) {
    // The limit holds for each axis and not for the length of the drag: {5, 5} is about 7.07 long
    // and still no swipe.
    EXPECT_EQ(Board::SwipeDirection({5, 5}), std::nullopt);
    EXPECT_EQ(Board::SwipeDirection({-5, -5}), std::nullopt);
    EXPECT_EQ(Board::SwipeDirection({5.01F, 0}), Direction::Right);
    EXPECT_EQ(Board::SwipeDirection({-5.01F, 3}), Direction::Left);
    EXPECT_EQ(Board::SwipeDirection({0, 5.01F}), Direction::Up);
    // The longer axis decides: 6 down beats 3 to the right.
    EXPECT_EQ(Board::SwipeDirection({3, -6}), Direction::Down);
    EXPECT_EQ(Board::SwipeDirection({6, 6}), Direction::Up);
    EXPECT_EQ(Board::SwipeDirection({-6, -6}), Direction::Down);
}

struct Swap {
    // Becomes the suffix of the test's name, so letters and digits, and no duplicates.
    std::string name;
    std::vector<std::string> rows;
    Cell from;
    Direction d;
    /// The swap went through and spent a move; otherwise both pieces are back where they were.
    bool isValid;
};

class SwapTest : public BoardTest, public testing::WithParamInterface<Swap> {};

TEST_P(SwapTest, SpendsAMoveOnlyWhenItMatchesOrFires) {
    const Swap& swap = GetParam();
    GameControl& level = Build(swap.rows);
    HoldRefill();
    BaseBox* moved = At(swap.from);
    ASSERT_TRUE(moved);
    // Read before the swipe, since a refused piece slides out and has to come back to this very
    // point.
    const Vec2 home = moved->GetNode().LocalPosition();
    Swipe(swap.from, swap.d);
    Wait(1);
    if (swap.isValid) {
        EXPECT_EQ(level.board.m_moveNum, 19);
        // Compares the pointer without following it, as the piece may have been cleared by now.
        EXPECT_NE(At(swap.from), moved);
    } else {
        EXPECT_EQ(level.board.m_moveNum, 20);
        EXPECT_EQ(At(swap.from), moved);
        EXPECT_LT(glm::distance(moved->GetNode().LocalPosition(), home), 0.01F);
        // A refused swap must open the input again, or the player would be stuck.
        EXPECT_TRUE(level.ControlTouch);
    }
}

// In the first case the 1 moves up into the gap and makes 1 1 1; in the second it makes 1 2 1 and
// goes back. The refused cases with a frozen piece, a stone, rubber, a hole or the board's edge
// use a row clear, which would fire on a free swap, so their refusal comes from the obstacle and
// not from a lack of matches.
INSTANTIATE_TEST_SUITE_P(
    Input, SwapTest,
    testing::Values(
        Swap{"IntoAnEmptyCellThatMakesALine", {"1 1 . 2", "3 4 1 5"}, {2, 0}, Direction::Up, true},
        Swap{"IntoAnEmptyCellThatMakesNothing", {"1 2 . 2", "3 4 1 5"}, {2, 0}, Direction::Up, false},
        Swap{"ThatMakesNothing", {"1 2 3 4"}, {0, 0}, Direction::Right, false},
        Swap{"RowClearOntoAnotherColour", {"R 2 3 4"}, {0, 0}, Direction::Right, true},
        Swap{"ColourClearOntoABottle", {"X o 3 4"}, {0, 0}, Direction::Right, false},
        Swap{"ColourClearOntoAColour", {"X 2 3 4"}, {0, 0}, Direction::Right, true},
        Swap{"OntoAFrozenPiece", {"R 2i 3 4"}, {0, 0}, Direction::Right, false},
        Swap{"OntoAStone", {"R s 3 4"}, {0, 0}, Direction::Right, false},
        Swap{"FromUnderRubber", {"Rr 2 3 4"}, {0, 0}, Direction::Right, false},
        Swap{"FromAGiftBox", {"g 2 3 4"}, {0, 0}, Direction::Right, false},
        Swap{"OffTheBoard", {"R 2 3 4"}, {0, 0}, Direction::Left, false},
        Swap{"IntoAHole", {"R - 3 4"}, {0, 0}, Direction::Right, false}),
    [](const testing::TestParamInfo<Swap>& param) { return param.param.name; });

TEST_F(BoardTest, TheBumpSqueezesThePictureTowardsTheSwipeAndBack) {
    GameControl& level = Build({"1 2"});
    Node& node = At({0, 0})->GetNode();
    Node& picture = At({0, 0})->m_texture->GetNode();
    const Vec2 home = node.LocalPosition();
    const Vec2 drawn = picture.LocalPosition();
    // The bump works on the picture, a node below the piece's own: at 0.15 s it is shifted by 12
    // units and squeezed to 0.8 along the swipe, and by 0.35 s it is exactly as before. The
    // piece's node must not move at all.
    level.NotSwapAction(*At({0, 0}), Direction::Up);
    Wait(0.15);
    EXPECT_NEAR(picture.LocalPosition().y - drawn.y, 12, 0.5);
    EXPECT_NEAR(picture.scale.y, 0.8, 0.02);
    EXPECT_NEAR(picture.scale.x, 1, 0.001);
    EXPECT_EQ(node.LocalPosition(), home);
    Wait(0.2);
    EXPECT_EQ(picture.LocalPosition(), drawn);
    EXPECT_EQ(picture.scale, Vec2{1});
}

TEST_F(BoardTest, ASwapThatStartsDuringABumpEndsOnItsCell) {
    GameControl& level = Build({"1 2 1 1"});
    HoldRefill();
    BaseBox* moved = At({1, 0});
    // The swap's slide ends while the bump is still on its way back.
    level.NotSwapAction(*moved, Direction::Up);
    // Gives 2 1 1 1, a valid swap whose match leaves the moved 2 out, so it is still there to be
    // measured.
    Swipe({1, 0}, Direction::Left);
    Wait(1);
    ASSERT_EQ(At({0, 0}), moved);
    EXPECT_LT(glm::distance(moved->GetNode().LocalPosition(), level.GetPoint({0, 0})), 0.01F);
}

TEST_F(BoardTest, TheTutorialRefusesASwapOutsideItsCellsAndKeepsInputOpen) {
    GameControl& level = Build({"1 2 1 1"});
    HoldRefill();
    level.GuideSwitch = true;
    // One of the two cells is allowed and the other is not, which is enough to refuse the swap.
    level.board.Guide_Arr[Cell{1, 0}] = 1;
    Swipe({1, 0}, Direction::Left);
    Wait(0.5);
    EXPECT_EQ(At({0, 0})->m_type, PieceType::Colour1);
    EXPECT_TRUE(level.ControlTouch);
    EXPECT_EQ(level.board.m_moveNum, 20);

    // With both cells allowed the same swipe goes through, costs a move and ends the guide.
    level.board.Guide_Arr[Cell{0, 0}] = 1;
    Swipe({1, 0}, Direction::Left);
    Wait(0.5);
    EXPECT_FALSE(level.GuideSwitch);
    EXPECT_EQ(level.board.m_moveNum, 19);
}

TEST_F(BoardTest, ATapFiresALineAreaOrFlyingSpecialButNotAColourOne) {
    GameControl& level = Build({"F 1 2 X"});
    HoldRefill();
    TapCell({3, 0});
    Wait(0.2);
    EXPECT_EQ(level.board.m_moveNum, 20);
    EXPECT_TRUE(level.ControlTouch);

    TapCell({0, 0});
    // No wait after the tap: the move is spent, the input closed and the special used up at once.
    EXPECT_EQ(level.board.m_moveNum, 19);
    EXPECT_FALSE(level.ControlTouch);
    EXPECT_EQ(SpecialAt({0, 0}), SpecialType::No_Clear);
}

TEST_F(BoardTest, TheReleaseOfASwipeFiresNothing) {
    GameControl& level = Build({"R 2 3 4"});
    // There is no row above, so the swipe itself is refused; its release on the same piece must
    // not count as a tap, which would fire the row clear.
    Swipe({0, 0}, Direction::Up);
    Wait(0.5);
    EXPECT_EQ(level.board.m_moveNum, 20);
    EXPECT_EQ(SpecialAt({0, 0}), SpecialType::Row_Clear);
}

TEST_F(BoardTest, ASwappedRowClearFiresFromItsNewCell) {
    GameControl& level = Build({
        "1 2 3 4",  //
        "R 5 6 1",  //
        "3 4 5 6",  //
    });
    HoldRefill();
    Swipe({0, 1}, Direction::Up);
    Wait(0.6);
    // The cleared row is y = 2, where the special has landed. Its old row keeps its pieces, among
    // them the 1 that was swapped down to {0, 1}.
    for (int x = 0; x < 4; ++x)
        EXPECT_FALSE(At({x, 2})) << x;
    EXPECT_TRUE(At({0, 1}));
    EXPECT_TRUE(At({1, 1}));
    EXPECT_FALSE(level.ControlTouch);
}

}  // namespace
}  // namespace hearthside

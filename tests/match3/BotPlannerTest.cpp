#include <gmock/gmock.h>

#include "playtest/BotPlanner.h"

namespace hearthside {
namespace {

/// A board drawn as text, top row first: 1 to 6 colours, `b` a bottle, `o` a ball, `.` an empty cell,
/// `#` a hole, `s` a stone; a colour followed by `r`, `c`, `a` or `f` is that special, and `X` a colour
/// special. A `*` after a colour makes it a goal colour.
BotPlanner Draw(std::initializer_list<std::string_view> rows) {
    const int height = static_cast<int>(rows.size());
    std::vector<std::vector<std::string>> tokens;
    for (const std::string_view row : rows) {
        std::vector<std::string> line;
        std::string word;
        for (const char letter : row) {
            if (letter == ' ') {
                if (!word.empty())
                    line.push_back(std::exchange(word, {}));
            } else {
                word += letter;
            }
        }
        if (!word.empty())
            line.push_back(word);
        tokens.push_back(line);
    }
    const int width = static_cast<int>(tokens.front().size());
    std::vector<BotCell> cells(static_cast<std::size_t>(width * height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::string& word =
                tokens[static_cast<std::size_t>(height - 1 - y)][static_cast<std::size_t>(x)];
            BotCell& cell = cells[static_cast<std::size_t>(y * width + x)];
            cell.playable = word != "#";
            if (word == "#" || word == ".")
                continue;
            cell.hasPiece = true;
            cell.movable = true;
            cell.matches = true;
            if (word == "b") {
                cell.type = 8;
            } else if (word == "o") {
                cell.type = 7;
                cell.kind = PieceKind::Ball;
            } else if (word == "s") {
                cell.type = 8;
                cell.kind = PieceKind::Stone;
                cell.movable = false;
            } else if (word == "X") {
                cell.type = -1;
                cell.special = SpecialType::Color_Clear;
            } else {
                cell.type = word[0] - '0';
                if (word.size() > 1 && word[1] == '*')
                    cell.clearValue = 10;
                if (word.size() > 1 && word[1] != '*') {
                    cell.type = -1;
                    cell.special = word[1] == 'r'   ? SpecialType::Row_Clear
                                   : word[1] == 'c' ? SpecialType::Col_Clear
                                   : word[1] == 'a' ? SpecialType::Area_Clear
                                                    : SpecialType::Fly_Clear;
                }
            }
        }
    }
    return {width, height, std::move(cells)};
}

TEST(BotPlanner, PrefersTheMoveThatMakesTheBiggerSpecial) {
    // Up from (2, 0) makes a line of five in the top row; any other move makes three at most.
    const BotPlanner board = Draw({"1 1 4 1 1", "2 3 1 3 2", "3 2 5 4 5"});
    const std::vector<BotMove> moves = board.Moves(false);
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(moves.front().from, (Cell{2, 1}));
    EXPECT_EQ(moves.front().direction, Direction::Up);
}

TEST(BotPlanner, AimsAtTheGoalColour) {
    // Two lines of three are on offer: of colour 2 on the left, of the goal colour 3 on the right.
    const BotPlanner board = Draw({"2 2 5 6 3* 3*", "4 5 2 3* 4 5"});
    const std::vector<BotMove> moves = board.Moves(false);
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(moves.front().from, (Cell{3, 0}));
    EXPECT_EQ(moves.front().direction, Direction::Up);
}

TEST(BotPlanner, SwapsTwoSpecialsTogether) {
    const BotPlanner board = Draw({"1 2 3 4", "2 1r 1a 5", "3 4 5 6"});
    const std::vector<BotMove> moves = board.Moves(false);
    ASSERT_FALSE(moves.empty());
    const BotMove& best = moves.front();
    const bool pair = (best.from == Cell{1, 1} && best.direction == Direction::Right) ||
                      (best.from == Cell{2, 1} && best.direction == Direction::Left);
    EXPECT_TRUE(pair);
}

TEST(BotPlanner, OffersOnlyMovesThatTheBoardTakes) {
    const BotPlanner board = Draw({"X b # 1f", "s 1 2 3"});
    // A colour special does not swap with a bottle, nothing moves into a hole or out of a stone.
    EXPECT_FALSE(board.ScoreSwap({0, 1}, Direction::Right));
    EXPECT_FALSE(board.ScoreSwap({1, 1}, Direction::Right));
    EXPECT_FALSE(board.ScoreSwap({0, 0}, Direction::Right));
    // A special swaps with any movable piece and may be tapped, but a colour special only swaps.
    EXPECT_TRUE(board.ScoreSwap({3, 1}, Direction::Down));
    EXPECT_TRUE(board.ScoreTap({3, 1}));
    EXPECT_FALSE(board.ScoreTap({0, 1}));
    EXPECT_TRUE(board.ScoreSwap({0, 1}, Direction::Down) == std::nullopt);
    // A plain swap that makes nothing bounces back.
    EXPECT_FALSE(board.ScoreSwap({1, 0}, Direction::Right));
}

}  // namespace
}  // namespace hearthside

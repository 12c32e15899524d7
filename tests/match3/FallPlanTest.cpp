#include <map>
#include <sstream>

#include <gmock/gmock.h>

#include "match3/rules/FallPlan.h"

namespace hearthside {
namespace {

using testing::ElementsAre;

/// A board drawn as text, top row first, one token a cell: `.` an empty cell, a letter a piece named by
/// it (but v and x), `#` an obstacle, `v` a hole that pieces pass through, `^` a hole above a spawn point,
/// `x` a hole that cuts the supply. After the fall, new pieces are drawn as `*`.
class Drawn {
public:
    Drawn(std::initializer_list<std::string_view> rows)
        : m_rows(rows.begin(), rows.end()), plan(Width(), static_cast<int>(rows.size())) {
        const int height = static_cast<int>(m_rows.size());
        for (int row = 0; row < height; ++row) {
            std::istringstream tokens{std::string(m_rows[static_cast<std::size_t>(row)])};
            std::string token;
            for (int x = 0; tokens >> token; ++x) {
                const Cell cell{x, height - 1 - row};
                const char c = token[0];
                if (c == '#')
                    plan.SetObstacle(cell);
                else if (c == 'v')
                    plan.SetValue(cell, BoardValue::CanFill);
                else if (c == '^')
                    plan.SetValue(cell, BoardValue::CanCreate);
                else if (c == 'x')
                    plan.SetValue(cell, BoardValue::NotFillCreate);
                else if (c >= 'a' && c <= 'z')
                    m_names[plan.AddPiece(cell)] = c;
                m_symbols[cell] = plan.PieceAt(cell) >= 0 ? '.' : c;
            }
        }
    }

    std::vector<std::string> Fall(int fillDir = 1) {
        plan.Settle(fillDir);
        std::vector<std::string> rows;
        const int height = static_cast<int>(m_rows.size());
        for (int y = height - 1; y >= 0; --y) {
            std::string row;
            for (int x = 0; x < Width(); ++x) {
                const int piece = plan.PieceAt({x, y});
                char c = m_symbols[Cell{x, y}];
                if (piece >= 0)
                    c = m_names.contains(piece) ? m_names[piece] : '*';
                row += row.empty() ? "" : " ";
                row += c;
            }
            rows.push_back(row);
        }
        return rows;
    }

    const FallPlan::Piece& Piece(char name) const {
        for (const auto& [index, named] : m_names) {
            if (named == name)
                return plan.Pieces()[static_cast<std::size_t>(index)];
        }
        throw std::invalid_argument("no such piece");
    }
    const FallPlan::Piece& Spawned(std::size_t order) const {
        return plan.Pieces()[static_cast<std::size_t>(plan.Spawned().at(order))];
    }

private:
    int Width() const {
        std::istringstream tokens{std::string(m_rows.front())};
        return static_cast<int>(std::distance(std::istream_iterator<std::string>(tokens), {}));
    }

    std::vector<std::string_view> m_rows;
    std::map<int, char> m_names;
    std::map<Cell, char> m_symbols;

public:
    FallPlan plan;
};

TEST(Gravity, AColumnOpenAtTheTopSpawnsAPieceForEachEmptyCellEachWaitingItsSlot) {
    Drawn board{". .",  //
                ". a",  //
                "b c"};
    EXPECT_THAT(board.Fall(), ElementsAre("* *", "* a", "b c"));
    // The left column's first piece enters in the first pass and falls on; the second waits a slot.
    ASSERT_EQ(board.plan.Spawned().size(), 3U);
    const auto& first = board.Spawned(1);
    const auto& second = board.Spawned(2);
    EXPECT_EQ(first.cell, (Cell{0, 1}));
    EXPECT_THAT(first.path, ElementsAre(Cell{0, -1}, Cell{0, -1}));
    EXPECT_EQ(first.round, 0);
    EXPECT_EQ(second.cell, (Cell{0, 2}));
    EXPECT_THAT(second.path, ElementsAre(Cell{0, 0}, Cell{0, -1}));
    EXPECT_EQ(second.round, 1);
    EXPECT_EQ(board.Spawned(0).spawnCell, (Cell{1, 2}));
}

TEST(Gravity, PassThroughHolesAreCrossedInOneStepOrNotAtAll) {
    Drawn open{"a #",  //
               "v .",  //
               "v .",  //
               ". ."};
    EXPECT_THAT(open.Fall(), ElementsAre("* #", "v .", "v .", "a ."));
    EXPECT_THAT(open.Piece('a').path, ElementsAre(Cell{0, -3}));

    // Its way down blocked below the holes, a piece does not slide beside them either.
    Drawn blocked{"a #",  //
                  "v .",  //
                  "b ."};
    EXPECT_THAT(blocked.Fall(), ElementsAre("a #", "v .", "b ."));
    EXPECT_TRUE(blocked.Piece('a').path.empty());
}

TEST(Gravity, PiecesSlideDiagonallyUnderBlockedColumnsTheLeftSideFirst) {
    Drawn board{"# a #",  //
                ". b ."};
    EXPECT_THAT(board.Fall(), ElementsAre("# * #", "a b *"));
    EXPECT_THAT(board.Piece('a').path, ElementsAre(Cell{-1, -1}));
    // The next piece made above finds the left side taken, and slides right.
    EXPECT_THAT(board.Spawned(0).path, ElementsAre(Cell{0, -1}, Cell{1, -1}));

    // A column fed from above, or by a spawn point, takes no slide.
    Drawn fed{". a",  //
              ". b",  //
              "c d"};
    fed.Fall();
    EXPECT_TRUE(fed.Piece('b').path.empty());
    Drawn underSpawn{"x ^ a",  //
                     "x . b",  //
                     "x c d"};
    EXPECT_THAT(underSpawn.Fall(), ElementsAre("x ^ a", "x * b", "x c d"));
    EXPECT_TRUE(underSpawn.Piece('b').path.empty());
}

TEST(Gravity, TheBottomRowAndAimedPiecesStay) {
    Drawn bottom{"# .",  //
                 "a ."};
    EXPECT_THAT(bottom.Fall(), ElementsAre("# *", "a *"));
    EXPECT_TRUE(bottom.Piece('a').path.empty());

    FallPlan aimed(1, 3);
    aimed.AddPiece({0, 2});
    aimed.AddPiece({0, 1}, true);
    aimed.Settle(1);
    EXPECT_TRUE(aimed.Pieces()[0].path.empty());
    EXPECT_TRUE(aimed.Pieces()[1].path.empty());
    EXPECT_EQ(aimed.PieceAt({0, 0}), -1);
}

TEST(Gravity, TheSupplyCuttingHoleStopsTheSpawnsBelowIt) {
    Drawn board{"x a",  //
                ". b",  //
                ". c"};
    EXPECT_THAT(board.Fall(), ElementsAre("x *", "* b", "a c"));
    EXPECT_THAT(board.Piece('a').path, ElementsAre(Cell{-1, -1}, Cell{0, -1}));
    EXPECT_TRUE(board.Piece('b').path.empty());
}

TEST(Gravity, APieceOnATeleportLeavesThroughItAlone) {
    // Entrance at the foot of the left column, exit at the top of the right one.
    Drawn board{"a .",  //
                "b #",  //
                "c #"};
    board.plan.SetTeleport(1, {0, 0}, {1, 2});
    EXPECT_THAT(board.Fall(), ElementsAre("* c", "a #", "b #"));
    EXPECT_THAT(board.Piece('c').path, ElementsAre(Cell{1, 2}));
    EXPECT_EQ(board.Piece('c').round, 0);
    // The next piece to reach the entrance finds the exit taken.
    EXPECT_THAT(board.Piece('b').path, ElementsAre(Cell{0, -1}));

    // With its exit taken, a piece on an entrance stays, though the cell below is free.
    Drawn taken{"a b",  //
                "c #",  //
                ". ."};
    taken.plan.SetTeleport(1, {0, 1}, {1, 2});
    EXPECT_THAT(taken.Fall(), ElementsAre("a b", "c #", ". ."));
}

TEST(Gravity, TeleportsThatLeadIntoEachOtherStillSettle) {
    // Each cell is the other's exit, and the one below each is blocked.
    Drawn board{"# a . #",  //
                "# # # #"};
    board.plan.SetTeleport(1, {1, 1}, {2, 1});
    board.plan.SetTeleport(2, {2, 1}, {1, 1});
    board.Fall();
    EXPECT_LE(board.plan.Passes(), 3);
    EXPECT_THAT(board.Piece('a').path, ElementsAre(Cell{1, 0}, Cell{-1, 0}));

    // A column whose foot leads back to its top: every piece goes round once at most.
    Drawn column{"a",  //
                 "b",  //
                 "."};
    column.plan.SetTeleport(3, {0, 0}, {0, 2});
    EXPECT_THAT(column.Fall(), ElementsAre(".", "a", "b"));
    EXPECT_LE(column.plan.Passes(), 8);
}

TEST(Gravity, ATopRowTeleportExitIsFedByItsTeleportAlone) {
    Drawn board{"a .",  //
                ". #"};
    board.plan.SetTeleport(1, {0, 0}, {1, 1});
    EXPECT_THAT(board.Fall(), ElementsAre("* a", "* #"));
    EXPECT_THAT(board.Piece('a').path, ElementsAre(Cell{0, -1}, Cell{1, 1}));
}

}  // namespace
}  // namespace hearthside

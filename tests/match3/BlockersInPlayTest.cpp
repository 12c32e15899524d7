/*
 * Plays one real drag on a hand-drawn level in the loaded game scene, to check that input stays
 * closed while a special thrown by a broken gift box is in flight. Play turns rows of tokens into
 * a level file, points the wallet at it, loads the scene and returns once the board rests, so
 * Swipe may only follow it. The test samples the level while it waits, because the flight is over
 * by the time the board is at rest.
 */
#include <iterator>
#include <sstream>

#include "framework/level/LevelFile.h"
#include "framework/save/SaveManager.h"
#include "match3/GameControl.h"
#include "match3/views/BaseBox.h"
#include "playtest/BoardSight.h"
#include "support/GameTest.h"

namespace hearthside {
namespace {

// The file path and the wallet both use this number, so the scene opens the map just written.
constexpr int kLevel = 500;

/// A level of the real scene, its pieces placed as drawn (top row first; `G` a gift box of one hit).
class BlockersInPlay : public GameTest {
protected:
    // Needs at least one row, with as many tokens in each as in the first, which alone sets the
    // width; tokens other than G must be numbers, or std::stoi throws.
    GameControl& Play(const std::vector<std::string>& rows) {
        std::istringstream top(rows[0]);
        const auto width = std::distance(std::istream_iterator<std::string>(top), {});
        MapData map = MapData::Blank(static_cast<int>(width), static_cast<int>(rows.size()));
        map.move = 10;
        map.targets = {{Goal::Colour1, 30}};
        map.creators = {{PieceType::Colour1, 1},
                        {PieceType::Colour2, 1},
                        {PieceType::Colour3, 1},
                        {PieceType::Colour4, 1},
                        {PieceType::Colour5, 1}};
        for (int row = 0; row < map.height; ++row) {
            std::istringstream cells(rows[static_cast<std::size_t>(row)]);
            int x = 0;
            for (std::string token; cells >> token; ++x) {
                // Rows are drawn from the top and cells count from the bottom: of four rows, the
                // third has y = 4 - 1 - 2 = 1.
                const int y = map.height - 1 - row;
                if (token == "G")
                    map.objObstacles.push_back(
                        {.kind = static_cast<int>(ObstacleKind::GiftBox), .level = 1, .x = x, .y = y});
                else
                    map.objBoxes.push_back({.kind = 0, .type = std::stoi(token), .x = x, .y = y});
            }
        }
        WriteResource(LevelPath(kLevel) + ".txt", LevelFileText(map));
        Wallet().gameLevel = kLevel;
        LoadScene("game");
        // Control is tested first, as there may be no board yet while the scene loads; the
        // dereference below relies on it.
        WaitUntil([] { return boardsight::Control() && boardsight::IsAtRest(); });
        return *boardsight::Control();
    }

    void Swipe(Cell cell, Vec2 step) {
        const Vec2 from = boardsight::CellPoint(cell);
        Drag(from, from + step);
    }
};

TEST_F(BlockersInPlay, AGiftBoxSpecialInFlightKeepsTheTurnOpenUntilItLands) {
    GameControl& level = Play({"1 2 3 4 5",  //
                               "2 3 4 5 1",  //
                               "3 G 1 2 1",  //
                               "4 5 2 1 3"});
    // Trading the 2 at {3, 1} for the 1 below it lines up 1 1 1 at x 2 to 4, right beside the gift
    // box at {1, 1}.
    Swipe({3, 1}, {0, 60});
    bool threw = false;
    bool openedInFlight = false;
    WaitUntil([&] {
        // The thrown special is a piece's view on the effect layer until it lands.
        const bool inFlight = !level.m_actionRoot->GetAll<BaseBox>().empty();
        // Latched, so that a board at rest before the throw cannot end the wait.
        threw = threw || inFlight;
        openedInFlight = openedInFlight || (inFlight && level.ControlTouch);
        return threw && !inFlight && boardsight::IsAtRest();
    });
    EXPECT_FALSE(openedInFlight);
    EXPECT_EQ(level.m_flyCount, 0);
    const Cell box{1, 1};
    const Ref<BaseBox> there = level.board.Box_Arr[box];
    // An empty cell passes, and so does another piece that has moved in.
    EXPECT_FALSE(there && there->m_kind == PieceKind::GiftBox) << "the gift box is gone";
    int specials = 0;
    for (const Cell cell : level.board.Cells()) {
        if (const Ref<BaseBox> piece = level.board.Box_Arr[cell];
            piece && piece->m_specialType != SpecialType::No_Clear)
            ++specials;
    }
    EXPECT_GE(specials, 1) << "the thrown special is on the board";
}

}  // namespace
}  // namespace hearthside

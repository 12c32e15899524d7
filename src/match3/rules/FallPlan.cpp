/*
 * Works out a whole refill on a copy of the board and records each piece's path as a list of
 * steps, leaving the board itself alone. Of takes the copy, or SetTeleport and AddPiece build one
 * by hand; Settle then repeats passes until one moves nothing. In a pass each open cell may make a
 * piece, and then sends its piece through a teleport, straight down or diagonally, with Replace
 * recording the step.
 */
#include "match3/rules/FallPlan.h"

#include "engine/core/Log.h"
#include "match3/model/BoardModel.h"
#include "match3/views/BaseBox.h"

namespace hearthside {
namespace {

/// Every pass moves a piece down, across or through a teleport that it has not taken yet, or makes a
/// piece in an empty cell, so a board settles in far fewer passes than this.
constexpr int kPassesPerCell = 64;

}  // namespace

// Exits start off the board, so that a pair never set fails the Contains test in FillTpHole.
FallPlan::FallPlan(int width, int height)
    : m_width(width),
      m_height(height),
      m_exits(MapData::kMaxTeleportPair + 1, Cell{-1, -1}),
      m_colCount(static_cast<std::size_t>(std::max(width, 0)), 0) {}

FallPlan FallPlan::Of(const BoardModel& board) {
    FallPlan plan(board.m_width, board.m_height);
    for (int y = 0; y < board.m_height; ++y) {
        for (int x = 0; x < board.m_width; ++x) {
            const Cell cell{x, y};
            plan.m_value[cell] = board.ChessBoard_Arr[cell];
            plan.m_obstacle[cell] = static_cast<bool>(board.Obstacle_Arr[cell]);
            plan.m_cage[cell] = static_cast<bool>(board.Cage_Arr[cell]);
            plan.m_cover[cell] = static_cast<bool>(board.PaoPao_Arr[cell]);
            plan.m_tpUp[cell] = board.Tp_Up_Arr[cell];
            plan.m_tpDown[cell] = board.Tp_Down_Arr[cell];
            if (const Ref<BaseBox>& box = board.Box_Arr[cell])
                plan.AddPiece(cell, box->m_aim);
        }
    }
    // An unused pair may bring a cell that is on the board; FillTpHole turns it down because that
    // cell doesn't carry the pair's number.
    for (std::size_t pair = 1; pair < board.Tp_Down_Vec_Arr.size(); ++pair)
        plan.m_exits[pair] = board.Tp_Down_Vec_Arr[pair];
    return plan;
}

void FallPlan::SetTeleport(int pair, Cell entrance, Cell exit) {
    m_tpUp[entrance] = pair;
    m_tpDown[exit] = pair;
    m_exits.at(static_cast<std::size_t>(pair)) = exit;
}

int FallPlan::AddPiece(Cell cell, bool aimed) {
    const int index = static_cast<int>(m_pieces.size());
    m_pieces.push_back({.cell = cell, .aimed = aimed});
    m_piece[cell] = index;
    return index;
}

void FallPlan::Settle(int fillDir) {
    m_fillDir = fillDir;
    m_round = 0;
    const int most = kPassesPerCell * m_width * m_height;
    while (FindNeedFill()) {
        if (++m_round > most) {
            ReportProblem("a refill of a {} by {} board did not settle in {} passes", m_width, m_height,
                          most);
            return;
        }
    }
}

bool FallPlan::IsOpen(Cell cell) const {
    return m_value[cell] == BoardValue::Playable && !m_cage[cell] && !m_obstacle[cell] && !m_cover[cell];
}

// Cages and covers aren't tested, unlike in IsOpen: a piece may enter such a cell but can't leave
// it.
bool FallPlan::CanTake(Cell cell) const {
    return Contains(cell) && m_value[cell] == BoardValue::Playable && m_piece[cell] < 0 && !m_obstacle[cell];
}

bool FallPlan::FindNeedFill() {
    bool moved = false;
    // From the top down, a piece that drops a row is met again in the same pass and can fall the
    // whole column at once. The side that the row starts from decides which piece reaches a shared
    // gap first.
    for (int y = m_height - 1; y >= 0; --y) {
        for (int i = 0; i < m_width; ++i) {
            const Cell cell{m_fillDir == 1 ? m_width - 1 - i : i, y};
            if (IsOpen(cell) && Fill(cell))
                moved = true;
        }
    }
    return moved;
}

// Tells whether a piece moved, not whether one was made: a new piece that stays put opens no cell,
// so it calls for no further pass.
bool FallPlan::Fill(Cell cell) {
    if (m_piece[cell] < 0 && IsExistDown(cell))
        AddNewBox(cell);
    if (m_piece[cell] < 0)
        return false;
    // A piece on an entrance leaves only by the teleport, even if it is aimed; it never falls from
    // there.
    if (m_tpUp[cell] > 0)
        return FillTpHole(cell);
    if (m_pieces[static_cast<std::size_t>(m_piece[cell])].aimed)
        return false;
    return FillDown(cell);
}

bool FallPlan::IsExistDown(Cell cell) const {
    const Cell above = cell + Cell{0, 1};
    if (cell.y == m_height - 1)
        return m_tpDown[cell] == 0;
    return m_value[above] == BoardValue::CanCreate;
}

void FallPlan::AddNewBox(Cell cell) {
    const int index = AddPiece(cell);
    Piece& piece = m_pieces.back();
    piece.spawned = true;
    piece.spawnCell = cell;
    int& waits = m_colCount.at(static_cast<std::size_t>(cell.x));
    // Each earlier piece made in this column adds one standing step, so they enter one behind
    // another: the third gets {0, 0} twice, then {0, -1} into the cell.
    piece.path.assign(static_cast<std::size_t>(waits), Cell{0, 0});
    piece.path.push_back({0, -1});
    piece.round = m_round;
    ++waits;
    m_spawned.push_back(index);
}

bool FallPlan::FillDown(Cell cell) {
    Cell below = cell + Cell{0, -1};
    bool skippedHoles = false;
    while (below.y >= 0 && m_value[below] == BoardValue::CanFill) {
        below.y -= 1;
        skippedHoles = true;
    }
    if (below.y < 0)
        return false;
    if (CanTake(below)) {
        Replace(below, cell);
        return true;
    }
    // Diagonal moves start only from a cell with no hole directly beneath it.
    if (skippedHoles)
        return false;
    for (const int side : {cell.x - 1, cell.x + 1}) {
        const Cell beside{side, cell.y};
        if (!Contains(beside))
            continue;
        const Cell target = beside + Cell{0, -1};
        // Slides only under a neighbour that has no free piece of its own to drop and whose column
        // is blocked above, since otherwise that gap would be filled from straight above. The left
        // side is tried first.
        if (CheckColBoard(beside) && (CheckIsNoBox(beside) || CheckIsObstacle(beside)) && CanTake(target)) {
            Replace(target, cell);
            return true;
        }
    }
    return false;
}

bool FallPlan::FillTpHole(Cell cell) {
    const int pair = m_tpUp[cell];
    const Cell exit = m_exits.at(static_cast<std::size_t>(pair));
    // Pair 3 uses bit 3, value 8, so pair numbers must stay below 32.
    const std::uint32_t bit = 1U << pair;
    Piece& piece = m_pieces[static_cast<std::size_t>(m_piece[cell])];
    // A piece goes through each teleport once a refill: teleports that lead into each other would
    // otherwise pass it round for ever.
    if (!Contains(exit) || m_tpDown[exit] != pair || (piece.teleports & bit) != 0 || !CanTake(exit))
        return false;
    piece.teleports |= bit;
    Replace(exit, cell);
    return true;
}

void FallPlan::Replace(Cell destination, Cell source) {
    const int index = m_piece[source];
    Piece& piece = m_pieces[static_cast<std::size_t>(index)];
    m_piece[destination] = index;
    m_piece[source] = -1;
    // Keeps the pass of the first move. A made piece already has a path, so it keeps the pass in
    // which it was made.
    if (piece.path.empty())
        piece.round = m_round;
    piece.path.push_back(destination - source);
    piece.cell = destination;
    piece.aimed = false;
}

// Looks up from the cell itself: a source met first means that pieces still arrive, a barrier met
// first means that they don't. An open way to the top counts as unblocked.
bool FallPlan::CheckColBoard(Cell cell) const {
    for (Cell up = cell; up.y < m_height; up.y += 1) {
        if (m_value[up] == BoardValue::CanCreate)
            return false;
        if (m_value[up] == BoardValue::NotFillCreate || m_obstacle[up] || m_cage[up] || m_cover[up])
            return true;
    }
    return false;
}

bool FallPlan::CheckIsNoBox(Cell cell) const {
    return m_value[cell] == BoardValue::Playable && !m_obstacle[cell] && m_piece[cell] < 0;
}

bool FallPlan::CheckIsObstacle(Cell cell) const {
    return m_value[cell] != BoardValue::Playable || m_obstacle[cell] || m_cage[cell] || m_cover[cell];
}

}  // namespace hearthside

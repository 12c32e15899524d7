#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/level/Cell.h"
#include "framework/level/LevelCodes.h"
#include "match3/model/Grid.h"

namespace hearthside {

struct BoardModel;

/// One refill worked out on the grids alone: which piece goes where, along which steps, and which cells
/// make new pieces. It settles the board one pass at a time, each pass visiting the open cells from the
/// top row down, so a piece that moves down in a pass is met again lower in the same pass. It keeps to
/// the grids so that gravity can be tried on a board drawn as text; the refill then makes the spawned
/// pieces and hands every path to its piece.
///
/// A path is a list of steps in cells: (0, -k) a straight fall of k cells, (±1, -1) a diagonal slide,
/// (0, 0) a wait for one spawn slot, anything else a jump from a teleport's entrance to its exit.
class FallPlan {
public:
    struct Piece {
        Cell cell;
        /// Aimed at by a flying piece: it stays where it is.
        bool aimed = false;
        /// Made by this refill, one cell above the cell where it was first placed.
        bool spawned = false;
        Cell spawnCell;
        std::vector<Cell> path;
        /// The pass of its first step.
        int round = 0;
        /// The teleport pairs that it has gone through in this refill, one bit a pair.
        std::uint32_t teleports = 0;
    };

    FallPlan(int width, int height);
    /// What the refill sees of the board now: the pieces of `Box_Arr` in the order of its cells.
    static FallPlan Of(const BoardModel& board);

    // The board, as the level file and the blockers make it.
    void SetValue(Cell cell, BoardValue value) { m_value[cell] = value; }
    void SetObstacle(Cell cell) { m_obstacle[cell] = true; }
    void SetTeleport(int pair, Cell entrance, Cell exit);
    /// Returns the piece's index.
    int AddPiece(Cell cell, bool aimed = false);

    /// Settles the board. Pieces visit the cells of a row right to left when `fillDir` is 1, else left
    /// to right.
    void Settle(int fillDir);

    const std::vector<Piece>& Pieces() const { return m_pieces; }
    /// The indexes of the spawned pieces, in the order in which they were made.
    const std::vector<int>& Spawned() const { return m_spawned; }
    /// The piece on a cell, -1 for none.
    int PieceAt(Cell cell) const { return m_piece[cell]; }
    /// The passes that moved something.
    int Passes() const { return m_round; }

private:
    bool Contains(Cell cell) const {
        return cell.x >= 0 && cell.x < m_width && cell.y >= 0 && cell.y < m_height;
    }
    /// Takes part in a pass: playable, and free of cage, obstacle and bubble cover.
    bool IsOpen(Cell cell) const;
    /// Playable, with no piece and no obstacle: a piece may move in.
    bool CanTake(Cell cell) const;

    bool FindNeedFill();
    bool Fill(Cell cell);
    bool FillDown(Cell cell);
    bool FillTpHole(Cell cell);
    bool IsExistDown(Cell cell) const;
    void AddNewBox(Cell cell);
    void Replace(Cell destination, Cell source);
    bool CheckColBoard(Cell cell) const;
    bool CheckIsNoBox(Cell cell) const;
    bool CheckIsObstacle(Cell cell) const;

    int m_width;
    int m_height;
    Grid<BoardValue> m_value{BoardValue::Playable};
    Grid<bool> m_obstacle;
    Grid<bool> m_cage;
    Grid<bool> m_cover;
    Grid<int> m_tpUp;
    Grid<int> m_tpDown;
    std::vector<Cell> m_exits;
    Grid<int> m_piece{-1};
    std::vector<Piece> m_pieces;
    std::vector<int> m_spawned;
    std::vector<int> m_colCount;
    int m_fillDir = 1;
    int m_round = 0;
};

}  // namespace hearthside

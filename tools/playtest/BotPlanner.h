#pragma once

#include <optional>
#include <vector>

#include "framework/level/Cell.h"
#include "framework/level/LevelCodes.h"
#include "match3/model/CellState.h"

namespace hearthside {

/// What the bot may know of one cell: what a player sees on it now, and what clearing it or hitting
/// next to it would do for the level's goals. It holds nothing of the pieces still to come.
struct BotCell {
    /// On the board and playable.
    bool playable = false;
    bool hasPiece = false;
    /// A colour or a ball matches its own; -1 for a special, 8 for what never matches.
    int type = 0;
    PieceKind kind = PieceKind::Plain;
    SpecialType special = SpecialType::No_Clear;
    /// It can be swiped, or swiped into.
    bool movable = false;
    /// It takes part in a line or a square: settled, not under rubber or a bubble cover.
    bool matches = false;
    /// Something on the cell refuses a swap into it: an obstacle, a bubble cover or a cage.
    bool refusesSwap = false;
    bool grass = false;
    /// What clearing the cell does for the goals.
    float clearValue = 0;
    /// What a match next to the cell does for the goals, by hitting its blocker.
    float hitValue = 0;
    /// What grass spread to the cell does for the goals.
    float grassValue = 0;
    /// Only these cells may be swiped while the tutorial limits the board.
    bool guided = false;
};

/// One move of a player: a swipe from a cell, or a tap on a special.
struct BotMove {
    Cell from;
    /// None for a tap.
    std::optional<Direction> direction;
    float score = 0;
};

/// Chooses the bot's move from what is on the board now: the move that helps the goals most, with
/// specials made and fired and combinations of two specials weighed in. The rules of what a swipe
/// may do are the player's own: only a swap that matches or fires a special is a move.
class BotPlanner {
public:
    BotPlanner(int width, int height, std::vector<BotCell> cells);

    BotCell& At(Cell cell) { return m_cells[Index(cell)]; }
    const BotCell& At(Cell cell) const { return m_cells[Index(cell)]; }
    bool Contains(Cell cell) const {
        return cell.x >= 0 && cell.x < m_width && cell.y >= 0 && cell.y < m_height;
    }

    /// Every move there is, best first; empty on a board without one.
    std::vector<BotMove> Moves(bool guided) const;
    /// How much one swipe does, or nothing when the swap would bounce back.
    std::optional<float> ScoreSwap(Cell from, Direction direction) const;
    std::optional<float> ScoreTap(Cell cell) const;

private:
    std::size_t Index(Cell cell) const { return static_cast<std::size_t>(cell.y * m_width + cell.x); }
    bool Same(const std::vector<BotCell>& cells, Cell cell, int type, PieceKind kind) const;
    int Run(const std::vector<BotCell>& cells, Cell cell, Cell step, std::vector<Cell>* taken) const;
    bool Square(const std::vector<BotCell>& cells, Cell cell, std::vector<Cell>* taken) const;
    /// What a match made at the cell after the swap is worth; nothing when there is none.
    std::optional<float> MatchAt(const std::vector<BotCell>& cells, Cell cell) const;
    /// What the cells that a special clears are worth.
    float Blast(Cell cell, SpecialType special) const;
    float Combo(Cell cell, SpecialType first, SpecialType second) const;
    float Worth(Cell cell) const;
    float MostCommonColourWorth(float each) const;

    int m_width;
    int m_height;
    std::vector<BotCell> m_cells;
};

}  // namespace hearthside

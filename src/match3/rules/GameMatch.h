#pragma once

#include "engine/core/Ref.h"
#include "framework/level/Cell.h"
#include "framework/level/LevelCodes.h"
#include "match3/model/CellState.h"
#include "match3/rules/GameRule.h"

namespace hearthside {

class BaseBox;

/// Finds matches, decides which special each creates, and pulls the matched pieces into it.
///
/// It works on the board model alone: it writes the cell states (3 to clear, a creation code where a
/// special is born), the obstacle hits and grass, and the clear pass acts on those marks. The two
/// matchers share the run and square tests and differ only in where the special lands: a swap puts
/// it on the swapped cell, a cascade at a fixed offset from the first cell of the run that its scan
/// meets. Every matcher with `flag` false is a dry run that only answers.
class GameMatch : public GameRule {
public:
    using GameRule::GameRule;

    /// The shape that the cascade matcher found at a cell, which says where its special lands.
    enum class Shape {
        Square = 0,
        VerticalFour = 1,
        HorizontalFour = 2,
        Cross = 3,
        VerticalFive = 4,
        HorizontalFive = 5,
        HorizontalBalls = 6,
        VerticalBalls = 7,
    };

    /// Whether the cell matches a piece of that type and kind: on the board, not falling, not under
    /// rubber or a bubble cover. Specials and bottles never match; ice and cages don't stop a match.
    bool CheckSame(Cell cell, PieceType type, PieceKind kind) const;

    /// The length of the run through the cell along x, 0 when it holds nothing that matches.
    int MatchX(Cell cell, bool flag);
    /// The same along y.
    int MatchY(Cell cell, bool flag);
    /// Whether the cell is a corner of a 2 by 2 square of the same pieces.
    bool MatchSquare(Cell cell, bool flag);

    /// The runs through a cell: along x, along y, and whether it is a corner of a square.
    struct Runs {
        int across = 0;
        int down = 0;
        bool square = false;

        bool Matches() const { return across >= 3 || down >= 3 || square; }
    };
    /// With `mark`, a cell that matches has its runs marked.
    Runs FindRuns(Cell cell, bool mark);

    /// The swap matcher for one of the two swapped cells; the special lands on this cell.
    bool MatchItem(Cell cell, bool flag);
    /// The cascade matcher over the whole board. A dry run answers at the first match; with `flag`
    /// every cell is visited and the answer is false.
    bool MatchAll(bool flag);
    bool MatchAuto(Cell cell, bool flag);
    /// Places the creation code of a cascade's shape found at the scanned cell, unless its run has one.
    void BuildEff(Cell cell, Shape eff);
    bool MatchAutoX(Cell cell);
    bool MatchAutoY(Cell cell);
    bool MatchAutoSquare(Cell cell) const;

    /// Whether swapping the two pieces, already exchanged in the grid, fires a special; with `flag`
    /// it marks the special's cell.
    bool MatchSpecial(const Ref<BaseBox>& box1, const Ref<BaseBox>& box2, bool flag);

    /// Hits the blockers next to every marked cell.
    void MatchObstacle();
    void MatchObstacle(Cell cell);
    void MatchObstacle2(Cell cell, PieceType type);

    bool CheckAvail(Cell cell) const;
    /// On the board and marked to clear or to make a special.
    bool CheckPrepareClear(Cell cell) const;

    /// Pull the matched pieces into a creation cell.
    void ContractX(Cell cell);
    void ContractY(Cell cell);
    void ContractS(Cell cell);
    void ContractItem(Cell cell, PieceType type, Cell creation);

    /// Turns the piece on the cell into the special of a creation code.
    void MakeCombine(Cell cell, CellState code);

private:
    int MatchLine(Cell cell, Cell step, bool flag);
    void GrassLine(Cell cell, Cell step);
    bool MatchAutoLine(Cell cell, Cell step);
    void ContractLine(Cell cell, Cell step);
    /// Whether every cell from `from` to `to` on one line is the same as the piece on `from`.
    bool InRun(Cell from, Cell to) const;
    /// Whether the obstacle on the cell reacts to a match of that colour beside it.
    bool ObstacleTakesHit(Cell cell, PieceType type);
    BaseBox* PieceAt(Cell cell) const;
    CellState& State(Cell cell) const;
};

}  // namespace hearthside

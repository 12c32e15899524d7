#pragma once

#include "engine/core/Ref.h"
#include "framework/level/Cell.h"
#include "framework/level/LevelCodes.h"
#include "match3/rules/GameRule.h"

namespace hearthside {

class BaseBox;

/// Clears what the turn has marked, fires single specials and their combinations, and paces the clear passes.
class GameClear : public GameRule {
public:
    using GameRule::GameRule;

    // ---- The clear pass and single specials ----

    /// Marks one cell for clearing, `level` cells from the blast centre. A special made earlier in this
    /// chain of passes survives a first mark; a blocker or bubble cover on the cell takes the hit instead.
    void MarkAvail(Cell cell, int level);
    /// Fires every marked special; the wait before the next pass, -1 when nothing fired.
    double DoSpecial();
    /// Line clears through the cell; the distance to the farther end of the line.
    int MatchRow(Cell cell, bool action);
    int MatchCol(Cell cell, bool action);
    /// The 5 by 5 square around the cell without its corners.
    void MatchArea(Cell cell);
    /// Every piece of one colour, reached by beams; the seconds that it takes.
    double MatchColor(Cell cell, PieceType type, PieceKind kind);
    /// The colour that a colour special fired by a blast or a tap clears.
    PieceType GetColorType() const;
    double MatchColorTime(PieceType type, PieceKind kind) const;
    /// A ball bursts onto its eight neighbours.
    void MatchBall(Cell cell);
    /// The whole board.
    void MatchAll(Cell cell);
    /// A row and a column clear through the cell, a moment later.
    void MatchColRowBag(Cell cell);

    // ---- Combinations of two specials and flyers ----

    /// Whether the two swapped pieces combine; the swap then waits `m_superTime`.
    bool MatchSuper(const Ref<BaseBox>& box1, const Ref<BaseBox>& box2);
    /// Fires a flying special from the cell.
    void MatchFly(Cell cell, int eff);

private:
    // ---- The clear pass and single specials ----

    int MatchLine(Cell cell, Cell step, bool action);
    void SendBeam(Cell from, const Ref<BaseBox>& aimed, int number, bool hasGrass);
    void BeamHit(const Ref<BaseBox>& aimed, bool hasGrass);

    /// Colour clears whose beams are out.
    int m_colorClears = 0;
};

}  // namespace hearthside

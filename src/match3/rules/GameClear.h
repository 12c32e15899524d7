#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/level/Cell.h"
#include "framework/level/LevelCodes.h"
#include "match3/rules/GameRule.h"

namespace hearthside {

class BaseBox;
class Node;

/// What a flying piece does where it lands, with its stored codes.
enum class FlyEffect { Mark = 0, Row = 5, Col = 6, Area = 7 };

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

    // ---- Combinations of two specials and flying pieces (GameClearSuper.cpp) ----

    /// Called by the swap once the two pieces have traded cells; `box1` is the one the player moved.
    /// True when the pair combined, and then `m_superTime` says when the clear pass is due.
    bool MatchSuper(const Ref<BaseBox>& box1, const Ref<BaseBox>& box2);
    /// A colour special with a line, area or flying special: every piece of a random colour becomes
    /// such a special and fires. They return 1 when no beam went out, else -1 (the beams run the passes).
    float MatchColorCol(Cell cell);
    float MatchColorArea(Cell cell);
    float MatchColorFly(Cell cell);
    void MatchColRow(Cell cell, bool flag);
    void MatchBombCol(Cell cell);
    void MatchBombBomb(Cell cell);
    void FlyFly(Cell cell);
    /// Fires a flying special from the cell: it clears its four neighbours and flies to a target.
    void MatchFly(Cell cell, FlyEffect eff);
    /// A cell that helps the level's goals, or any playable one; none when the board has no playable cell.
    std::optional<Cell> SearchTarget(bool hasGrass);
    /// The cells that a flyer may aim at for one goal (`Goal::Coins` gives the fallback list).
    std::vector<Cell> SearchTarget(Goal target);
    /// The cells below a duck that stand in its way.
    std::vector<Cell> SearchDuck(Cell duck);
    /// Launches one flyer from the energy meter.
    void FlyEnergy();

private:
    // ---- The clear pass and single specials ----

    int MatchLine(Cell cell, Cell step, bool action);
    void SendBeam(Cell from, const Ref<BaseBox>& aimed, int number, bool hasGrass);
    void BeamHit(Cell cell, const Ref<BaseBox>& aimed, bool hasGrass);

    /// Colour clears whose beams are out.
    int m_colorClears = 0;

    // ---- Combinations of two specials and flying pieces ----

    float ColorBeams(Cell cell, SpecialType made);
    void Aim(const Ref<BaseBox>& piece);
    void ReleaseAim(const Ref<BaseBox>& piece);
    /// Whether a landing on the cell may act on what is there: the piece it was aimed at is still on
    /// it, or none was aimed at and none has come.
    bool StillAimed(Cell target, const Ref<BaseBox>& aimed, bool hadPiece) const;
    Ref<Node> PlaceEffect(std::string_view path, Cell cell);

    /// The pieces that flyers are aimed at, once for each flyer; a piece is let go when its last one lands.
    std::vector<Ref<BaseBox>> m_aimed;
};

}  // namespace hearthside

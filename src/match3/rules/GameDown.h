#pragma once

#include "engine/core/Object.h"
#include "match3/rules/FallPlan.h"
#include "match3/rules/GameRule.h"

namespace hearthside {

/// Lets the pieces fall along their paths, through holes and teleports, and fills the board again.
///
/// A refill settles the whole board in the grids first (`FallPlan`), then every piece plays its path as
/// one fall, and when the slowest has landed the end of the fall decides what follows: a cascade,
/// another refill, or the end of the turn.
///
/// A refill is asked for with `FillBox`, which waits its turn: while something holds it back
/// (`GameControl::IsRefillHeld`: a refill falling, a colour clear's beams, a clear pass due) it only notes
/// the request (`fillWaiting`), and whichever of them ends last takes it up. A fall that ends while
/// something holds the refill decides nothing and asks for one more refill, which decides then.
class GameDown : public GameRule {
public:
    using GameRule::GameRule;

    /// Starts a refill, or notes it for when nothing holds it back.
    void FillBox();
    /// Starts every piece's fall and returns the longest.
    double RunAllBoxAction();
    /// Whether a refill is settling or falling now.
    bool IsFilling() const { return m_isFilling; }

private:
    /// Settles the board in the grids and makes the new pieces.
    void FindNeedFill();
    void AddNewBox(const FallPlan::Piece& piece);
    /// What follows the landing of the slowest piece.
    void FillDownEnd();

    /// The order in which a pass visits the cells of a row: 1 right to left, 0 left to right.
    int m_fillDir = 1;
    bool m_isFilling = false;
};

}  // namespace hearthside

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
/// A refill is asked for with `FillBox`, which waits its turn: while a refill runs, a colour clear's
/// beams are out or a clear pass is due (`GameControl::IsClearDue`), it only notes the request
/// (`fillWaiting`), and the refill that ends, the colour clear that ends or the last due pass, which
/// hands over to the refill, then starts it. A fall that ends while a pass is due decides nothing,
/// since that pass will refill.
class GameDown : public GameRule {
public:
    using GameRule::GameRule;

    /// Starts a refill, or notes it for when nothing holds it back.
    void FillBox();
    /// Starts a refill that was held back, now that a colour clear has ended.
    void ResumeFill();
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
    /// Waits for the colour clear that holds a refill back.
    TaskHandle m_colourWatch;
};

}  // namespace hearthside

#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Node.h"
#include "framework/level/Cell.h"
#include "framework/level/LevelCodes.h"
#include "match3/rules/GameRule.h"

namespace hearthside {

class BaseBox;
class Obstacle;

/// The reactions of every blocker to a hit: the layers of a cell (cages, ice, covers, sand, oil, grass),
/// the pieces that take several hits or act (bottles, jelly, soup, bags, jars, gift boxes, stones, time
/// bombs, ducks), and the obstacles. The clear pass marks what a match or a blast reaches; the sweeps
/// here let each blocker take its hit, set the cell's marks so that nothing beneath reacts to the same
/// hit, count what breaks, and take it off its grid at once so that the rest of the pass sees the cell
/// free. Whatever a blocker throws onto the board keeps hold of the piece it was aimed at and touches
/// nothing else.
class GameDoObj : public GameRule {
public:
    using GameRule::GameRule;

    // The sweeps of a clear pass, in their order.
    void DoCage();
    /// Bubble covers and obstacles of every hit cell.
    void DoObstacle();
    /// Ice and the covers and blocker pieces that stand on a cell.
    void DoIce();
    void DoFloor();
    /// Counts the newly grassed cells; the pass's last step.
    void DoGrass();

    void ClearCage(Cell cell);
    void ClearIce(Cell cell);
    void ClearRubber(Cell cell);
    void ClearFloor(Cell cell);
    void ClearBubbleCover(Cell cell);
    void ClearObstacle(Cell cell);

    /// One cleared piece of `type` counts down the first time bomb of that colour. The wait that the
    /// caller owes its explosion, or -1.
    double DoTimeBomb(PieceType type);
    /// Collects the ducks that stand on their exits. True when one left.
    bool DoDuck();

    /// Gives the cell grass, if it can take it.
    void SetGrassBg(Cell cell);
    /// At the end of a turn in which no oil was cleared, oil takes one more cell.
    void ExtendOil();
    bool CheckCanExtendOil(Cell cell) const;
    /// Sets the oil goal to the oil cells and jam jars on the board.
    void DoOil();
    /// A broken jam jar oils the cells around it.
    void JamJarBomb(Cell cell);
    void RedrawTiles();
    void RedrawOilTiles();

    /// A broken gift box throws a special onto a free plain piece.
    void JumpSpecial(Cell cell);
    /// A bubble machine throws bubbles onto three free plain pieces.
    void DoBubbleMachine(Cell cell);
    /// Once no flowerpot is closed, all of them are collected.
    void DoFlowerpot();
    /// Removes the button-chain link on the cell and every link chained to it, one step later each.
    void DoButtonChain(Cell cell, double delay);

    /// Big obstacles may take a hit again.
    void SetBigObjCan();
    /// A jewelry left alone for a whole turn grows back.
    void ResetJewelry();

    /// After a swap: one piece around the ice machines freezes, unless ice breaks beside one.
    void DoIceMachine();
    bool CheckCanNotMakeIce(Cell cell) const;
    void AddMachineRoundBox(Cell cell, std::vector<Ref<BaseBox>>& list) const;

    /// The links removed by the last chain reaction.
    int buttonChainNum = 0;

private:
    /// After a hit, nothing else on the cell reacts in this pass.
    void AbsorbHit(Cell cell);
    /// Shrinks a view that has left its grid and destroys it.
    void Vanish(const NodeRef& node, double seconds, double delay = 0);
    /// Takes a piece off the board and lets it shrink away.
    void RemovePiece(Cell cell, double seconds, double delay = 0);
    /// Takes an obstacle out of every cell it stands in and lets it shrink away.
    void RemoveObstacle(const Ref<Obstacle>& obstacle, Cell cell);
    /// The piece's bubble, if it carries one, counts before the piece itself.
    void CollectBubble(const BaseBox& piece, Cell cell);
    bool IsOnBoard(const Ref<BaseBox>& piece) const;
    bool HasOilGoal() const;
    void BreakGiftBox(Cell cell);
    std::vector<Cell> BigCells(const Obstacle& obstacle) const;
};

}  // namespace hearthside

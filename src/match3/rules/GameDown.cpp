/*
 * Settles the board in the grids before anything is seen to move, then waits out the longest fall
 * and works through what the landed board calls for. FillBox has FindNeedFill move the pieces in
 * the board grid and add the new ones, and hands the time from RunAllBoxAction to a timer that
 * ends in FillDownEnd. That step can start a clear, another refill, a reshuffle or the outcome of
 * the level, and opens input only when none of them takes over. The flags on the shared
 * GameControl carry requests from one round to the next.
 */
#include "match3/rules/GameDown.h"

#include "engine/Application.h"
#include "match3/GameControl.h"
#include "match3/views/BaseBox.h"

namespace hearthside {
namespace {

/// A spawn makes a duck with this chance in 100 while the level still wants ducks.
constexpr int kDuckChance = 50;

}  // namespace

void GameDown::FillBox() {
    GameControl& control = gameControl;
    if (control.IsRefillHeld()) {
        control.fillWaiting = true;
        return;
    }
    m_isFilling = true;
    control.fillDownEnd = false;
    control.fillWaiting = false;
    control.ResetStatus();
    m_fillDir = App().rulesRandom.Below(2);
    FindNeedFill();
    control.After(RunAllBoxAction(), [this] { FillDownEnd(); });
}

void GameDown::FindNeedFill() {
    FallPlan plan = FallPlan::Of(board);
    plan.Settle(m_fillDir);

    // The plan's pieces are those of the board in the same order, followed by the new ones.
    std::vector<Ref<BaseBox>> boxes;
    for (int y = 0; y < board.m_height; ++y) {
        for (int x = 0; x < board.m_width; ++x) {
            if (const Ref<BaseBox>& box = board.Box_Arr[{x, y}])
                boxes.push_back(box);
        }
    }
    const auto& pieces = plan.Pieces();
    // Every moving piece leaves its old cell before any is written to its new one. In a single
    // pass, a piece moving into the cell of a later one would be wiped when that later piece
    // cleared its old cell.
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (!pieces[i].path.empty())
            board.Box_Arr[boxes[i]->GetCell()] = nullptr;
    }
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const FallPlan::Piece& piece = pieces[i];
        if (piece.path.empty())
            continue;
        BaseBox& box = *boxes[i];
        board.Box_Arr[piece.cell] = boxes[i];
        // m_row takes the x of the cell and m_col the y.
        box.m_row = piece.cell.x;
        box.m_col = piece.cell.y;
        box.m_aim = false;
        box.arrayOfPoint = piece.path;
        box.m_round = piece.round;
    }
    for (const int spawned : plan.Spawned())
        AddNewBox(pieces[static_cast<std::size_t>(spawned)]);
}

void GameDown::AddNewBox(const FallPlan::Piece& piece) {
    GameControl& control = gameControl;
    const Ref<Node> node = Instantiate(control.m_baseBox, control.GetNode());
    const Ref<BaseBox> box = node ? node->Get<BaseBox>() : nullptr;
    if (!box) {
        // A piece that cannot be made leaves its cell empty, and the refill goes on with the
        // others.
        ReportProblem("the piece template \"{}\" cannot be made", control.m_baseBox);
        return;
    }
    // For a spawn cell of (4, 8) the piece starts at the point of (4, 9).
    const Vec2 above = control.GetPoint(piece.spawnCell + Cell{0, 1});
    node->SetLocalPosition(above);
    // It comes in over the frame of the board, and is seen from the top of the cell that it enters.
    box->ShowOnlyBelow((above.y + control.GetPoint(piece.spawnCell).y) / 2);
    const bool wantsDuck =
        board.m_existNutNums < board.m_curNutNums && board.m_existNutNums < board.m_remainNutNums;
    // Below(100) is drawn only while a duck is wanted, and 0 to 49 make one.
    if (wantsDuck && App().rulesRandom.Below(100) < kDuckChance) {
        box->InitDuck(piece.cell);
        ++board.m_existNutNums;
    } else if (control.gameFinish->isWin) {
        // After the win a newcomer is No_Clear, so GetSpecialNum does not count it toward the
        // harvest.
        box->InitType(piece.cell, static_cast<PieceType>(App().rulesRandom.Int(1, 6)), SpecialType::No_Clear);
    } else {
        box->InitRandom(piece.cell);
    }
    node->SetActive(false);
    if (box->m_texture)
        box->m_texture->colour.a = 0;
    board.Box_Arr[piece.cell] = box;
    box->arrayOfPoint = piece.path;
    box->m_round = piece.round;
}

double GameDown::RunAllBoxAction() {
    double longest = 0;
    for (int y = 0; y < board.m_height; ++y) {
        for (int x = 0; x < board.m_width; ++x) {
            if (const Ref<BaseBox>& box = board.Box_Arr[{x, y}])
                longest = std::max(longest, box->Move());
        }
    }
    return longest;
}

void GameDown::FillDownEnd() {
    GameControl& control = gameControl;
    // Cleared before IsRefillHeld is asked, since a falling refill is itself one of the things
    // that hold a refill back.
    m_isFilling = false;
    control.fillDownEnd = true;
    control.gameDoObj->SetBigObjCan();
    if (control.gameFinish->m_isExchange)
        return;
    // What holds a refill back also holds the decision: it is taken after the refill that follows.
    if (control.IsRefillHeld()) {
        control.fillWaiting = true;
        return;
    }
    if (control.gameMatch->MatchAll(false)) {
        ++control.m_combo;
        control.gameDoObj->DoDuck();
        control.gameMatch->MatchAll(true);
        control.gameMatch->MatchObstacle();
        control.DoClear(true);
        control.fillWaiting = false;
        return;
    }
    // A request noted during the fall comes before any verdict on the turn, because the board is
    // not yet full.
    if (control.fillWaiting) {
        control.fillWaiting = false;
        FillBox();
        return;
    }
    if (control.gameDoObj->DoDuck())
        return;
    if (control.m_flyCount > 0 || control.DoFlyEnergy())
        return;
    // Comes ahead of CheckGame, but returns false on a board that is won or out of moves, so the
    // outcome is still decided there.
    if (control.gameFinish->HandleDeadBoard())
        return;
    if (control.isExtendOil)
        control.gameDoObj->ExtendOil();
    if (control.gameFinish->CheckGame())
        return;
    if (!control.m_isInputHeld)
        control.ControlTouch = true;
    control.gameDoObj->ResetJewelry();
    control.gameGuide->ShowGuide();
    control.gameFinish->DoCombo();
    control.StartTipAction();
}

}  // namespace hearthside

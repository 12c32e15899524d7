// Stand-ins for what the other rules of the board provide, until they land; and the empty operations of
// the tools and the tutorial, which come later.

#include "engine/Application.h"
#include "match3/GameControl.h"
#include "match3/views/BaseBox.h"

namespace hearthside {
namespace {

int Run(const GameMatch& match, const BoardModel& board, Cell cell, Cell step) {
    const Ref<BaseBox>& box = board.Box_Arr[cell];
    if (!box || !IsColour(box->m_type))
        return 0;
    int count = 1;
    for (const int sign : {1, -1}) {
        for (Cell next = cell + step * sign; match.CheckSame(next, box->m_type, box->m_kind);
             next = next + step * sign)
            ++count;
    }
    return count;
}

}  // namespace

bool GameMatch::MatchItem(Cell cell, bool flag) {
    const bool found = Run(*this, board, cell, {1, 0}) >= 3 || Run(*this, board, cell, {0, 1}) >= 3;
    if (found && flag)
        board.Status_Arr[cell] = CellState::PrepareToClear;
    return found;
}

bool GameMatch::MatchAll(bool flag) {
    bool found = false;
    for (const Cell cell : board.Cells()) {
        if (board.Box_Arr[cell] && MatchItem(cell, flag)) {
            if (!flag)
                return true;
            found = true;
        }
    }
    return flag ? false : found;
}

void GameMatch::MatchObstacle() {}

void GameMatch::MakeCombine(Cell cell, CellState code) {
    const Ref<BaseBox>& box = board.Box_Arr[cell];
    if (!box)
        return;
    switch (code) {
    case CellState::CreateRowClear: box->SetSpecial(SpecialType::Col_Clear); break;
    case CellState::CreateColClear: box->SetSpecial(SpecialType::Row_Clear); break;
    case CellState::CreateAreaClear: box->SetSpecial(SpecialType::Area_Clear); break;
    default: break;
    }
}

bool GameDoObj::DoDuck() {
    return false;
}

void GameDoObj::ExtendOil() {
    gameControl.isExtendOil = false;
}

void GameDoObj::ResetJewelry() {}

void GameAction::BringAction(Cell) {}

void GameAction::ToolAction(Cell, int) {}

void GameControl::ChangeBoxWithBox(const Ref<BaseBox>& box1, Cell cell2) {
    const Cell cell1 = box1->GetCell();
    const Ref<BaseBox> box2 = board.Box_Arr[cell2];
    board.Box_Arr[cell1] = box2;
    board.Box_Arr[cell2] = box1;
    box1->m_row = cell2.x;
    box1->m_col = cell2.y;
    if (box2) {
        box2->m_row = cell1.x;
        box2->m_col = cell1.y;
    }
}

void GameControl::ChangeBoxWithBox(const Ref<BaseBox>& box1, const Ref<BaseBox>& box2) {
    ChangeBoxWithBox(box1, box2->GetCell());
}

// The tools and the tutorial.

std::vector<Ref<BaseBox>> GameTool::InitBoxList() const {
    std::vector<Ref<BaseBox>> list;
    for (int y = 0; y < board.m_height; ++y) {
        for (int x = 0; x < board.m_width; ++x) {
            const Cell cell{x, y};
            if (gameControl.gameFinish->CheckNormalBox(cell) && board.Box_Arr[cell]->IsMovable() &&
                board.Status_Arr[cell] == CellState::Available)
                list.push_back(board.Box_Arr[cell]);
        }
    }
    return list;
}

Ref<BaseBox> GameTool::GetBoxByList(std::vector<Ref<BaseBox>>& list) const {
    if (list.empty())
        return nullptr;
    const auto picked = list.begin() + App().rulesRandom.Below(static_cast<int>(list.size()));
    Ref<BaseBox> box = *picked;
    list.erase(picked);
    return box;
}

void GameTool::OfferVideoSpecial() {}

}  // namespace hearthside

// Stand-ins for what the other rules of the board provide, until they land; and the empty operations of
// the tools and the tutorial, which come later.

#include "engine/Application.h"
#include "match3/GameControl.h"
#include "match3/views/BaseBox.h"

namespace hearthside {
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

void GameTool::OfferVideoSpecial() {}

}  // namespace hearthside

#include "match3/rules/GameTool.h"

#include "engine/Application.h"
#include "match3/GameControl.h"
#include "match3/views/BaseBox.h"

namespace hearthside {

std::vector<Ref<BaseBox>> GameTool::InitBoxList() const {
    std::vector<Ref<BaseBox>> list;
    for (int y = 0; y < board.m_height; ++y) {
        for (int x = 0; x < board.m_width; ++x) {
            const Cell cell{x, y};
            const Ref<BaseBox> piece = board.Box_Arr[cell];
            if (piece && piece->m_kind == PieceKind::Plain && IsColour(piece->m_type) &&
                piece->m_specialType == SpecialType::No_Clear && piece->iceLv <= 0 && piece->rubberLv <= 0 &&
                !board.Cage_Arr[cell] && !board.PaoPao_Arr[cell] &&
                board.Status_Arr[cell] == CellState::Available)
                list.push_back(piece);
        }
    }
    return list;
}

std::vector<Ref<BaseBox>> GameTool::InitNotBubbleBoxList() const {
    std::vector<Ref<BaseBox>> list = InitBoxList();
    std::erase_if(list, [](const Ref<BaseBox>& piece) { return piece->m_isBubble; });
    return list;
}

Ref<BaseBox> GameTool::GetBoxByList(std::vector<Ref<BaseBox>>& list) const {
    if (list.empty())
        return nullptr;
    const auto picked = list.begin() + App().rulesRandom.Below(static_cast<int>(list.size()));
    Ref<BaseBox> piece = *picked;
    list.erase(picked);
    return piece;
}

void GameTool::InitBringBoost() {
    // The level starts without gifts or boosters for now.
    gameControl.OpenInputAtRest();
}

}  // namespace hearthside

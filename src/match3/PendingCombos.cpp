// Stand-ins for what the other rules of the board provide, until they land.

#include "match3/GameControl.h"
#include "match3/views/BaseBox.h"
#include "match3/views/Obstacle.h"

namespace hearthside {

void GameClear::MarkAvail(Cell cell, int level) {
    if (!board.Contains(cell))
        return;
    if (board.Status_Arr[cell] == CellState::Available)
        board.Status_Arr[cell] = CellState::PrepareToClear;
    board.ClearLv_Arr[cell] = level;
}
int GameClear::MatchRow(Cell cell, bool) {
    for (int x = 0; x < board.m_width; ++x)
        MarkAvail({x, cell.y}, std::abs(x - cell.x));
    return 0;
}
int GameClear::MatchCol(Cell cell, bool) {
    for (int y = 0; y < board.m_height; ++y)
        MarkAvail({cell.x, y}, std::abs(y - cell.y));
    return 0;
}
void GameClear::MatchArea(Cell cell) {
    MarkAvail(cell, 0);
}
float GameClear::MatchColor(Cell, PieceType, PieceKind) {
    return 0.8F;
}
void GameClear::MatchAll(Cell) {}
PieceType GameClear::GetColorType() {
    return PieceType::Colour1;
}
void GameControl::DoClear(bool) {}
bool GameMatch::CheckSame(Cell cell, PieceType type, PieceKind kind) const {
    const Ref<BaseBox> box = board.Contains(cell) ? board.Box_Arr[cell] : nullptr;
    return box && box->m_type == type && box->m_kind == kind;
}
void GameDoObj::SetGrassBg(Cell cell) {
    if (board.Contains(cell))
        board.GrassBg_Arr[cell] = true;
}
void GameDoObj::SetBigObjCan() {}
void GameAction::CollectBear(Cell) {}
void GameAction::ColorAction(Cell) {}
void GameAction::ColorEnd(Cell) {}
void GameAction::BuildAction(Cell) {}
void GameAction::FlyAction(Cell) {}
void GameAction::FlySpark(Cell) {}
void GameAction::DbBombAction(Cell) {}
void GameAction::BombColAction(Cell) {}
void GameAction::ColColAction(Cell) {}

}  // namespace hearthside

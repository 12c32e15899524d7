// Stand-ins for what the other parts of a level will do, until they do it.

#include "match3/GameControl.h"
#include "match3/views/BaseBox.h"

namespace hearthside {

bool GameMatch::ObstacleTakesHit(Cell, PieceType) const {
    return true;
}

void GameDoObj::SetGrassBg(Cell cell) {
    if (board.Contains(cell) && board.ChessBoard_Arr[cell] == BoardValue::Playable)
        board.GrassBg_Arr[cell] = true;
}
void GameDoObj::DoIceMachine() {}
void GameDoObj::DoCage() {}
void GameDoObj::DoObstacle() {}
void GameDoObj::DoIce() {}
void GameDoObj::DoFloor() {}
void GameDoObj::DoGrass() {}
double GameDoObj::DoTimeBomb(PieceType) {
    return -1;
}

bool GameAction::CollectTarget(Cell, Goal goal) {
    for (int i = 0; i < board.m_targetNum; ++i) {
        if (board.m_collectTargets.at(static_cast<std::size_t>(i)).type == goal &&
            board.m_targetCounts.at(static_cast<std::size_t>(i)) > 0) {
            --board.m_targetCounts.at(static_cast<std::size_t>(i));
            return true;
        }
    }
    return false;
}
void GameAction::CollectBear(Cell) {}
void GameAction::CoinAction(Cell) {}
void GameAction::BoxAction(Cell, PieceType) {}
void GameAction::RowAction(Cell) {}
void GameAction::ColumnAction(Cell) {}
void GameAction::BombAction(Cell) {}
void GameAction::ColorAction(Cell) {}
void GameAction::ColorEnd(Cell) {}
void GameAction::DbColorAction(Cell) {}
void GameAction::BallBombAction(Cell) {}
void GameAction::BuildAction(Cell) {}

void GameDown::FillBox() {}
void GameGuide::HideGuide() {}

void GameControl::SetMove() {}
void GameControl::UseTool(Cell) {}

}  // namespace hearthside

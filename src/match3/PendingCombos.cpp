// Stand-ins for what the other rules of the board provide, until they land.

#include "match3/GameControl.h"
#include "match3/views/BaseBox.h"

namespace hearthside {

void GameDoObj::SetBigObjCan() {}
void GameAction::FlyAction(Cell) {}
void GameAction::FlySpark(Cell) {}
void GameAction::DbBombAction(Cell) {}
void GameAction::BombColAction(Cell) {}
void GameAction::ColColAction(Cell) {}

}  // namespace hearthside

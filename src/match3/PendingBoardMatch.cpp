// The empty operations of the in-level tools that input calls, which come later.

#include "match3/GameControl.h"

namespace hearthside {

void GameControl::UseTool(Cell) {}

}  // namespace hearthside

// The empty operations of the in-level tools and the tutorial that input calls, which come later.

#include "match3/GameControl.h"

namespace hearthside {

void GameGuide::HideGuide() {}

void GameControl::UseTool(Cell) {}

}  // namespace hearthside

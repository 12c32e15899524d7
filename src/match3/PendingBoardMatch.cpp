// Stand-ins for what the other parts of a level will do, until they do it.

#include "match3/GameControl.h"
#include "match3/views/BaseBox.h"

namespace hearthside {

void GameGuide::HideGuide() {}

void GameControl::UseTool(Cell) {}

}  // namespace hearthside

#include "match3/rules/GameTool.h"

#include "match3/GameControl.h"

namespace hearthside {

void GameTool::InitBringBoost() {
    // The level starts without gifts or boosters for now.
    gameControl.ControlTouch = true;
}

}  // namespace hearthside

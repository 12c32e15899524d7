// Stand-ins for what the other parts of the board are still to bring.

#include "match3/GameControl.h"

namespace hearthside {

void GameControl::OnTimer() {}

bool GameFinish::CheckCanMatch(bool) {
    return true;
}

void GameFinish::NoMoreMatches() {}

}  // namespace hearthside

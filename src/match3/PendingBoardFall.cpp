// The empty operations of the in-level tools, which come later.

#include "match3/GameControl.h"

namespace hearthside {

void GameTool::OfferVideoSpecial() {}

}  // namespace hearthside

// Stand-ins for what the other rules of the board provide, until they land; and the empty operations of
// the tools and the tutorial, which come later.

#include "engine/Application.h"
#include "match3/GameControl.h"
#include "match3/views/BaseBox.h"

namespace hearthside {

void GameTool::OfferVideoSpecial() {}

}  // namespace hearthside

// The empty operations of the tutorial that input calls, which come later.

#include "match3/GameControl.h"

namespace hearthside {

void GameGuide::HideGuide() {}

}  // namespace hearthside

/*
 * Chooses which popup opens by comparing the current level with the last one; a level equal to
 * `MaxLevel` still gets its start popup.
 */
#include "popups/LevelStart.h"

#include "engine/resources/Resources.h"
#include "framework/core/Global.h"

namespace hearthside {

bool IsPastLastLevel() {
    return Globals().curLevel > Global::MaxLevel;
}

void OpenLevelStart(const NodeRef& parent) {
    Instantiate(IsPastLastLevel() ? "Prefabs/ComingSoon" : "Prefabs/StartLayer", parent);
}

}  // namespace hearthside

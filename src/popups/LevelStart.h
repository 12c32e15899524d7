#pragma once

#include "engine/scene/Node.h"

namespace hearthside {

bool IsPastLastLevel();

/// Opens the start popup of the current level or, past the last level, the notice that more are coming.
void OpenLevelStart(const NodeRef& parent);

}  // namespace hearthside

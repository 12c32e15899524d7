#pragma once

#include "engine/core/Registry.h"

namespace hearthside {

/// Puts a local stand-in behind every port of the outside services.
void InstallStandIns(Registry& registry);

}  // namespace hearthside

#pragma once

#include "engine/scene/Node.h"

namespace hearthside {

/// The badges down the left side of the home screen.
class LeftBar : public Component {};

}  // namespace hearthside

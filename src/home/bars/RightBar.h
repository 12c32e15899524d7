#pragma once

#include "engine/scene/Node.h"

namespace hearthside {

/// The badges down the right side of the home screen.
class RightBar : public Component {};

}  // namespace hearthside

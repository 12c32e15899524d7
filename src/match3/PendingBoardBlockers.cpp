#include "match3/GameControl.h"

// Least stand-ins for what other parts of the level provide, so that the blockers run on their own.
namespace hearthside {}  // namespace hearthside

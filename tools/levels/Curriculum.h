#pragma once

#include "levels/Brief.h"
#include "levels/Library.h"
#include "levels/Tutorial.h"

namespace hearthside::levels {

/// The briefs of all levels, in order: the rhythm of hard and easy ones, practice after each tutorial, and
/// otherwise the goals and shapes that the player hasn't seen for longest.
std::vector<Brief> WriteBriefs(const Library& library, const std::map<int, Tutorial>& tutorials);

}  // namespace hearthside::levels

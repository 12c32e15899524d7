#pragma once

namespace hearthside {

/// What losing or quitting the current level costs: a life (except in the first levels), the win streak,
/// and some of the season pass's experience for the next win. It asks for no save.
void ForfeitLevel();

}  // namespace hearthside

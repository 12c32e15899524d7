#pragma once

#include "engine/core/Random.h"
#include "match3/model/BoardModel.h"

namespace hearthside {

/// Below this many entries the bag is filled again before a draw, so that a nearly empty bag can't keep
/// handing back the colour that was just cleared.
inline constexpr std::size_t kLeastBagSize = 20;

/// Adds each of the level's colours to the bag, four times its weight.
void FillColourBag(BoardModel& board);

/// Takes one entry of the bag at random and gives it; 0 when the level has no colours at all. A bag that
/// runs low, or has run out of one of the level's colours, is filled again first.
int DrawColour(BoardModel& board, Random& random);

/// Puts a colour back; nothing for a special's or a blank type.
void ReturnColour(BoardModel& board, int type);

}  // namespace hearthside

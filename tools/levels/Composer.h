#pragma once

#include "levels/Brief.h"
#include "levels/Library.h"

namespace hearthside::levels {

constexpr int kMostPressure = 9;

/// A level for a brief, without its moves. Each `draft` is another layout; a higher `pressure`, from 0,
/// keeps the layout and makes it take longer, with more colours, thicker blockers and bigger goals.
MapData Compose(const Library& library, const Brief& brief, int draft, int pressure);

}  // namespace hearthside::levels

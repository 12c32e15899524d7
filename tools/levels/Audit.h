#pragma once

#include <string>
#include <vector>

#include "framework/level/MapData.h"

namespace hearthside::levels {

constexpr int kLeastMoves = 15;
constexpr int kMostMoves = 40;

/// The promises that a game's levels, from level 1, break without being played: each fits the screen, fills,
/// asks for what it holds, shows only what has been taught, and is unlike the others; together they use
/// every goal and feature.
std::vector<std::string> Audit(const std::vector<MapData>& levels);

/// The cells of a board and those of each feature on it, whatever their hits and colours.
using Layout = std::vector<std::vector<Cell>>;
Layout LayoutOf(const MapData& map);

/// The numbers of the levels that have the layout of an earlier one, whatever their hits and colours.
std::vector<int> RepeatedLayouts(const std::vector<MapData>& levels);

}  // namespace hearthside::levels

#pragma once

#include <optional>
#include <set>

#include "framework/level/MapData.h"

// Where gravity can take pieces on a board, worked out from its file without playing it.

namespace hearthside::levels {

/// From the bottom row up.
std::vector<Cell> PlayableCells(const MapData& map);

/// The cell that a piece falls to from this one, straight down or through a teleport.
std::optional<Cell> NextCell(const MapData& map, Cell cell);

/// The cells that new pieces reach while those in `blocked` are shut.
std::set<Cell> FedCells(const MapData& map, const std::set<Cell>& blocked);

/// The cells that obstacles, cages and bubble covers shut when the level starts.
std::set<Cell> ShutAtStart(const MapData& map);

/// The cells that no new piece reaches even when all that can break is gone.
std::vector<Cell> StarvedCells(const MapData& map);

}  // namespace hearthside::levels

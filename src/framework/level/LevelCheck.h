#pragma once

#include "engine/core/Result.h"
#include "framework/level/MapData.h"

namespace hearthside {

/// No blocker has more hits or layers: each of them is drawn at every level up to this.
constexpr int kMaxBlockerLevel = 5;

/// Whether the board can hold this level; if not, the first reason, in words for its designer.
///
/// A level that passes has every array at its size, every object on the board, every code in its range, at
/// most one piece or obstacle on a cell, no piece on a hole, whole teleport pairs and a colour to draw.
/// The codes that LevelCodes.h gives a meaning as "any other" pass.
Result<> CheckLevel(const MapData& map);

}  // namespace hearthside

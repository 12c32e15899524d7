#pragma once

#include <nlohmann/json.hpp>

#include "match3/GameControl.h"

/// What a player sees of the board of the running level, for tests and the playtest's board commands.
namespace hearthside::boardsight {

/// The running level's controller; null outside a level.
Ref<GameControl> Control();
/// Where a cell's middle is, in window pixels.
Vec2 CellPoint(Cell cell);
/// Nothing falls, no turn is under way, and the board takes input.
bool IsAtRest();
/// "playing", "won" or "lost".
std::string Outcome();
/// The board as the playtest's `board` command gives it.
nlohmann::ordered_json Snapshot();

}  // namespace hearthside::boardsight

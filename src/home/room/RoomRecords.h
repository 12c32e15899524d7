#pragma once

#include "framework/config/LevelConfig.h"
#include "framework/save/GameProgress.h"

namespace hearthside {

/// The record of the room on the home screen; null before that is bound. Look it up anew each time: the
/// records move when a room is added, and are replaced when a cloud copy arrives.
RoomData* ShownRoomRecord();
/// Null also when that room has no such step.
StepData* ShownStepRecord(const std::string& stepName);

/// What the room on screen is paid with: its own coins in a holiday room, and otherwise gold.
int RoomBalance();

/// The record of a chapter room. It is made if need be, with any that are missing before it.
RoomData& EnsureRoomRecord(GameProgress& progress, int chapter, int room);

/// Turns a selection of the placeholder chapter into one of the furthest room that can be shown.
void KeepSelectionOffPlaceholder(GameProgress& progress, const std::vector<LevelData>& chapters);

/// Whether the selected room is the furthest that the player has reached.
bool IsFrontierSelected(const GameProgress& progress);

/// For when the selected room is finished. Returns whether there is a new room to show, now selected.
bool AdvanceToNextRoom(GameProgress& progress, const std::vector<LevelData>& chapters);

}  // namespace hearthside

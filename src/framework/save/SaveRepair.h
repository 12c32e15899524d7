#pragma once

#include "framework/config/LevelConfig.h"
#include "framework/save/SaveData.h"

namespace hearthside {

/// No stored number is greater, which leaves an int room for whatever play adds to it.
constexpr int kMaxSavedNumber = 999'999'999;

/// Makes records from outside, a save file or a cloud copy, safe to use; sound ones stay as they are.
///
/// Afterwards no amount is negative or absurd, every index is in its range, and the rooms reached and shown
/// either have a record or are the next to get one.
void Repair(SaveData& save);

/// Brings the progress within the chapters and rooms that exist. The placeholder chapter counts as existing:
/// a finished game rests on it.
void ClampToChapters(GameProgress& progress, const LevelConfig& config);

}  // namespace hearthside

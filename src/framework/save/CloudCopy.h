#pragma once

#include "engine/records/Json.h"
#include "framework/save/SaveData.h"

namespace hearthside {

/// The save as the cloud holds it: an object with the children "gameData", "walletData" and "singleData",
/// in the order in which they are written, and each room's steps in its `stepList`.
Json ToCloudCopy(SaveData save);

/// The repaired save that would replace `local`, were the cloud copy taken; whether to take it is the
/// caller's decision. It fails for a copy that lacks a child or cannot be read.
///
/// From `local` it keeps the chapters and holiday rooms where the copy has none, a bought ad removal, and the
/// date-times, which the cloud does not carry.
Result<SaveData> FromCloudCopy(const Json& copy, const SaveData& local);

}  // namespace hearthside

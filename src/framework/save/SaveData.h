#pragma once

#include "framework/save/GameProgress.h"
#include "framework/save/SingleData.h"
#include "framework/save/WalletData.h"

namespace hearthside {

/// The player's whole persistent state.
struct SaveData {
    WalletData walletData;
    SingleData singleData;
    GameProgress gameProgress;

    /// What a new player starts with.
    static SaveData FirstRun(DateTime now);

    static Record Describe();
    bool operator==(const SaveData&) const = default;
};

}  // namespace hearthside

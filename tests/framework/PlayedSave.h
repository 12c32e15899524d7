/*
 * Builds a save with its wallet, progress, rooms and festival filled in, starting from a first run
 * at a fixed time rather than the current one.
 */
#pragma once

#include "framework/save/SaveData.h"

namespace hearthside {

inline const DateTime kSaveTime = DateTime::Of(2024, 3, 7, 9, 5, 1);

/// A sound save with something in every kind of member.
inline SaveData PlayedSave() {
    SaveData save = SaveData::FirstRun(kSaveTime);
    save.walletData.gameLevel = 40;
    save.walletData.toolNums = {1, 2, 3, 4, 5, 6, 7};
    save.walletData.milkreawd = {true, false, true};
    save.singleData.passFreeClaimList = {0, 1, 2};
    save.singleData.gruide_start_22 = true;

    RoomData room{.isUnlock = true};
    room.steps.Set("Sofa", {.isUnlock = true, .selectIndex = 2, .watchVideo = true, .stepName = "Sofa"});
    room.steps.Set("Café 桌", {.stepName = "Café 桌"});
    save.gameProgress.levelDatas = {{true, {room, room, {.isUnlock = true}}}};
    save.gameProgress.currentRoom = 2;
    // The level data above already holds its own copies of room, so the id and gold set here reach
    // the festival's copy and leave those as they were.
    room.roomId = 2;
    room.festivalGold = 30;
    save.gameProgress.festivalDatas = {{true, {room}}};
    return save;
}

}  // namespace hearthside

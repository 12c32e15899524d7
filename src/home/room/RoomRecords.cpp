/*
 * Finds, creates and advances the records of rooms in the save. The selected chapter and room say
 * what is on screen, the current ones how far the player has come; holiday rooms go by their own
 * number. The last configured chapter is a placeholder without rooms to show, so the functions
 * that move the selection keep it off that one.
 */
#include "home/room/RoomRecords.h"

#include "engine/core/Log.h"
#include "framework/core/Global.h"
#include "framework/save/SaveManager.h"

namespace hearthside {

RoomData* ShownRoomRecord() {
    GameProgress& progress = Progress();
    if (Globals().isFestivalRoom)
        return SaveManager::Instance().FindFestivalRoom(progress.festivalRoom);
    if (progress.selectLevel >= std::ssize(progress.levelDatas))
        return nullptr;
    std::vector<RoomData>& rooms = progress.levelDatas[progress.selectLevel].roomDatas;
    return progress.selectRoom < std::ssize(rooms) ? &rooms[progress.selectRoom] : nullptr;
}

StepData* ShownStepRecord(const std::string& stepName) {
    RoomData* room = ShownRoomRecord();
    return room ? room->steps.Find(stepName) : nullptr;
}

int RoomBalance() {
    return Globals().isFestivalRoom ? SaveManager::Instance().GetFestivalCoin() : Wallet().gold;
}

RoomData& EnsureRoomRecord(GameProgress& progress, int chapter, int room) {
    // Chapters added on the way get no rooms: with 2 chapters, asking for index 3 adds 2 and 3,
    // and only 3 gets room records.
    while (std::ssize(progress.levelDatas) <= chapter)
        progress.levelDatas.push_back({.isUnlock = true});
    // Taken after the loop above, since adding chapters can move the lists.
    std::vector<RoomData>& rooms = progress.levelDatas[chapter].roomDatas;
    while (std::ssize(rooms) <= room)
        rooms.push_back({.isUnlock = true});
    return rooms[room];
}

void KeepSelectionOffPlaceholder(GameProgress& progress, const std::vector<LevelData>& chapters) {
    // Of 4 chapters, index 3 is the placeholder and 2 the last real one.
    const int last = static_cast<int>(chapters.size()) - 2;
    if (last < 0 || progress.selectLevel <= last)
        return;
    const int entered = last < std::ssize(progress.levelDatas)
                            ? static_cast<int>(progress.levelDatas[last].roomDatas.size())
                            : 0;
    progress.selectLevel = last;
    // With 5 rooms, 3 records select room 3, and 5 records are held to room 4.
    progress.selectRoom = std::min(entered, chapters[last].roomLength - 1);
}

bool IsFrontierSelected(const GameProgress& progress) {
    return progress.selectLevel == progress.currentLevel && progress.selectRoom == progress.currentRoom;
}

bool AdvanceToNextRoom(GameProgress& progress, const std::vector<LevelData>& chapters) {
    const int placeholder = static_cast<int>(chapters.size()) - 1;
    // Pairs compare by chapter first, then room. Finishing a room before the furthest one moves
    // nothing.
    const bool isBehind = std::tie(progress.selectLevel, progress.selectRoom) <
                          std::tie(progress.currentLevel, progress.currentRoom);
    if (isBehind || progress.currentLevel >= placeholder)
        return false;

    // From room 4 of 5 in chapter 0, the player goes on to room 0 of chapter 1.
    if (++progress.currentRoom >= chapters[progress.currentLevel].roomLength) {
        progress.currentRoom = 0;
        // The current position does move onto the placeholder, which marks the end, but the
        // selection stays on the finished room.
        if (++progress.currentLevel == placeholder) {
            Log("全部解锁");
            return false;
        }
    }
    progress.selectLevel = progress.currentLevel;
    progress.selectRoom = progress.currentRoom;
    return true;
}

}  // namespace hearthside

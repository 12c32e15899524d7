#pragma once

#include "engine/core/Result.h"
#include "engine/records/Record.h"

namespace hearthside {

/// One decoration step of a room.
struct StepData {
    /// Whether it is bought.
    bool isUnlock = false;
    /// The chosen style.
    int selectIndex = 0;
    /// Whether the style behind a video is unlocked.
    bool watchVideo = false;
    std::string stepName;
    std::int64_t lastTime = 0;

    static Record Describe();
    bool operator==(const StepData&) const = default;
};

struct RoomData {
    /// Holiday rooms are found by it; chapter rooms by their position.
    int roomId = 0;
    int festivalGold = 0;
    bool isUnlock = false;
    /// By step name: the working copy.
    OrderedMap<std::string, StepData> steps;
    /// The form in which the steps travel to and from the cloud, whose JSON has no maps.
    std::vector<StepData> stepList;

    void DictToList();
    /// Moves the list into the map. Fails, changing nothing, when two steps share a name.
    Result<> ListToDict();

    static Record Describe();
    bool operator==(const RoomData&) const = default;
};

/// The rooms of one chapter that the player has entered.
struct Level {
    bool isUnlock = false;
    std::vector<RoomData> roomDatas;

    static Record Describe();
    bool operator==(const Level&) const = default;
};

/// How far the decoration has come. A "level" here is a chapter. The members' names and order are the stored
/// ones.
struct GameProgress {
    /// The `festivalIndex` while no holiday event runs.
    static constexpr int kNoFestival = -1;

    /// The chapter and room reached.
    int currentLevel = 0;
    int currentRoom = 0;
    /// The chapter and room that the home screen shows.
    int selectLevel = 0;
    int selectRoom = 0;
    std::vector<Level> levelDatas;
    /// Empty until a holiday room has a record; then its first element holds them all.
    std::vector<Level> festivalDatas;
    /// The holiday room shown, and that of the running event.
    int festivalRoom = 0;
    int festivalIndex = 0;

    static Record Describe();
    bool operator==(const GameProgress&) const = default;
};

}  // namespace hearthside

/*
 * Moves a room's steps between a map by name, used in memory, and a plain list, used in JSON, and
 * describes the stored form of the progress records.
 */
#include "framework/save/GameProgress.h"

#include <fmt/format.h>

namespace hearthside {

void RoomData::DictToList() {
    stepList.clear();
    // The map's key is dropped, as `ListToDict` takes it from `stepName`; a step kept under
    // another key would come back under its `stepName`.
    for (const auto& [name, step] : steps)
        stepList.push_back(step);
}

Result<> RoomData::ListToDict() {
    // Built aside, so that a duplicate leaves the room untouched: names "a", "b", "a" fail at the
    // third step with `steps` and `stepList` as they were. An empty list gives empty `steps`.
    OrderedMap<std::string, StepData> byName;
    for (const StepData& step : stepList) {
        if (byName.Contains(step.stepName))
            return Failure{fmt::format("a room has two steps named \"{}\"", step.stepName)};
        byName.Set(step.stepName, step);
    }
    steps = std::move(byName);
    stepList.clear();
    return {};
}

Record StepData::Describe() {
    return {"StepData",
            {
                {"isUnlock", &StepData::isUnlock},
                {"selectIndex", &StepData::selectIndex},
                {"watchVideo", &StepData::watchVideo},
                {"stepName", &StepData::stepName},
                {"lastTime", &StepData::lastTime},
            }};
}

// `steps` stays out of JSON, so `DictToList` has to run before a room is written there and
// `ListToDict` after it is read.
Record RoomData::Describe() {
    return {"RoomData",
            {
                {"roomId", &RoomData::roomId},
                {"festivalGold", &RoomData::festivalGold},
                {"isUnlock", &RoomData::isUnlock},
                {"steps", &RoomData::steps, {.inJson = false}},
                {"stepList", &RoomData::stepList},
            }};
}

Record Level::Describe() {
    return {"Level", {{"isUnlock", &Level::isUnlock}, {"roomDatas", &Level::roomDatas}}};
}

Record GameProgress::Describe() {
    return {"GameProgress",
            {
                {"currentLevel", &GameProgress::currentLevel},
                {"currentRoom", &GameProgress::currentRoom},
                {"selectLevel", &GameProgress::selectLevel},
                {"selectRoom", &GameProgress::selectRoom},
                {"levelDatas", &GameProgress::levelDatas},
                {"festivalDatas", &GameProgress::festivalDatas, {.nullWhenEmpty = true}},
                {"festivalRoom", &GameProgress::festivalRoom},
                {"festivalIndex", &GameProgress::festivalIndex},
            }};
}

}  // namespace hearthside

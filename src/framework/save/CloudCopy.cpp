/*
 * Converts a save to the cloud's JSON and back. On the way out each room's steps are copied into
 * its list; on the way in the children are read, the steps rebuilt by name, the local values
 * merged and the result repaired, in that order.
 */
#include "framework/save/CloudCopy.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/records/Binary.h"
#include "framework/save/SaveRepair.h"

namespace hearthside {
namespace {

// The pointers go into the vectors of `progress` and hold only while no chapter or room is added
// or removed.
std::vector<RoomData*> RoomsOf(GameProgress& progress) {
    std::vector<RoomData*> rooms;
    for (std::vector<Level>* chapters : {&progress.levelDatas, &progress.festivalDatas}) {
        for (Level& chapter : *chapters) {
            for (RoomData& room : chapter.roomDatas)
                rooms.push_back(&room);
        }
    }
    return rooms;
}

template <class T>
Result<> ReadChild(const Json& copy, const char* name, T& record) {
    const auto child = copy.find(name);
    if (child == copy.end())
        return Failure{fmt::format("{} is missing", name)};
    Result<T> read = FromJson(*child, record);
    if (!read)
        return Failure{fmt::format("{}: {}", name, read.Reason())};
    // Reached only after a full read, so a failed child leaves `record` unchanged.
    record = std::move(*read);
    return {};
}

Result<> RebuildSteps(GameProgress& progress) {
    for (RoomData* room : RoomsOf(progress)) {
        if (room->stepList.size() > kMaxBinaryMapSize)
            return Failure{"a room has more steps than a save can hold"};
        if (Result<> rebuilt = room->ListToDict(); !rebuilt)
            return rebuilt;
    }
    return {};
}

void KeepWhatIsLocal(SaveData& cloud, const SaveData& local) {
    if (cloud.gameProgress.levelDatas.empty())
        cloud.gameProgress.levelDatas = local.gameProgress.levelDatas;
    if (cloud.gameProgress.festivalDatas.empty())
        cloud.gameProgress.festivalDatas = local.gameProgress.festivalDatas;
    // The two ad flags move together, and only from a local purchase that the cloud copy lacks.
    if (local.walletData.removeAds && !cloud.walletData.removeAds) {
        cloud.walletData.removeAds = true;
        cloud.singleData.is_buy_noads = local.singleData.is_buy_noads;
    }
    for (DateTime SingleData::*time : {&SingleData::life_login_time, &SingleData::cache_interval_reward,
                                       &SingleData::cache_interval_inter, &SingleData::last_iap_time})
        cloud.singleData.*time = local.singleData.*time;
}

}  // namespace

Json ToCloudCopy(SaveData save) {
    for (RoomData* room : RoomsOf(save.gameProgress))
        room->DictToList();
    return {{"gameData", ToJson(save.gameProgress)},
            {"walletData", ToJson(save.walletData)},
            {"singleData", ToJson(save.singleData)}};
}

Result<SaveData> FromCloudCopy(const Json& copy, const SaveData& local) {
    SaveData cloud;
    // The braces run all four steps from left to right before the loop looks at the first result.
    // `RebuildSteps` must stay after "gameData", or it would find no rooms.
    for (const Result<>& step :
         {ReadChild(copy, "walletData", cloud.walletData), ReadChild(copy, "gameData", cloud.gameProgress),
          ReadChild(copy, "singleData", cloud.singleData), RebuildSteps(cloud.gameProgress)}) {
        if (!step)
            return Failure{step.Reason()};
    }
    // Comes after `RebuildSteps`, which replaces a room's `steps` with its `stepList`: a local
    // room with steps but an empty list would lose them.
    KeepWhatIsLocal(cloud, local);
    Repair(cloud);
    return cloud;
}

}  // namespace hearthside

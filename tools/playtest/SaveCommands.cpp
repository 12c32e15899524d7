// The commands that read and change the player's records.

#include "engine/core/Strings.h"
#include "framework/save/CloudCopy.h"
#include "framework/save/SaveManager.h"
#include "playtest/Command.h"

namespace hearthside {
namespace {

// The paths of "set" start from these three keys, so what the copy calls "gameData" is reached as
// "gameProgress".
Json SaveAsJson() {
    Json copy = ToCloudCopy(SaveManager::Instance().GetSaveData());
    return {{"walletData", copy["walletData"]},
            {"singleData", copy["singleData"]},
            {"gameProgress", copy["gameData"]}};
}

/// By a path such as "walletData.toolNums.3", in which an index may also be written "toolNums[3]".
Json& MemberAt(Json& save, std::string_view path) {
    Json* member = &save;
    for (const std::string_view name : Split(path, ".[]")) {
        const auto index = ParseNumber<std::size_t>(name);
        // A name counts as an index only on an array and only below its size, so "set" can replace
        // an element but not append one.
        if (member->is_array() && index && *index < member->size())
            member = &(*member)[*index];
        else if (member->contains(name))
            member = &(*member)[name];
        else
            throw HarnessError("the save has no member {}", path);
    }
    return *member;
}

void Require(const auto& result) {
    if (!result)
        throw HarnessError("{}", result.Reason());
}

const Command kSave("save", [](Harness&, const Arguments&, Json& answer) { answer.update(SaveAsJson()); });

const Command kSet("set MEMBER VALUE...", [](Harness&, const Arguments& arguments, Json&) {
    const Result<Json> value = ParseJson(arguments.From(1));
    Require(value);
    // The change is made on a JSON copy. The live save is replaced only after parsing and every
    // room's ListToDict have succeeded, so an error thrown on the way leaves it as it was.
    Json json = SaveAsJson();
    MemberAt(json, arguments.Word(0)) = *value;

    SaveData& current = SaveManager::Instance().GetSaveData();
    Result<SaveData> save = FromJson(json, current);
    Require(save);
    // Rooms of levels and of festivals both need ListToDict before the new save goes in, and the
    // first failure ends the command.
    for (auto* chapters : {&save->gameProgress.levelDatas, &save->gameProgress.festivalDatas}) {
        for (Level& chapter : *chapters) {
            for (RoomData& room : chapter.roomDatas)
                Require(room.ListToDict());
        }
    }
    // The assignment goes through the reference, so the manager keeps the same object with new
    // contents.
    current = std::move(*save);
    RequestSave();
});

}  // namespace
}  // namespace hearthside

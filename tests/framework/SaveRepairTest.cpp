/*
 * Follows a save into its JSON cloud copy and back, and checks how values out of range are
 * repaired on the way. Most tests make a copy of the played save, change it and hand it to
 * FromCloudCopy together with a local save, which keeps some of its own data where the copy has
 * less. A refusal comes back as a failure whose reason names the offending part. The last test
 * calls the clamping of progress directly, with chapters of its own.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "framework/PlayedSave.h"
#include "framework/save/CloudCopy.h"
#include "framework/save/SaveFile.h"
#include "framework/save/SaveRepair.h"
#include "playtest/TemporaryFolder.h"

namespace hearthside {
namespace {

using testing::HasSubstr;

TEST(CloudCopy, CarriesEverythingButTheDateTimes) {
    const SaveData save = PlayedSave();
    const Json copy = ToCloudCopy(save);
    // The texts are compared literally, so the order of the members counts as well as their
    // values.
    EXPECT_EQ(
        JsonText(copy["walletData"]),
        R"({"gold":500,"diamond":300,"energy":5,"gameLevel":40,"toolNums":[1,2,3,4,5,6,7],"removeAds":false,)"
        R"("festivalGold":0,"minigardenMilk":0,"milkreawd":[true,false,true],"ismilkPackShow":false,)"
        R"("this_level_lose_num":0})");
    EXPECT_THAT(JsonText(copy["gameData"]),
                HasSubstr(R"({"roomId":2,"festivalGold":30,"isUnlock":true,"stepList":[{"isUnlock":true,)"
                          R"("selectIndex":2,"watchVideo":true,"stepName":"Sofa","lastTime":0},)"));
    EXPECT_FALSE(copy["singleData"].contains("last_iap_time"));
    // The result must equal the whole save although the copy has no last_iap_time, so that value
    // can't come from the copy.
    EXPECT_EQ(*FromCloudCopy(copy, SaveData::FirstRun(kSaveTime)), save);
}

TEST(CloudCopy, TakesAwayNeitherAdRemovalNorRoomsThatItLacks) {
    SaveData local = PlayedSave();
    local.walletData.removeAds = true;
    // The copy of a first run wins where progress is a plain number, and the level falls from 40
    // to 1. The ad removal and the rooms stay as they are in the local save.
    const SaveData taken = *FromCloudCopy(ToCloudCopy(SaveData::FirstRun(kSaveTime)), local);
    EXPECT_EQ(taken.walletData.gameLevel, 1);
    EXPECT_TRUE(taken.walletData.removeAds);
    EXPECT_EQ(taken.gameProgress.levelDatas, local.gameProgress.levelDatas);
    EXPECT_EQ(taken.gameProgress.festivalDatas, local.gameProgress.festivalDatas);
}

TEST(CloudCopy, IsRefusedWithoutAChildOrWithAStepTwice) {
    for (const char* child : {"gameData", "walletData", "singleData"}) {
        Json copy = ToCloudCopy(PlayedSave());
        copy.erase(child);
        EXPECT_THAT(FromCloudCopy(copy, {}).Reason(), HasSubstr(child));
    }
    Json copy = ToCloudCopy(PlayedSave());
    // The second step of the room takes the name of another one, and steps are told apart by name.
    copy["gameData"]["levelDatas"][0]["roomDatas"][1]["stepList"][1]["stepName"] = "Sofa";
    EXPECT_THAT(FromCloudCopy(copy, {}).Reason(), HasSubstr("two steps named \"Sofa\""));
    // A bare number is valid JSON but no object, and must give a failure too.
    EXPECT_FALSE(FromCloudCopy(7, {}));
}

TEST(CloudCopy, ReadsBackASaveWhoseStepNamesDifferedOnlyInBytesThatAreNotUtf8) {
    const TemporaryFolder folder;
    const std::filesystem::path path = folder.Path() / "GameConfig.save";
    SaveData stored = PlayedSave();
    RoomData& room = stored.gameProgress.levelDatas[0].roomDatas[0];
    // The names differ as bytes, but the first two would become the same text if each invalid byte
    // were replaced by one common character. The copy would then hold a step twice and be refused.
    for (const char* name : {"Sofa\xFF", "Sofa\xFE", "\xC0\xAF"})
        room.steps.Set(name, {.isUnlock = true, .stepName = name});
    ASSERT_TRUE(SaveFile(path).Write(stored));

    const Result<SaveData> loaded = SaveFile(path).Load(kSaveTime);
    ASSERT_TRUE(loaded) << loaded.Reason();
    // Loading drops the three steps with such names and leaves everything else as it was.
    EXPECT_EQ(*loaded, PlayedSave());
    const Result<SaveData> copy = FromCloudCopy(*ParseJson(JsonText(ToCloudCopy(*loaded))), *loaded);
    ASSERT_TRUE(copy) << copy.Reason();
    EXPECT_EQ(*copy, *loaded);
}

TEST(SaveRepair, BringsEachMemberIntoItsRange) {
    // Repair doesn't always take the nearest valid value: dailyNum goes from 9 to 8, but
    // languageId from 8 to 0 and currentRoom from 4 to 2. Short lists are filled up to their
    // length. In passGoldClaimList the 99 and the second 3 disappear, and the rest keeps its
    // order. `Json::array` is spelled out since braces around a single value may be read as the
    // value itself.
    const struct {
        const char* member;
        Json stored, repaired;
    } cases[] = {
        {"/walletData/gold", INT32_MAX, kMaxSavedNumber},
        {"/walletData/gameLevel", -3, 1},
        {"/walletData/toolNums", {4, -4}, {4, 0, 0, 0, 0, 0, 0}},
        {"/walletData/milkreawd", Json::array({true}), {true, false, false}},
        {"/singleData/lastTime", INT64_MIN, -1},
        {"/singleData/languageId", 8, 0},
        {"/singleData/dailyNum", 9, 8},
        {"/singleData/passLv", 31, 30},
        {"/singleData/passGoldClaimList", {3, 99, 3, 0}, {3, 0}},
        {"/gameData/currentRoom", 3, 3},
        {"/gameData/currentRoom", 4, 2},
        {"/gameData/selectLevel", 50, 0},
        {"/gameData/festivalIndex", -7, -1},
        {"/gameData/festivalDatas/0/roomDatas/0/stepList/0/selectIndex", 4, 0},
    };
    for (const auto& [member, stored, repaired] : cases) {
        // A fresh copy for each case keeps one change from reaching the next.
        Json copy = ToCloudCopy(PlayedSave());
        // `at` throws for a member that doesn't exist, so a mistyped path can't quietly add one.
        copy.at(Json::json_pointer(member)) = stored;
        EXPECT_EQ(ToCloudCopy(*FromCloudCopy(copy, {})).at(Json::json_pointer(member)), repaired) << member;
    }
}

TEST(SaveRepair, ProgressStaysWithinTheChaptersButMayRestOnThePlaceholder) {
    GameProgress progress = PlayedSave().gameProgress;
    progress.selectLevel = 5;
    progress.selectRoom = 1;
    progress.levelDatas.resize(5);
    // With two chapters the selected level falls from 5 to 1, the last index. The records are
    // still cut from five to one, so the selection may rest on a last chapter that has no record.
    // The first chapter has two rooms, which makes 1 the highest current room and 2 the size of
    // its list.
    ClampToChapters(progress, {{{.roomLength = 2}, {.roomLength = 4}}});
    EXPECT_EQ(
        std::tuple(progress.currentLevel, progress.currentRoom, progress.selectLevel, progress.selectRoom),
        std::tuple(0, 1, 1, 0));
    // The next line reads the first element, so a wrong size has to end the test here.
    ASSERT_EQ(progress.levelDatas.size(), 1);
    EXPECT_EQ(progress.levelDatas[0].roomDatas.size(), 2);
}

}  // namespace
}  // namespace hearthside

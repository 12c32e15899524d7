/*
 * Takes levels through the editor's file functions: a level built in memory is written, then read
 * back both as the game loads it and as the editor does. Where a write or a read is refused, the
 * bytes on disk are compared with those from before, since a refusal must leave the file alone.
 * The last tests open message boxes on the running stage, where time has to pass between showing a
 * box, tapping it and looking at the result.
 */
#include <fmt/format.h>

#include "editor/LevelFiles.h"
#include "editor/LevelMutations.h"
#include "editor/MessageBox.h"
#include "framework/level/LevelCheck.h"
#include "framework/level/LevelFile.h"
#include "support/GameTest.h"

namespace hearthside {
namespace {

using testing::HasSubstr;

constexpr int kLevel = 7;

// This level must stay playable as it is. The refusal cases break one thing in a copy of it, so a
// fault here would hide the reason that they look for.
MapData SmallLevel() {
    MapData map = MapData::Blank(4, 3);
    map.targets = {{Goal::Wood, 3}};
    map.creators = {{PieceType::Colour1, 5}, {PieceType::Colour2, 5}};
    map.objObstacles = {{0, 1, 1, 0, 0}};
    return map;
}

std::string FileBytes(int number) {
    return BytesOf(EditorLevelFile(number));
}

class LevelFilesTest : public GameTest {};

TEST_F(LevelFilesTest, ALevelIsWrittenWhereTheGameReadsItFirst) {
    ASSERT_TRUE(WriteLevelFile(kLevel, SmallLevel()));
    EXPECT_EQ(EditorLevelFile(kLevel).filename(), "map7.txt");
    const Result<MapData> played = LoadLevel(kLevel);
    ASSERT_TRUE(played) << played.Reason();
    // Comparing whole maps shows that nothing is lost or altered between the written text and the
    // loaded level.
    EXPECT_EQ(*played, SmallLevel());
    EXPECT_TRUE(CheckPlayable(kLevel));
}

TEST_F(LevelFilesTest, ALevelThatTheGameWouldRefuseIsNotWrittenAndTheOldFileStays) {
    ASSERT_TRUE(WriteLevelFile(kLevel, SmallLevel()));
    const std::string before = FileBytes(kLevel);
    // Each case pairs an edit with a part of the expected reason. The edits are plain function
    // pointers, so their lambdas can't capture anything.
    const std::pair<void (*)(MapData&), const char*> cases[] = {
        {[](MapData& m) {
             m.objObstacles = {{1, 1, 3, 3, 0}};
         },
         "beyond the edge"},
        {[](MapData& m) {
             m.objTp = {{0, 0, 1, 0, 0}};
         },
         "teleport 1 has an entrance but no exit"},
        {[](MapData& m) {
             // The first two entries are of the kind that counted as an entrance in the case
             // above, so the doubled entrance is reported although a third entry is there.
             m.objTp = {{0, 0, 1, 0, 0}, {0, 0, 1, 1, 0}, {0, 1, 1, 2, 0}};
         },
         "two entrances"},
        {[](MapData& m) { m.creators.clear(); }, "no colours"},
        {[](MapData& m) { m.move = 0; }, "the number of moves is 0"},
    };
    for (const auto& [edit, reason] : cases) {
        SCOPED_TRACE(reason);
        // A fresh copy for each case keeps the edits from adding up.
        MapData map = SmallLevel();
        edit(map);
        const Result<> written = WriteLevelFile(kLevel, map);
        ASSERT_FALSE(written);
        EXPECT_THAT(written.Reason(), HasSubstr(reason));
        EXPECT_EQ(FileBytes(kLevel), before);
    }
}

TEST_F(LevelFilesTest, AWriteThatFailsLeavesTheOldFileWhole) {
    ASSERT_TRUE(WriteLevelFile(kLevel, SmallLevel()));
    const std::string before = FileBytes(kLevel);
    // The new bytes are written beside the file first; where they can't be, nothing is replaced.
    InjectFileFault(FileAccess::Write, EditorLevelFile(kLevel), EIO);
    MapData changed = SmallLevel();
    // The level has to differ from the stored one, or equal bytes afterwards wouldn't prove that
    // the write left the file alone.
    changed.move = 33;
    EXPECT_FALSE(WriteLevelFile(kLevel, changed));
    EXPECT_EQ(FileBytes(kLevel), before);
}

TEST_F(LevelFilesTest, InputsAreWholeNumbersAndLevelsCountFromOne) {
    EXPECT_EQ(ReadWholeNumber(" 12 "), 12);
    EXPECT_EQ(ReadWholeNumber("-3"), -3);
    // The last text is beyond the 2147483647 that a 32-bit int can hold, and is refused instead of
    // wrapping round to another number.
    for (const char* text : {"", "x", "1.5", "12a", "99999999999"})
        EXPECT_EQ(ReadWholeNumber(text), std::nullopt) << text;
    EXPECT_EQ(ReadLevelNumber("1"), 1);
    EXPECT_EQ(ReadLevelNumber("0"), std::nullopt);
    EXPECT_EQ(ReadLevelNumber("-2"), std::nullopt);
}

TEST_F(LevelFilesTest, OnlyALevelThatTheGameCanPlayIsPlayable) {
    EXPECT_TRUE(CheckPlayable(1));
    EXPECT_THAT(CheckPlayable(99'999).Reason(), HasSubstr("maps/map99999"));
    // A file with a width but no board. The key in the expected reason is spelled as the level
    // format spells it, and has to match letter for letter.
    WriteResource("maps/map8.txt", "{\"width\":3}");
    EXPECT_THAT(CheckPlayable(8).Reason(), HasSubstr("boradData"));
}

TEST_F(LevelFilesTest, MutatedFilesAreRefusedOrReadWholeAndNeverChanged) {
    int refused = 0;
    int read = 0;
    for (const int level : {4, 150, 777}) {
        const std::string shipped = *App().GetResources().Common().FindText(LevelPath(level));
        // The step between cuts is size / 23 + 1. A text of 2300 bytes is cut at 0, 101, 202 and
        // so on up to 2222, which makes 23 shortened files, and one more follows for each run of
        // digits.
        for (const std::string& mutated : LevelMutations(shipped, 23)) {
            WriteResource(fmt::format("maps/map{}.txt", kLevel), mutated);
            const Result<MapData> map = ReadLevelFile(kLevel);
            if (map) {
                ++read;
                // A file that is read must also pass the level check, so there is no half-read map
                // between refusal and success.
                EXPECT_TRUE(CheckLevel(*map));
            } else {
                ++refused;
            }
            ASSERT_EQ(FileBytes(kLevel), mutated);
        }
    }
    // Most changes break a rule; some, such as another number of moves, make another good level.
    EXPECT_GT(refused, 100);
    // The two lower bounds keep the loop honest: a reader that refused everything, or took
    // everything, would otherwise pass.
    EXPECT_GT(read, 10);
}

TEST_F(LevelFilesTest, AMessageBoxRunsItsCallbackOnlyOnYes) {
    int runs = 0;
    // The message carries its own text and a translation looked up by key, into which the detail
    // "3" is put. The box shows both.
    ShowMessage("Prefabs/MessageBox", EnsureCanvas(), EditorMessage("保存关卡 3", "editor_save_level", "3"),
                [&] { ++runs; });
    Wait(0.5);
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"保存关卡 3", "Save level 3?"}));
    Tap("no");
    Wait(0.1);
    EXPECT_FALSE(IsOpen("Prefabs/MessageBox"));
    EXPECT_EQ(runs, 0);

    ShowMessage("Prefabs/MessageBox", EnsureCanvas(), EditorMessage("保存关卡 3", "editor_save_level", "3"),
                [&] { ++runs; });
    Wait(0.5);
    Tap("yes");
    Wait(0.1);
    EXPECT_FALSE(IsOpen("Prefabs/MessageBox"));
    // One and not two: the callback of the box that was closed with "no" isn't run later either.
    EXPECT_EQ(runs, 1);
}

TEST_F(LevelFilesTest, AMessageThatAsksNothingHasOnlyItsYesButton) {
    ShowMessage("Prefabs/MessageBox", EnsureCanvas(),
                EditorMessage("关卡无法保存！", "editor_level_refused", "no colours"));
    Wait(0.5);
    EXPECT_THAT(Texts(),
                testing::IsSupersetOf({"关卡无法保存！", "The game would refuse this level: no colours."}));
    // No callback was given, so there is nothing to decline and "no" can't be tapped.
    EXPECT_FALSE(CanTap("no"));
    Tap("yes");
    Wait(0.1);
    EXPECT_FALSE(IsOpen("Prefabs/MessageBox"));
    // A message whose translation is missing shows its detail as it is.
    EXPECT_EQ(EditorMessage("好", "no_such_key", "why").translation, "why");
}

}  // namespace
}  // namespace hearthside

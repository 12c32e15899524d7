/*
 * Works the level editor by tapping named nodes and typing, then checks what lands on disk, what
 * the message box says and what the board holds. EditorTest supplies the gestures, while
 * SavedBoard puts a known level on disk without them, and the loops over many files call
 * OnOpenData and OnSaveData directly, with no question to answer. Most checks turn on one level
 * file, that of kLevel, and on the live editor scene, so OpenEditor must come before Editor() or a
 * tap. Results are compared as raw bytes, as parsed MapData, or as the map that MakeMapData builds
 * from the board.
 */
#include <fmt/format.h>

#include "editor/EditorScene.h"
#include "editor/LevelFiles.h"
#include "editor/LevelMutations.h"
#include "framework/core/Global.h"
#include "framework/level/LevelCheck.h"
#include "framework/level/LevelFile.h"
#include "framework/save/SaveManager.h"
#include "playtest/Bot.h"
#include "playtest/Monkey.h"
#include "support/GameTest.h"

namespace hearthside {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Tied to literals further down: one test looks for "map600.txt" in a message, and 601 stands for
// a neighbour whose file is absent or broken.
constexpr int kLevel = 600;
constexpr std::string_view kMessage = "Prefabs/MessageBox";

std::string FileBytes(int number) {
    return BytesOf(EditorLevelFile(number));
}

/// The editor, worked by pointer and keyboard.
class EditorTest : public GameTest {
protected:
    void OpenEditor() {
        LoadScene("Editer");
        Wait(0.5);
    }

    // Looks the scene up afresh on each call, so it follows a second OpenEditor; a reference kept
    // from before that load would not.
    EditorScene& Editor() const { return *EditorScene::Live(); }

    // The option is picked by its index. Callers pass enum values such as Goal::Wood, so the
    // dropdown has to list its options in the order of the enum.
    void Choose(std::string_view dropdown, int option) {
        Tap(dropdown);
        Tap(fmt::format("option{}", option));
    }
    // The tests count on typed text replacing the old: "ten" is followed by "10" in the same
    // field, and the next save must get past it.
    void Enter(std::string_view input, std::string_view text) {
        Tap(input);
        Type(text);
    }
    void TapCell(int x, int y) { Tap(fmt::format("gezi{}_{}", x, y)); }

    /// Presses a file button and says yes to its question.
    void Confirm(std::string_view button) {
        // The question and the message box are both answered by a node called "yes". After this
        // returns, an open box is therefore the outcome of the action and no longer the question.
        Tap(button);
        Wait(0.5);
        Tap("yes");
        Wait(0.2);
    }
    /// The message that is showing, and its translation; empty when none is.
    std::vector<std::string> Message() {
        // An empty vector lets a test state success as IsEmpty(); otherwise there are exactly two
        // entries, the text first and the translation second.
        if (!IsOpen(kMessage))
            return {};
        return {TextOf("MessageBox(Clone)/bg/text"), TextOf("MessageBox(Clone)/bg/translation")};
    }
    void CloseMessage() {
        Wait(0.5);
        Tap("yes");
        Wait(0.2);
    }
};

TEST_F(EditorTest, ALevelBuiltByHandIsSavedOpenedAgainAndWonInTestPlay) {
    OpenEditor();
    Choose("dropMapRow", 1);
    Choose("dropMapCol", 1);
    Tap("activate");

    // Something on every layer of a 6 by 6 board.
    Tap("hole1");
    TapCell(0, 5);
    Tap("box");
    TapCell(1, 1);
    Tap("obstacle");
    TapCell(2, 2);
    Tap("floor");
    TapCell(3, 3);
    Tap("cage");
    TapCell(1, 3);
    Tap("cover");
    TapCell(4, 1);
    Tap("grass");
    TapCell(2, 4);
    Tap("rubber");
    TapCell(3, 1);
    Tap("ice");
    TapCell(4, 3);
    Tap("entrance");
    TapCell(0, 0);
    Tap("exit");
    TapCell(5, 5);

    Enter("inputLevel", std::to_string(kLevel));
    Enter("moveInput", "40");
    Choose("targetDrop_1", static_cast<int>(Goal::Colour1));
    Enter("targetInput_1", "6");
    Choose("dropDiff", static_cast<int>(Difficulty::Hard));
    for (int colour = 0; colour < 4; ++colour)
        Enter(fmt::format("colour{}/creatorInputs", colour + 1), "10");
    // A weight of 0 is kept, and a blank one left out.
    Enter("colour6/creatorInputs", "0");
    Confirm("save");
    // Stops here on a message, because the rest of the test reads the file that this save should
    // have made.
    ASSERT_THAT(Message(), IsEmpty());

    const Result<MapData> saved = LoadLevel(kLevel);
    ASSERT_TRUE(saved) << saved.Reason();
    EXPECT_EQ(saved->width, 6);
    EXPECT_EQ(saved->move, 40);
    EXPECT_EQ(saved->difficulty, Difficulty::Hard);
    EXPECT_THAT(saved->targets, ElementsAre(Target{Goal::Colour1, 6}));
    EXPECT_EQ(saved->boradData[0], BoardValue::CanFill);
    EXPECT_THAT(saved->creators, ElementsAre(Creator{PieceType::Colour1, 10}, Creator{PieceType::Colour2, 10},
                                             Creator{PieceType::Colour3, 10}, Creator{PieceType::Colour4, 10},
                                             Creator{PieceType::Colour6, 0}));
    // One tap was made with each of these eight tools, so a count of 0 means a lost piece and 2 a
    // piece stored twice.
    for (const auto* list : {&saved->objBoxes, &saved->objObstacles, &saved->objFloor, &saved->objCage,
                             &saved->objPaoPao, &saved->objGrass, &saved->objRubber, &saved->objIce})
        EXPECT_EQ(list->size(), 1);
    // The fields run kind, type, level, x, y. The entrance at (0, 0) has type 0 and the exit at
    // (5, 5) type 1; the shared level 1 pairs them as teleport 1.
    EXPECT_THAT(saved->objTp, ElementsAre(ObjElement{0, 0, 1, 0, 0}, ObjElement{0, 1, 1, 5, 5}));

    // A fresh editor shows it again, just as it was saved.
    OpenEditor();
    Enter("inputLevel", std::to_string(kLevel));
    Confirm("open");
    ASSERT_THAT(Message(), IsEmpty());
    // The scene was loaded anew, so this board can have come only from the file. Comparing whole
    // maps also covers the fields not checked one by one above.
    EXPECT_EQ(*Editor().MakeMapData(), *saved);
    EXPECT_TRUE(IsShown("tpLayer/teleport(Clone)"));

    // The streak option is not part of the saved level: it must reach the game through Single(),
    // as the checks after the scene change show.
    Choose("dropStreak", 3);
    Tap("test");
    WaitUntil([this] { return SceneName() == "game"; });
    EXPECT_EQ(Wallet().gameLevel, kLevel);
    EXPECT_EQ(Single().winCount, 3);
    EXPECT_TRUE(Single().winStreakOpen);
    RunFrames(1);
    EXPECT_EQ(Bot(*this).Play().outcome, "won");
}

// The steps form a chain. Each mends what the last message complained of and leaves one more thing
// wrong, so moving a step changes which message comes up.
TEST_F(EditorTest, ASaveThatCannotBeMadeSaysWhyAndWritesNothing) {
    OpenEditor();
    Enter("inputLevel", std::to_string(kLevel));
    Confirm("save");
    EXPECT_THAT(Message(), ElementsAre("未激活地图！", "Activate a board first."));
    CloseMessage();

    Tap("activate");
    Confirm("save");
    EXPECT_THAT(Message(), ElementsAre("未设置target目标！", "Set at least one goal."));
    CloseMessage();

    Choose("targetDrop_2", static_cast<int>(Goal::Wood));
    Confirm("save");
    EXPECT_THAT(Message(), ElementsAre("关卡无法保存！", HasSubstr("no colours")));
    CloseMessage();

    Enter("colour1/creatorInputs", "10");
    Enter("colour2/creatorInputs", "ten");
    Confirm("save");
    EXPECT_THAT(Message(), ElementsAre("颜色权重不是整数！", HasSubstr("\"ten\"")));
    CloseMessage();

    Enter("colour2/creatorInputs", "10");
    Enter("targetInput_2", "x");
    Confirm("save");
    EXPECT_THAT(Message(), ElementsAre("目标数量不是整数！", HasSubstr("\"x\"")));
    CloseMessage();

    Enter("targetInput_2", "5");
    // A fraction must be refused outright, not cut down to 1 move.
    Enter("moveInput", "1.5");
    Confirm("save");
    EXPECT_THAT(Message(), ElementsAre("步数不是整数！", HasSubstr("\"1.5\"")));
    CloseMessage();

    Enter("moveInput", "25");
    Tap("entrance");
    TapCell(4, 4);
    Confirm("save");
    EXPECT_THAT(Message(),
                ElementsAre("关卡无法保存！", HasSubstr("teleport 1 has an entrance but no exit")));
    CloseMessage();
    // Seven saves have been refused by now, and none may have left a file. This has to stand
    // before the first save that succeeds.
    EXPECT_FALSE(HasLevelFile(kLevel));

    // Completes the teleport, so that the level number typed next is the one thing wrong.
    Tap("exit");
    TapCell(4, 0);
    // Kept to show that a refused number does not become the current level.
    const int level = Globals().curLevel;
    Enter("inputLevel", "abc");
    Confirm("save");
    EXPECT_THAT(Message(), ElementsAre("关卡不是整数！", HasSubstr("\"abc\"")));
    CloseMessage();
    EXPECT_EQ(Globals().curLevel, level);

    // The new bytes go beside the file first; where they can't, the old file stays whole.
    Enter("inputLevel", std::to_string(kLevel));
    Confirm("save");
    ASSERT_THAT(Message(), IsEmpty());
    const std::string before = FileBytes(kLevel);
    InjectFileFault(FileAccess::Write, EditorLevelFile(kLevel), EIO);
    // The move count changes from 25 to 30 so that the new bytes differ from the old; without
    // that, a write that got through would go unnoticed by the comparison.
    Enter("moveInput", "30");
    Confirm("save");
    EXPECT_THAT(Message(), ElementsAre("保存失败！", HasSubstr("map600.txt")));
    EXPECT_EQ(FileBytes(kLevel), before);

    CloseMessage();
    // The field still holds 600, and the backspace is what empties it.
    Enter("inputLevel", "\b");
    // Tapped without Confirm, since the message is expected at once. The "yes" that Confirm
    // presses would close it before it could be read.
    Tap("save");
    EXPECT_THAT(Message(), ElementsAre("请输入关卡", "Enter a level number."));
}

/// Saves the editor's board, with a few things on it, as `kLevel`.
MapData SavedBoard(EditorScene& editor) {
    MapData map = MapData::Blank(5, 4);
    map.targets = {{Goal::Colour2, 9}};
    map.creators = {{PieceType::Colour1, 5}, {PieceType::Colour2, 5}, {PieceType::Colour3, 5}};
    map.objRubber = {{1, 1, 1, 2, 2}};
    map.objBoxes = {{2, 1, 2, 0, 0}};
    map.objTp = {{0, 0, 1, 3, 0}, {0, 1, 1, 3, 3}};
    // EXPECT and not ASSERT, because the ASSERT macros return without a value and so cannot be
    // used in a function that returns a map.
    EXPECT_TRUE(WriteLevelFile(kLevel, map));
    editor.inputLevel->SetText(std::to_string(kLevel));
    return map;
}

TEST_F(EditorTest, OpeningPlacesEverythingWhateverTheDeleteSwitchSaysAndKeepsTheKindOfRubber) {
    OpenEditor();
    const MapData map = SavedBoard(Editor());
    const std::string bytes = FileBytes(kLevel);
    // Delete mode is on before the file is opened. Pieces lost to it would be missing from the
    // next save, and the byte comparison would show that.
    Tap("deleteBtn");
    Confirm("open");
    ASSERT_THAT(Message(), IsEmpty());
    EXPECT_TRUE(Editor().m_isDelete);
    // SavedBoard's rubber is {1, 1, 1, 2, 2}, kind first and cell last, so the piece at (2, 2)
    // must keep the kind it was written with.
    EXPECT_EQ((Editor().rubberObjArr[Cell{2, 2}]->kind), static_cast<int>(RubberKind::Bubble));
    Confirm("save");
    EXPECT_EQ(FileBytes(kLevel), bytes);
    EXPECT_EQ(Globals().curLevel, kLevel);
}

/// A level as the editor saves it: its lists in the editor's order, without the numbers that the game
/// reads nowhere.
MapData InEditorOrder(MapData map) {
    // Works on its own copy, and both sides of a comparison must go through it. Whatever is reset
    // here is left out of that comparison.
    map.mode = 0;
    map.objSetup.clear();
    for (auto* list : {&map.objCage, &map.objPaoPao, &map.objFloor, &map.objTp}) {
        for (ObjElement& entry : *list)
            entry.kind = 0;
    }
    // Grass keeps its kind and cell; type and level fall back to their defaults.
    for (ObjElement& entry : map.objGrass)
        entry = {.kind = entry.kind, .x = entry.x, .y = entry.y};
    // Sorts by row and then by column: (4, 1) comes before (0, 2), as the pair (1, 4) is less than
    // (2, 0). Being stable, it keeps entries on one cell in their given order.
    for (auto* list : {&map.objBoxes, &map.objObstacles, &map.objCage, &map.objPaoPao, &map.objFloor,
                       &map.objGrass, &map.objRubber, &map.objIce, &map.objTp})
        std::ranges::stable_sort(*list, {},
                                 [](const ObjElement& entry) { return std::pair(entry.y, entry.x); });
    // No tie-break is needed, as the editor refuses a file that lists a colour twice.
    std::ranges::sort(map.creators, {}, &Creator::k);
    return map;
}

TEST_F(EditorTest, AFileThatIsWrongAnywhereIsNotOpenedAndLeavesTheEditorAsItWas) {
    OpenEditor();
    const MapData good = SavedBoard(Editor());
    const std::string goodBytes = FileBytes(kLevel);
    Editor().OnOpenData();
    // What the editor must still show after each refused file.
    const MapData shown = *Editor().MakeMapData();

    int refused = 0;
    for (const std::string& file : LevelMutations(goodBytes, 17)) {
        ASSERT_TRUE(WriteFileAtomically(EditorLevelFile(kLevel), file));
        Editor().OnOpenData();
        RunFrames(1);
        // Opening must not write, whether the file is taken or refused.
        ASSERT_EQ(FileBytes(kLevel), file);
        if (IsOpen(kMessage)) {
            ++refused;
            EXPECT_THAT(Message(), ElementsAre("关卡文件有误！", testing::Not(IsEmpty()))) << file;
            EXPECT_EQ(*Editor().MakeMapData(), shown) << file;
            CloseMessage();
        } else {
            // Another good level, which the editor shows whole.
            EXPECT_EQ(InEditorOrder(*Editor().MakeMapData()), InEditorOrder(*ParseLevel(file))) << file;
            // Puts the good level back on the board, so that `shown` is again the right thing to
            // compare with when the next file is refused.
            ASSERT_TRUE(WriteFileAtomically(EditorLevelFile(kLevel), goodBytes));
            Editor().OnOpenData();
        }
    }
    // Without this the loop would also pass if there were no files, or if nearly all of them were
    // taken.
    EXPECT_GT(refused, 40);

    // What the game would play, but the editor can't show as it is.
    const std::pair<void (*)(MapData&), const char*> cases[] = {
        {[](MapData& m) { m.objBoxes[0].kind = 42; },
         "kind 42, type 1, level 2 is not in the editor's palette"},
        {[](MapData& m) {
             m.objTp.push_back({0, 7, 0, 1, 1});
         },
         "type 7, level 0 is not in the editor's palette"},
        {[](MapData& m) { m.objTp[1].y = 0; }, "teleport at (3, 0): the editor holds only one on a cell"},
        {[](MapData& m) {
             m.objCage = {{0, 1, 1, 1, 1}};
             m.objPaoPao = {{0, 1, 1, 1, 1}};
         },
         "bubble cover at (1, 1): the editor holds only one on a cell"},
        {[](MapData& m) { m.creators.push_back(m.creators[0]); }, "the colour 1 is listed twice"},
    };
    for (const auto& [edit, reason] : cases) {
        MapData map = good;
        edit(map);
        // The level check must accept the edited map; otherwise the refusal below would say
        // nothing about the editor's own limits.
        ASSERT_TRUE(CheckLevel(map)) << reason;
        ASSERT_TRUE(WriteFileAtomically(EditorLevelFile(kLevel), LevelFileText(map)));
        Editor().OnOpenData();
        RunFrames(1);
        EXPECT_THAT(Message(), ElementsAre("关卡文件有误！", HasSubstr(reason)));
        EXPECT_EQ(*Editor().MakeMapData(), shown) << reason;
        CloseMessage();
    }
    // Nothing is left open, so the next message can come only from level 601.
    EXPECT_THAT(Message(), IsEmpty());

    Editor().inputLevel->SetText("601");
    Editor().OnOpenData();
    EXPECT_THAT(Message(), ElementsAre("关卡不存在！", HasSubstr("map601.txt")));
    EXPECT_EQ(Globals().curLevel, kLevel);
}

TEST_F(EditorTest, TestPlayStoresOnlyALevelThatTheGameCanPlay) {
    // A marker: if any refused test play stored its level, this 12 would be gone at the end.
    Wallet().gameLevel = 12;
    OpenEditor();
    const int current = Globals().curLevel;
    // The blank entry has to come first, while the field of the fresh editor is still empty, since
    // typing nothing would not clear an earlier number. 0 is refused under the same heading as
    // "x".
    for (const auto& [level, text] :
         {std::pair("", "请输入关卡"), std::pair("x", "关卡不是整数！"), std::pair("0", "关卡不是整数！"),
          std::pair("99999", "关卡无法试玩！")}) {
        Enter("inputLevel", level);
        Tap("test");
        EXPECT_EQ(Message().at(0), text) << level;
        CloseMessage();
    }
    // Well-formed JSON, but with no board, so the refusal has to come from reading the level and
    // must name the missing field.
    WriteResource("maps/map601.txt", "{\"width\":3}");
    Enter("inputLevel", "601");
    Tap("test");
    EXPECT_THAT(Message(), ElementsAre("关卡无法试玩！", HasSubstr("boradData")));
    CloseMessage();
    // Gives a scene change, had one been asked for, time to happen before the scene's name is
    // checked.
    RunFrames(2);
    EXPECT_EQ(SceneName(), "Editer");
    EXPECT_EQ(Wallet().gameLevel, 12);
    EXPECT_EQ(Globals().curLevel, current);
}

TEST_F(EditorTest, AMonkeyInTheEditorLeavesOnlyLevelsThatTheGameCanPlay) {
    OpenEditor();
    // A board, a number, a goal and a colour are set up first, so that random presses start from a
    // level that has what a save asks for.
    Tap("activate");
    Enter("inputLevel", std::to_string(kLevel));
    Choose("targetDrop_1", static_cast<int>(Goal::Wood));
    Enter("colour1/creatorInputs", "10");
    Monkey(*this).Play(300);
    const std::filesystem::path maps = App().Config().appDataFolder / "Resources" / "maps";
    std::error_code error;
    // With the error code given, a folder that does not exist yields an empty range instead of an
    // exception, so a run that saved nothing passes.
    for (const auto& entry : std::filesystem::directory_iterator(maps, error)) {
        const Result<std::string> bytes = ReadFile(entry.path());
        ASSERT_TRUE(bytes);
        const Result<MapData> map = ParseLevel(*bytes);
        EXPECT_TRUE(map) << entry.path().filename() << ": " << map.Reason();
    }
}

/// Opens shipped levels in the editor, each from a copy, saves them again and compares the bytes.
void OpenAndSaveShippedLevels(EditorTest& test, int step) {
    EditorScene& editor = *EditorScene::Live();
    // Set once for the whole loop: each shipped level is copied over the file of kLevel, and the
    // shipped file itself is only read.
    editor.inputLevel->SetText(std::to_string(kLevel));
    for (int level = 1; level <= Global::MaxLevel; level += step) {
        const std::filesystem::path shipped =
            App().Config().contentFolder / "Resources" / (LevelPath(level) + ".txt");
        const std::string bytes = *ReadFile(shipped);
        ASSERT_TRUE(WriteFileAtomically(EditorLevelFile(kLevel), bytes));
        editor.OnOpenData();
        editor.OnSaveData();
        test.RunFrames(1);
        // Catches a refusal by either the opening or the saving, and stops at the first level that
        // has one.
        ASSERT_FALSE(test.IsOpen(kMessage))
            << "level " << level << ": " << test.TextOf("MessageBox(Clone)/bg/translation");
        ASSERT_EQ(FileBytes(kLevel), bytes) << "level " << level;
    }
}

TEST_F(EditorTest, ShippedLevelsOpenAndSaveAsTheyWere) {
    OpenEditor();
    // Takes a sample: levels 1, 38, 75 and so on.
    OpenAndSaveShippedLevels(*this, 37);
}

// A suite of its own, so that the full run can be chosen or left out by name with a test filter.
class ReleaseEditor : public EditorTest {};

TEST_F(ReleaseEditor, EveryShippedLevelOpensAndSavesAsItWas) {
    OpenEditor();
    OpenAndSaveShippedLevels(*this, 1);
}

}  // namespace
}  // namespace hearthside

/*
 * Works the level editor's board as a designer would and checks the records, previews and frame
 * codes that result. The fixture loads the scene and holds its live `EditorScene`; `Activate`
 * makes a board, `Choose` sets the palette, and `Click` sets the delete switch and calls the
 * scene's click handler. A test must call `Activate` before it places anything, and fetch `editor`
 * again after loading the scene anew. Rows are counted in two ways: clicks and layers count from
 * the bottom, `Value` and `Code` from the top.
 */
#include <fstream>

#include <nlohmann/json.hpp>

#include "editor/EditorScene.h"
#include "match3/views/MapGround.h"
#include "playtest/Sight.h"
#include "support/GameTest.h"

namespace hearthside {
namespace {

/// What a cell's click chooses from the palette: the tool and the positions of its kind, type and level.
struct Choice {
    // Positions count from 0, with two exceptions. For the teleport tool `type` says which
    // teleport: 0 entrance, 1 exit, 2 duck. For the board tool `level` is the value that the cell
    // gets: 0 for a cell, below 0 for a hole.
    ObjectType tool = ObjectType::BOX;
    int kind = 0;
    int type = 0;
    int level = 0;
};

class EditorBoardTest : public GameTest {
protected:
    // `Live` is asked once the scene has loaded and run a little. The reference belongs to that
    // one scene and is of no use after the next load.
    EditorBoardTest() {
        LoadScene("Editer");
        Wait(0.5);
        editor = EditorScene::Live();
    }

    void Activate(int width, int height) {
        // The lists of sizes begin at 5, so a width of 11 is position 6, and a size below 5 has no
        // position.
        editor->dropMapRow->SetValue(width - 5);
        editor->dropMapCol->SetValue(height - 5);
        Tap("activate");
        Wait(0.1);
    }

    void Choose(const Choice& choice) {
        // Teleports and cell values have handlers of their own and use none of the three lists.
        if (choice.tool == ObjectType::TP) {
            editor->TpClick(choice.type);
            return;
        }
        if (choice.tool == ObjectType::BORAD) {
            editor->SelectBoard(choice.level);
            return;
        }
        // The tool comes first, then kind, type and level, each with its handler right after its
        // value. The palette is nested in that order, so a position means something only once the
        // choices before it are made.
        editor->SeletObjType(static_cast<int>(choice.tool));
        editor->dropKind->SetValue(choice.kind);
        editor->OnDropKind();
        editor->dropType->SetValue(choice.type);
        editor->OnDropType();
        editor->dropLevel->SetValue(choice.level);
        editor->OnDropLevel();
    }

    void Click(const Choice& choice, Cell cell, bool isDelete = false) {
        Choose(choice);
        // `OnDeleteClick` turns the switch over, so it is called only if the switch stands the
        // other way. The switch keeps its state between clicks; setting it here makes a click
        // independent of the one before.
        if (editor->m_isDelete != isDelete)
            editor->OnDeleteClick();
        editor->OnClick(cell.x, cell.y);
    }

    int Code(int j, int i) const {
        // Column first, then row from the top. There is one entry more each way than there are
        // cells, so `j` may equal the width and `i` the height.
        return editor->GroundDataList.at(static_cast<std::size_t>(j)).at(static_cast<std::size_t>(i));
    }

    int Previews(const Ref<Node>& layer) const { return layer->ChildCount(); }

    /// Whether all of the node's rectangle lies on the screen.
    bool IsWhollyShown(std::string_view path) const {
        const Ref<Node> node = sight::Find(path);
        // A path that finds nothing counts as not shown, so a mistyped name fails the test.
        if (!node)
            return false;
        const Transform toWindow = App().GetStage().WorldToWindow() * node->ToWorld();
        const Rect area = node->Area();
        const Vec2 window = App().GetStage().WindowSize();
        // Two opposite corners are enough for a node that is not turned, since the rest of it lies
        // between them.
        for (const Vec2 corner : {area.min, area.max}) {
            const Vec2 point = toWindow * corner;
            if (point.x < 0 || point.y < 0 || point.x > window.x || point.y > window.y)
                return false;
        }
        return true;
    }

    /// The value of a cell, by its row from the top.
    int Value(int x, int row) const { return editor->BoardData[{x, row}]; }

    // `layer` is a pointer to a member, so one helper serves every layer:
    // `At(&EditorScene::tpObjArr, 1, 0)` reads the second cell of the lowest row.
    const std::optional<DataObject>& At(EditorScene::Layer EditorScene::*layer, int x, int y) const {
        return (*editor.Get().*layer)[{x, y}];
    }

    Ref<EditorScene> editor;
};

TEST_F(EditorBoardTest, ActivatingMakesABoardOfTheChosenSizeInItsFrame) {
    for (const auto& [width, height] : {std::pair{5, 11}, std::pair{11, 5}, std::pair{11, 11}}) {
        // The same scene is used for all three sizes, so the counts below also show that the board
        // before was cleared away.
        Activate(width, height);
        EXPECT_EQ(editor->width, width);
        EXPECT_EQ(editor->height, height);
        EXPECT_EQ(editor->gameRoot->ChildCount(), width * height);
        EXPECT_EQ(editor->GroundDataList.size(), static_cast<std::size_t>(width + 1));
        EXPECT_EQ(Code(0, 0), 10);
        // Column plus row decides the code. These sizes give 16, 16 and 22, all even, so 40 is
        // expected each time.
        EXPECT_EQ(Code(width, height), (width + height) % 2 == 0 ? 40 : 42);
        // The frame has a piece for each entry of `GroundDataList`: a board of 5 by 11 has 55
        // cells but 6 * 12 = 72 frame pieces.
        EXPECT_EQ(editor->mapGround->GetNode().ChildCount(), (width + 1) * (height + 1));
    }
    // Every cell of the largest board can be reached by a pointer.
    for (Cell cell : {Cell{0, 0}, Cell{10, 0}, Cell{0, 10}, Cell{10, 10}})
        EXPECT_TRUE(CanTap(fmt::format("gameRoot/gezi{}_{}", cell.x, cell.y))) << cell.x << "," << cell.y;
}

TEST_F(EditorBoardTest, OnAWideScreenThePanelsAndTheLargestBoardFitInTheLowerScreen) {
    // The restart ends the game that the fixture's constructor prepared, so the scene has to be
    // loaded and `editor` fetched again.
    Restart(Options{.size = {2520, 1080}});
    LoadScene("Editer");
    Wait(0.5);
    editor = EditorScene::Live();
    Activate(11, 11);
    // Both questions are needed: a control that is half off the screen could still be tapped, and
    // one wholly on it could lie under another.
    for (const std::string_view control :
         {"toolPanel/back", "activate", "deleteBtn", "inputLevel", "filePanel/save", "filePanel/test"})
        EXPECT_TRUE(CanTap(control) && IsWhollyShown(control)) << control;
    for (Cell cell : {Cell{0, 0}, Cell{10, 0}, Cell{0, 10}, Cell{10, 10}})
        EXPECT_TRUE(IsWhollyShown(fmt::format("gameRoot/gezi{}_{}", cell.x, cell.y)))
            << cell.x << "," << cell.y;
}

TEST_F(EditorBoardTest, HolesCutTheFrameAndTheCellToolPutsTheCellBack) {
    Activate(9, 9);
    // The top-left cell.
    Click({.tool = ObjectType::BORAD, .level = -1}, {0, 8});
    EXPECT_EQ(Value(0, 0), -1);
    // A hole changes the frame at more than its own entry. With the cell at the top left cut out,
    // (0, 0) goes from 10 to 8 and its neighbour (1, 0) becomes 12; putting the cell back must
    // give 10 and 7.
    EXPECT_EQ(Code(0, 0), 8);
    EXPECT_EQ(Code(1, 0), 12);
    EXPECT_EQ(Previews(editor->boardLayer), 1);

    // The board tool ignores the delete switch; a hole of another kind replaces the marker.
    Click({.tool = ObjectType::BORAD, .level = -3}, {0, 8}, true);
    EXPECT_EQ(Value(0, 0), -3);
    // Previews are counted after a short wait, as a marker that was taken away may still be among
    // the children until a frame has run.
    Wait(0.05);
    EXPECT_EQ(Previews(editor->boardLayer), 1);

    Click({.tool = ObjectType::BORAD, .level = 0}, {0, 8});
    EXPECT_EQ(Value(0, 0), 0);
    EXPECT_EQ(Code(0, 0), 10);
    EXPECT_EQ(Code(1, 0), 7);
    Wait(0.1);
    EXPECT_EQ(Previews(editor->boardLayer), 0);
}

/// One click and what the cell's layers hold after it, named by their grids.
struct LayerCase {
    std::string name;
    // The clicks in order, each with the state of the delete switch.
    std::vector<std::pair<Choice, bool>> clicks;
    // Kind, type and level of the record in each named layer, or nothing for an empty cell. A
    // layer that is not named is not compared, but its records still enter the count at the end of
    // the test.
    std::map<std::string, std::optional<std::tuple<int, int, int>>> expect;
};

TEST_F(EditorBoardTest, PlacingAndDeletingFollowEachLayersRules) {
    // Lists count from 0, while the records of these layers count types from 1 and keep the kind
    // as it is. Levels also go up by one, except those of coloured pieces. So this box is stored
    // as {0, 3, 0} and the wood below as {0, 1, 3}.
    const Choice box{.tool = ObjectType::BOX, .type = 2};
    const Choice wood{.tool = ObjectType::OBSTACLE, .level = 2};
    const Choice cage{.tool = ObjectType::CAGE, .level = 1};
    const Choice cover{.tool = ObjectType::PaoPao, .level = 2};
    const std::vector<LayerCase> cases = {
        {"a piece takes the place of an obstacle",
         {{wood, false}, {box, false}},
         {{"box", std::tuple{0, 3, 0}}, {"obstacle", std::nullopt}}},
        {"an obstacle takes the place of a piece",
         {{box, false}, {wood, false}},
         {{"box", std::nullopt}, {"obstacle", std::tuple{0, 1, 3}}}},
        {"deleting a piece leaves its cage",
         {{cage, false}, {box, false}, {box, true}},
         {{"box", std::nullopt}, {"cage", std::tuple{0, 1, 2}}}},
        {"deleting an obstacle leaves the piece alone",
         {{box, false}, {wood, true}},
         {{"box", std::tuple{0, 3, 0}}}},
        {"a cage takes the place of a bubble cover",
         {{cover, false}, {cage, false}},
         {{"cage", std::tuple{0, 1, 2}}, {"pao", std::nullopt}}},
        {"a bubble cover takes the place of a cage",
         {{cage, false}, {cover, false}},
         {{"cage", std::nullopt}, {"pao", std::tuple{0, 1, 3}}}},
        {"grass is placed once",
         {{{.tool = ObjectType::GRASS}, false}, {{.tool = ObjectType::GRASS, .level = 3}, false}},
         {{"grass", std::tuple{0, 1, 1}}}},
        {"a floor replaces a floor, whose type comes from the type list",
         {{{.tool = ObjectType::FLOOR, .level = 2}, false}, {{.tool = ObjectType::FLOOR, .type = 1}, false}},
         {{"floor", std::tuple{0, 2, 1}}}},
        {"rubber keeps its kind, which tells a bubble from rubber",
         {{{.tool = ObjectType::RUBBER, .level = 1}, false},
          {{.tool = ObjectType::RUBBER, .kind = 1}, false}},
         {{"rubber", std::tuple{1, 1, 1}}}},
        {"ice replaces ice",
         {{{.tool = ObjectType::ICE, .level = 4}, false}, {{.tool = ObjectType::ICE, .kind = 1}, false}},
         {{"ice", std::tuple{1, 1, 1}}}},
        {"covers sit over pieces on their own layers",
         {{box, false}, {{.tool = ObjectType::ICE}, false}, {{.tool = ObjectType::RUBBER}, false}},
         {{"box", std::tuple{0, 3, 0}}, {"ice", std::tuple{0, 1, 1}}, {"rubber", std::tuple{0, 1, 1}}}},
        {"a coloured piece's level is its special, from 0",
         {{{.tool = ObjectType::BOX, .type = 0, .level = 3}, false}},
         {{"box", std::tuple{0, 1, 3}}}},
        {"a ball's level counts from 1",
         {{{.tool = ObjectType::BOX, .type = 6}, false}},
         {{"box", std::tuple{0, 7, 1}}}},
        {"a piece of another kind keeps its kind and level",
         {{{.tool = ObjectType::BOX, .kind = 7, .type = 1, .level = 2}, false}},
         {{"box", std::tuple{7, 2, 3}}}},
        {"a button chain's type is its hits and its level the link",
         {{{.tool = ObjectType::OBSTACLE, .kind = 9, .type = 2, .level = 3}, false}},
         {{"obstacle", std::tuple{9, 3, 4}}}},
        {"deleting what is not there changes nothing",
         {{{.tool = ObjectType::CAGE}, true}, {{.tool = ObjectType::GRASS}, true}},
         {{"cage", std::nullopt}, {"grass", std::nullopt}}},
    };
    // Lets a case name a layer by a word. A layer that these clicks can fill must be in this
    // table, or its records would be missing from the count below.
    const std::map<std::string, EditorScene::Layer EditorScene::*> layers = {
        {"box", &EditorScene::boxObjArr},       {"obstacle", &EditorScene::obstacleObjArr},
        {"floor", &EditorScene::floorObjArr},   {"cage", &EditorScene::cageObjArr},
        {"pao", &EditorScene::paoObjArr},       {"grass", &EditorScene::grassObjArr},
        {"rubber", &EditorScene::rubberObjArr}, {"ice", &EditorScene::iceObjArr},
    };
    const Cell cell{3, 4};
    for (const LayerCase& test : cases) {
        // A fresh board for each case, so that none sees what an earlier one left in the cell.
        Activate(9, 9);
        for (const auto& [choice, isDelete] : test.clicks)
            Click(choice, cell, isDelete);
        Wait(0.05);
        for (const auto& [layer, expected] : test.expect) {
            const std::optional<DataObject>& object = (*editor.Get().*layers.at(layer))[cell];
            // An `ASSERT`, since the lines after it compare what the record holds and need both
            // sides to agree that there is one.
            ASSERT_EQ(object.has_value(), expected.has_value()) << test.name << ": " << layer;
            if (!object)
                continue;
            EXPECT_EQ(std::tuple(object->kind, object->type, object->level), *expected)
                << test.name << ": " << layer;
            // The record carries its own place, which must agree with the slot it lies in.
            EXPECT_EQ(std::pair(object->x, object->y), std::pair(cell.x, cell.y)) << test.name;
            ASSERT_TRUE(object->preview) << test.name << ": " << layer;
            EXPECT_TRUE(object->preview->Get<Image>()->sprite) << test.name << ": " << layer;
        }
        // Every record has one preview, and every preview one record.
        int records = 0;
        for (const auto& [name, layer] : layers)
            records += (*editor.Get().*layer)[cell].has_value() ? 1 : 0;
        int previews = 0;
        // Rubber and ice have no layer of their own in this list, yet their records are counted,
        // so their previews must lie in one of these six.
        for (const Ref<Node>& node : {editor->boxLayer, editor->obstacleLayer, editor->floorLayer,
                                      editor->cageLayer, editor->paoLayer, editor->grassLayer})
            previews += node->ChildCount();
        EXPECT_EQ(previews, records) << test.name;
    }
}

TEST_F(EditorBoardTest, TeleportsAreNumberedByPairAndDeletingOneGivesItsNumberBack) {
    Activate(9, 9);
    const Choice entrance{.tool = ObjectType::TP, .type = 0};
    const Choice exit{.tool = ObjectType::TP, .type = 1};
    const Choice duck{.tool = ObjectType::TP, .type = 2};
    // Entrances and exits are numbered separately and the number is kept in `level`. The two
    // entrances get 1 and 2 and the exit gets 1, which pairs it with the first entrance. The duck
    // stays at 0.
    Click(entrance, {0, 0});
    Click(entrance, {1, 0});
    Click(exit, {0, 5});
    Click(duck, {2, 0});
    // A cell holds one teleport.
    Click(exit, {1, 0});
    EXPECT_EQ(At(&EditorScene::tpObjArr, 0, 0)->level, 1);
    EXPECT_EQ(At(&EditorScene::tpObjArr, 1, 0)->level, 2);
    EXPECT_EQ(At(&EditorScene::tpObjArr, 1, 0)->type, 0);
    EXPECT_EQ(At(&EditorScene::tpObjArr, 0, 5)->level, 1);
    EXPECT_EQ(At(&EditorScene::tpObjArr, 2, 0)->level, 0);
    // Down counts the entrances and up the exits. The refused exit at {1, 0} has moved neither.
    EXPECT_EQ(editor->m_tpDownIndex, 2);
    EXPECT_EQ(editor->m_tpUpIndex, 1);

    // Deleting an entrance takes its counter from 2 back to 1, so the next one placed gets 2.
    // Deleting the duck gives no number back, as it never took one.
    Click(entrance, {0, 0}, true);
    Click(duck, {2, 0}, true);
    Click(entrance, {3, 0});
    EXPECT_FALSE(At(&EditorScene::tpObjArr, 0, 0));
    EXPECT_EQ(At(&EditorScene::tpObjArr, 3, 0)->level, 2);
    EXPECT_EQ(editor->m_tpUpIndex, 1);
    Wait(0.05);
    // Left are the entrances at {1, 0} and {3, 0} and the exit at {0, 5}.
    EXPECT_EQ(editor->tpLayer->ChildCount(), 3);
    // Exits sit above the middle of their cell, entrances below, and show their number.
    const Ref<Node> exitPreview = At(&EditorScene::tpObjArr, 0, 5)->preview;
    EXPECT_GT(exitPreview->LocalPosition().y, editor->GetPoint(0, 5).y);
    EXPECT_LT(At(&EditorScene::tpObjArr, 3, 0)->preview->LocalPosition().y, editor->GetPoint(3, 0).y);
    EXPECT_EQ(exitPreview->Get<Text>("Text")->GetText(), "1");

    // Activating again starts afresh.
    Activate(9, 9);
    EXPECT_FALSE(At(&EditorScene::tpObjArr, 0, 5));
    EXPECT_EQ(editor->m_tpDownIndex, 0);
    EXPECT_EQ(editor->tpLayer->ChildCount(), 0);
    Click(entrance, {0, 0});
    EXPECT_EQ(At(&EditorScene::tpObjArr, 0, 0)->level, 1);
}

TEST_F(EditorBoardTest, ABigObstacleShowsOverItsFourCells) {
    Activate(9, 9);
    Click({.tool = ObjectType::OBSTACLE, .kind = 1, .type = 0, .level = 5}, {2, 6});
    const DataObject& cake = *At(&EditorScene::obstacleObjArr, 2, 6);
    // Positions 1, 0 and 5 are stored as kind 1, type 1 and level 6.
    EXPECT_EQ(std::tuple(cake.kind, cake.type, cake.level), std::tuple(1, 1, 6));
    // The clicked cell is the top left of the four. The preview moves 40 right and 40 down, to the
    // corner where they meet, and doubles its scale to cover them.
    EXPECT_EQ(cake.preview->LocalPosition(), editor->GetPoint(2, 6) + Vec2(40, -40));
    EXPECT_EQ(cake.preview->scale, Vec2{2});
}

TEST_F(EditorBoardTest, ThePointerDrivesTheToolsAndClicksBeforeABoardDoNothing) {
    Tap("box");
    EXPECT_EQ(editor->m_objectType, ObjectType::BOX);
    // Called directly, because without a board there is no cell to tap.
    editor->OnClick(0, 0);
    EXPECT_FALSE(editor->HasBoard());

    Activate(7, 6);
    Tap("cage");
    Tap("dropLevel");
    Tap("option2");
    Tap("gameRoot/gezi6_5");
    ASSERT_TRUE(At(&EditorScene::cageObjArr, 6, 5));
    // The third option is position 2, stored as level 3, and the tool's picture follows the level.
    EXPECT_EQ(At(&EditorScene::cageObjArr, 6, 5)->level, 3);
    EXPECT_EQ(editor->m_curImage->sprite, LoadSprite("m3game/box/cage3"));

    Tap("deleteBtn");
    EXPECT_TRUE(editor->m_isDelete);
    EXPECT_EQ(TextOf("deleteBtn/Text"), "Delete: on");
    Tap("gameRoot/gezi6_5");
    EXPECT_FALSE(At(&EditorScene::cageObjArr, 6, 5));

    Tap("hole2");
    Tap("gameRoot/gezi0_0");
    // Cell {0, 0} is at the bottom left, which on a board 6 high is row 6 - 1 - 0 = 5 from the
    // top.
    EXPECT_EQ(Value(0, 5), -2);
    Tap("exit");
    // The delete switch outlasts a change of tool, and the label has to say so.
    EXPECT_EQ(TextOf("toolName"), "Teleport exit (deleting)");
    EXPECT_EQ(editor->m_curImage->sprite, LoadSprite("m3game/hole/exit"));
}

TEST_F(EditorBoardTest, ThePalettesCoverEveryCodeWithTheGamesOwnPictures) {
    const ObjectType tools[] = {ObjectType::BOX,    ObjectType::OBSTACLE, ObjectType::FLOOR,
                                ObjectType::CAGE,   ObjectType::PaoPao,   ObjectType::GRASS,
                                ObjectType::RUBBER, ObjectType::ICE};
    // Piece kinds 0 to 8, obstacle kinds 0 to 9, and the kinds of rubber and ice.
    const std::map<ObjectType, int> kinds = {
        {ObjectType::BOX, 9}, {ObjectType::OBSTACLE, 10}, {ObjectType::RUBBER, 2}, {ObjectType::ICE, 3}};
    ASSERT_EQ(editor->m_objectList.size(), std::size(tools));
    for (ObjectType tool : tools) {
        // The value of a tool less one is its place in the palette, so the order of the palette
        // must follow that of `ObjectType`.
        const nlohmann::ordered_json& entry = editor->m_objectList[static_cast<std::size_t>(tool) - 1];
        if (kinds.contains(tool)) {
            EXPECT_EQ(static_cast<int>(entry.size()), kinds.at(tool)) << static_cast<int>(tool);
        }
        for (const auto& kind : entry.items()) {
            for (const nlohmann::ordered_json& type : kind.value()) {
                ASSERT_EQ(type.size(), 2U) << kind.key();
                // A type has two entries that are told apart by order, not by name: first its
                // levels, then their pictures. This needs `ordered_json`, which keeps the order of
                // the file, where plain `json` would sort the names.
                const auto levels = type.begin().value();
                const auto pictures = std::next(type.begin()).value();
                EXPECT_EQ(levels.size(), pictures.size()) << kind.key() << " " << type.begin().key();
                for (const auto& picture : pictures)
                    EXPECT_TRUE(LoadSprite("m3game/box/" + picture.get<std::string>())) << picture;
            }
        }
    }
    // Piece types 1 to 8 of plain pieces, carton colours 1 to 6, and the five hit counts of button chains.
    EXPECT_EQ(editor->m_objectList[0].begin().value().size(), 8U);
    // Kinds are found by their place in the obstacle tool: cartons at 7, button chains at 9. The
    // last check takes the first type of the chains, whose list of levels has 4 entries.
    EXPECT_EQ(std::next(editor->m_objectList[1].begin(), 7).value().size(), 6U);
    EXPECT_EQ(std::next(editor->m_objectList[1].begin(), 9).value().front().begin().value().size(), 4U);
    // A name for no goal and for each of the 24 goals.
    EXPECT_EQ(editor->m_targetTypes2.size(), 25U);
    EXPECT_EQ(editor->m_targetTypes2.back(), "Button chain");
}

TEST_F(EditorBoardTest, APaletteOfTheApplicationDataFolderComesFirstAndABrokenOneBreaksNothing) {
    const std::filesystem::path folder = App().Config().appDataFolder / "M3Editer";
    std::filesystem::create_directories(folder);
    // The file opens with the three bytes of a UTF-8 byte order mark, which the loader has to pass
    // over. Each stream is a temporary, so its file is complete before the scene is loaded.
    std::ofstream(folder / "obj_cofig.json")
        << "\xEF\xBB\xBF[{\"Only\": [{\"Red\": [\"1\"], \"p\": [\"box1\"]}]}]";
    std::ofstream(folder / "target_cofig.json") << "{ not json";
    LoadScene("Editer");
    Wait(0.5);
    editor = EditorScene::Live();
    ASSERT_EQ(editor->m_objectList.size(), 1U);
    // The broken file leaves its own list empty, while the palette beside it is still read.
    EXPECT_TRUE(editor->m_targetTypes2.empty());
    Tap("box");
    EXPECT_EQ(editor->dropKind->Options(), std::vector<std::string>{"Only"});
    // A tool that the palette lacks has empty lists, and still places.
    Tap("ice");
    EXPECT_TRUE(editor->dropKind->Options().empty());
    Activate(5, 5);
    Tap("gameRoot/gezi0_0");
    EXPECT_TRUE(At(&EditorScene::iceObjArr, 0, 0));
    TakeProblems();
}

}  // namespace
}  // namespace hearthside

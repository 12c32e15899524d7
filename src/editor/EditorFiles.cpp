// The editor's level files and test play: saving the board being edited, opening a file back into the
// editor, and playing a level in the level scene. Each goes through a `MessageBox`.

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "editor/EditorScene.h"
#include "editor/LevelFiles.h"
#include "editor/MessageBox.h"
#include "engine/Application.h"
#include "framework/core/Global.h"
#include "framework/level/LevelCheck.h"
#include "framework/save/SaveManager.h"
#include "match3/views/MapGround.h"

namespace hearthside {
namespace {

/// The editor's messages keep their given words; the key gives their translation.
struct Message {
    std::string_view text;
    std::string_view key;
};

constexpr Message kEnterLevel{"请输入关卡", "editor_enter_level"};
// The text ends in a space because the level is appended to it, as in "保存关卡 12".
constexpr Message kSaveLevel{"保存关卡 ", "editor_save_level"};
constexpr Message kOpenLevel{"读取关卡 ", "editor_open_level"};
constexpr Message kNoBoard{"未激活地图！", "editor_no_board"};
constexpr Message kNoGoal{"未设置target目标！", "editor_no_goal"};
constexpr Message kNoLevel{"关卡不存在！", "editor_no_level"};
constexpr Message kLevelNotNumber{"关卡不是整数！", "editor_level_not_number"};
constexpr Message kMovesNotNumber{"步数不是整数！", "editor_moves_not_number"};
constexpr Message kCountNotNumber{"目标数量不是整数！", "editor_count_not_number"};
constexpr Message kWeightNotNumber{"颜色权重不是整数！", "editor_weight_not_number"};
constexpr Message kRefused{"关卡无法保存！", "editor_level_refused"};
constexpr Message kWriteFailed{"保存失败！", "editor_write_failed"};
constexpr Message kDamaged{"关卡文件有误！", "editor_level_damaged"};
constexpr Message kCannotPlay{"关卡无法试玩！", "editor_cannot_play"};

/// The lists of a level file, by the tool that places their entries.
struct LayerList {
    ObjectType tool;
    // Pointers to members let one loop work through all nine lists, on whichever map and editor it
    // is given.
    std::vector<ObjElement> MapData::*list;
    EditorScene::Layer EditorScene::*layer;
    // Names the layer in the failures of `CheckPalette`.
    std::string_view name;
};

/// In the order in which a save appends to them.
constexpr std::array<LayerList, 9> kSavedLayers{{
    {ObjectType::BOX, &MapData::objBoxes, &EditorScene::boxObjArr, "piece"},
    {ObjectType::FLOOR, &MapData::objFloor, &EditorScene::floorObjArr, "floor"},
    {ObjectType::OBSTACLE, &MapData::objObstacles, &EditorScene::obstacleObjArr, "obstacle"},
    {ObjectType::CAGE, &MapData::objCage, &EditorScene::cageObjArr, "cage"},
    {ObjectType::PaoPao, &MapData::objPaoPao, &EditorScene::paoObjArr, "bubble cover"},
    {ObjectType::GRASS, &MapData::objGrass, &EditorScene::grassObjArr, "grass"},
    {ObjectType::RUBBER, &MapData::objRubber, &EditorScene::rubberObjArr, "rubber"},
    {ObjectType::ICE, &MapData::objIce, &EditorScene::iceObjArr, "ice"},
    {ObjectType::TP, &MapData::objTp, &EditorScene::tpObjArr, "teleport"},
}};

/// The fields of a placed object that its list keeps. Rubber keeps its kind too, which tells a bubble cover
/// from rubber.
ObjElement Saved(ObjectType tool, const DataObject& object, Cell cell) {
    // The position comes from `cell`, the place in the layer's grid, and not from the object's own
    // x and y. A field that isn't copied keeps the default of `ObjElement`.
    ObjElement entry{.x = cell.x, .y = cell.y};
    const bool keepsKind = tool == ObjectType::BOX || tool == ObjectType::OBSTACLE ||
                           tool == ObjectType::GRASS || tool == ObjectType::RUBBER || tool == ObjectType::ICE;
    if (keepsKind)
        entry.kind = object.kind;
    // Grass is told apart by kind alone. `PalettePictureOf` relies on this and looks up grass with
    // a fixed type and picture.
    if (tool != ObjectType::GRASS) {
        entry.type = object.type;
        entry.level = object.level;
    }
    return entry;
}

}  // namespace

void EditorScene::DescribeFiles(Schema& schema) {
    schema.Handler("OnSaveEvent", &EditorScene::OnSaveEvent);
    schema.Handler("OnOpenEvent", &EditorScene::OnOpenEvent);
    schema.Handler("OnTestLevel", &EditorScene::OnTestLevel);
}

Ref<MessageBox> EditorScene::ShowMessage(std::string_view text, std::string_view key, std::string_view detail,
                                         MessageBox::Callback cb) {
    // The namespace is needed: inside the class, the member's name hides the free function of the
    // same name.
    return hearthside::ShowMessage(messageBox, GetNode().Parent(), EditorMessage(text, key, detail),
                                   std::move(cb));
}

// ---- Saving ----

void EditorScene::OnSaveEvent() {
    const std::string& level = inputLevel->GetText();
    if (level.empty()) {
        ShowMessage(kEnterLevel.text, kEnterLevel.key);
        return;
    }
    // Nothing is saved yet; that waits for the box's callback. The editor is tested there because
    // the scene may be gone by the time the box is answered.
    ShowMessage(fmt::format("{}{}", kSaveLevel.text, level), kSaveLevel.key, level,
                [editor = Ref<EditorScene>(*this)] {
                    if (editor)
                        editor->OnSaveData();
                });
}

// Writes the file only after every check has passed: a board, a goal, a level number, readable
// fields and the rules of `CheckLevel`. Each failure shows its own message and leaves the file
// alone. The level's text is read again here, not carried over from the click.
void EditorScene::OnSaveData() {
    if (!HasBoard()) {
        ShowMessage(kNoBoard.text, kNoBoard.key);
        return;
    }
    // Value 0 in a list means no goal, and one goal of the two is enough.
    if (targetDrop_1->Value() == 0 && targetDrop_2->Value() == 0) {
        ShowMessage(kNoGoal.text, kNoGoal.key);
        return;
    }
    const std::optional<int> level = ReadLevelNumber(inputLevel->GetText());
    if (!level) {
        ShowMessage(kLevelNotNumber.text, kLevelNotNumber.key, inputLevel->GetText());
        return;
    }
    // `MakeMapData` has already shown what was wrong, so a second message here would only repeat
    // it.
    const Result<MapData> map = MakeMapData();
    if (!map)
        return;
    if (const Result<> checked = CheckLevel(*map); !checked) {
        ShowMessage(kRefused.text, kRefused.key, checked.Reason());
        return;
    }
    if (const Result<> written = WriteLevelFile(*level, *map); !written) {
        Log("The level could not be saved: {}", written.Reason());
        ShowMessage(kWriteFailed.text, kWriteFailed.key, written.Reason());
        return;
    }
    // Set only after the write has succeeded, so a failed save leaves the current level as it was.
    Globals().curLevel = *level;
}

// Collects the fields and grids into a map without changing the editor. It stops at the first
// field that isn't a whole number and shows the message itself; the returned failure only tells
// the caller to stop.
Result<MapData> EditorScene::MakeMapData() {
    MapData map{.width = width, .height = height, .difficulty = static_cast<Difficulty>(difficulty)};
    const auto refuse = [this](const Message& message, std::string_view detail) {
        ShowMessage(message.text, message.key, detail);
        return Failure{std::string(message.text)};
    };

    const std::optional<int> moves = ReadWholeNumber(moveInput->GetText());
    if (!moves)
        return refuse(kMovesNotNumber, moveInput->GetText());
    map.move = *moves;

    // Unset goals are left out and not stored as zeros. If only the second list is set, the map
    // has a single target, and opening the file again shows it in the first list.
    for (const auto& [drop, input] :
         {std::pair(targetDrop_1, targetInput_1), std::pair(targetDrop_2, targetInput_2)}) {
        if (drop->Value() <= 0)
            continue;
        const std::optional<int> count = ReadWholeNumber(input->GetText());
        if (!count)
            return refuse(kCountNotNumber, input->GetText());
        map.targets.push_back({static_cast<Goal>(drop->Value()), *count});
    }

    // The input's position gives the colour: the first, at 0, stands for piece type 1. An empty
    // input leaves its colour out of the list, which differs from a weight of 0.
    for (int position = 0; position < std::ssize(creatorInputs); ++position) {
        const std::string& text = creatorInputs[position]->GetText();
        if (text.empty())
            continue;
        const std::optional<int> weight = ReadWholeNumber(text);
        if (!weight)
            return refuse(kWeightNotNumber, text);
        map.creators.push_back({static_cast<PieceType>(position + 1), *weight});
    }

    // The ground has one more row and column than the board, so a board of 3 by 2 stores 4 * 3 =
    // 12 values. They go out row by row although the grid is indexed by column first, and `Show`
    // reads them back in the same order.
    for (int i = 0; i <= height; ++i) {
        for (int j = 0; j <= width; ++j)
            map.groundData.push_back(GroundDataList[j][i]);
    }
    for (int r = 0; r < height; ++r) {
        for (int x = 0; x < width; ++x)
            map.boradData.push_back(static_cast<BoardValue>(BoardData[{x, r}]));
    }
    // Going cell by cell leaves each list sorted by row and then by column, whatever the order in
    // which objects were placed.
    for (int r = 0; r < height; ++r) {
        for (int x = 0; x < width; ++x) {
            for (const LayerList& layer : kSavedLayers) {
                // An empty cell adds nothing to the list.
                if (const std::optional<DataObject>& object = (this->*layer.layer)[{x, r}])
                    (map.*layer.list).push_back(Saved(layer.tool, *object, {x, r}));
            }
        }
    }
    return map;
}

// ---- Opening ----

void EditorScene::OnOpenEvent() {
    const std::string& level = inputLevel->GetText();
    if (level.empty()) {
        ShowMessage(kEnterLevel.text, kEnterLevel.key);
        return;
    }
    ShowMessage(fmt::format("{}{}", kOpenLevel.text, level), kOpenLevel.key, level,
                [editor = Ref<EditorScene>(*this)] {
                    if (editor)
                        editor->OnOpenData();
                });
}

// Reads and checks the file, then hands it to `Show`. A missing file gets its own message, while
// an unreadable one and one the palette can't show share the message for damage.
void EditorScene::OnOpenData() {
    const std::optional<int> level = ReadLevelNumber(inputLevel->GetText());
    if (!level) {
        ShowMessage(kLevelNotNumber.text, kLevelNotNumber.key, inputLevel->GetText());
        return;
    }
    if (!HasLevelFile(*level)) {
        ShowMessage(kNoLevel.text, kNoLevel.key, EditorLevelFile(*level).filename().string());
        return;
    }
    // Everything is checked before the editor changes, so that a bad file leaves it as it was.
    Result<MapData> map = ReadLevelFile(*level);
    // A map the palette can't show is turned into a failure, so that the branch below handles both
    // cases.
    if (map) {
        if (Result<> shown = CheckPalette(*map); !shown)
            map = Failure{shown.Reason()};
    }
    if (!map) {
        Log("The level {} could not be opened: {}", *level, map.Reason());
        ShowMessage(kDamaged.text, kDamaged.key, map.Reason());
        return;
    }
    Globals().curLevel = *level;
    Show(*map);
}

// Finds a picture's name by position: the tool's entry, the kind's member, the type's item, then
// the picture. Kinds and pictures count from 0 and types from 1. It gives nothing when a number is
// out of range or the palette has another shape at that point, so callers may pass numbers
// straight from a file.
std::optional<std::string> EditorScene::PalettePicture(ObjectType tool, int kind, int type,
                                                       int picture) const {
    // `FLOOR` is 3 and so uses entry 2. `BORAD` and `TP` come out below 0 and have no palette
    // pictures.
    const int entry = static_cast<int>(tool) - 1;
    if (entry < 0 || entry >= std::ssize(m_objectList) || !m_objectList[entry].is_object() || kind < 0 ||
        kind >= std::ssize(m_objectList[entry]))
        return std::nullopt;
    // The kind is a place in the object, not a key. This works because the ordered JSON type keeps
    // members in the order of the file.
    const nlohmann::ordered_json& types = std::next(m_objectList[entry].begin(), kind).value();
    if (!types.is_array() || type < 1 || type > std::ssize(types))
        return std::nullopt;
    const nlohmann::ordered_json& typeEntry = types[type - 1];
    if (!typeEntry.is_object() || typeEntry.size() < 2)
        return std::nullopt;
    // The pictures are the value of the entry's second member, which is why an entry with fewer
    // than two is refused above.
    const nlohmann::ordered_json& pictures = std::next(typeEntry.begin()).value();
    if (!pictures.is_array() || picture < 0 || picture >= std::ssize(pictures) ||
        !pictures[picture].is_string())
        return std::nullopt;
    return pictures[picture].get<std::string>();
}

// Turns a saved entry's numbers into palette positions, which differ by tool. `CheckPalette` and
// `PlaceAll` both use it, so what passes the check is what gets drawn.
std::optional<std::string> EditorScene::PalettePictureOf(ObjectType tool, const ObjElement& entry) const {
    switch (tool) {
    case ObjectType::BOX: {
        // For a plain coloured piece the level is the picture's index as it stands; for other
        // pieces it counts from 1. Level 1 thus means picture 1 for the former and picture 0 for
        // the latter.
        const bool levelIsSpecial =
            entry.KindAs<PieceKind>() == PieceKind::Plain && IsColour(entry.TypeAs<PieceType>());
        return PalettePicture(tool, entry.kind, entry.type, levelIsSpecial ? entry.level : entry.level - 1);
    }
    case ObjectType::FLOOR:
    case ObjectType::OBSTACLE: return PalettePicture(tool, entry.kind, entry.type, entry.level - 1);
    case ObjectType::GRASS: return PalettePicture(tool, entry.kind, 1, 0);
    // These tools have one type in the palette, so the entry's own type plays no part in the
    // picture.
    default: return PalettePicture(tool, entry.kind, 1, entry.level - 1);
    }
}

// Makes sure that `Show` can take the map. `PlaceAll` later uses the picture and the teleport
// index without testing them, so a check dropped here would have to be added there.
Result<> EditorScene::CheckPalette(const MapData& map) const {
    for (const Target& target : map.targets) {
        if (static_cast<int>(target.type) >= std::ssize(m_targetTypes2))
            return Failure{
                fmt::format("the goal {} is not in the editor's goal list", static_cast<int>(target.type))};
    }
    // Each colour has a single input, so a second weight for it would overwrite the first.
    std::set<PieceType> colours;
    for (const Creator& creator : map.creators) {
        if (!colours.insert(creator.k).second)
            return Failure{fmt::format("the colour {} is listed twice", static_cast<int>(creator.k))};
    }
    // A cell of the editor holds one object of each layer, and a cage or a bubble cover.
    std::set<Cell> cagesAndCovers;
    for (const LayerList& layer : kSavedLayers) {
        std::set<Cell> taken;
        for (const ObjElement& entry : map.*layer.list) {
            const auto where = [&] { return fmt::format("{} at ({}, {})", layer.name, entry.x, entry.y); };
            // Teleport pictures come from their own list, indexed by type from 0, and not from the
            // palette.
            const bool isShown = layer.tool == ObjectType::TP
                                     ? entry.type >= 0 && entry.type < std::ssize(tpSps)
                                     : PalettePictureOf(layer.tool, entry).has_value();
            if (!isShown)
                return Failure{fmt::format("{}: kind {}, type {}, level {} is not in the editor's palette",
                                           where(), entry.kind, entry.type, entry.level)};
            const bool isCover = layer.tool == ObjectType::CAGE || layer.tool == ObjectType::PaoPao;
            // A cage and a bubble cover on the same cell each pass their own layer's set, and the
            // shared set then refuses the second of them. For other layers only the first test
            // counts.
            if (!taken.insert(entry.At()).second || (isCover && !cagesAndCovers.insert(entry.At()).second))
                return Failure{fmt::format("{}: the editor holds only one on a cell", where())};
        }
    }
    return {};
}

// Replaces what the editor holds with the map, which must have passed `CheckPalette`. The size
// comes first, then new grids, the input fields, the ground and board, and last the objects.
void EditorScene::Show(const MapData& map) {
    width = map.width;
    height = map.height;
    difficulty = static_cast<int>(map.difficulty);
    dropDiff->SetValue(difficulty);

    // All inputs are cleared first, so a colour the map doesn't list doesn't keep its weight from
    // the level before.
    for (const Ref<InputField>& input : creatorInputs)
        input->SetText("");
    for (const Creator& creator : map.creators) {
        // The reverse of saving: piece type 1 goes to input 0. A colour beyond the last input is
        // passed over.
        const int position = static_cast<int>(creator.k) - 1;
        if (position < std::ssize(creatorInputs))
            creatorInputs[position]->SetText(std::to_string(creator.v));
    }

    // Called once the new size is stored and before any cell is filled, since the loops below
    // write into the grids up to that size.
    NewGrids();
    InitUi();

    moveInput->SetText(std::to_string(map.move));
    const std::array goals{std::pair(targetDrop_1, targetInput_1), std::pair(targetDrop_2, targetInput_2)};
    for (int goal = 0; goal < std::ssize(goals); ++goal) {
        // A goal the map lacks is set to 0, the value that saving takes as unset.
        const bool isSet = goal < std::ssize(map.targets);
        goals[goal].first->SetValue(isSet ? static_cast<int>(map.targets[goal].type) : 0);
        goals[goal].second->SetText(std::to_string(isSet ? map.targets[goal].num : 0));
    }

    // A row of ground is width + 1 long: on a board 9 wide, row 2, column 3 is at 2 * 10 + 3 = 23.
    for (int i = 0; i <= height; ++i) {
        for (int j = 0; j <= width; ++j)
            GroundDataList[j][i] = map.groundData[i * (width + 1) + j];
    }
    for (int r = 0; r < height; ++r) {
        for (int x = 0; x < width; ++x) {
            // Only negative values have a picture to place; other cells stay as the new grids made
            // them.
            const int value = static_cast<int>(map.boradData[r * width + x]);
            if (value >= 0)
                continue;
            BoardData[{x, r}] = value;
            m_boardType = value;
            // The value without its sign is the picture's index, so -2 shows picture 2.
            SetCurrentPicture(boardSps[-value]);
            // Board rows and pictures count in opposite directions: on a board 9 high, row 0 has
            // its picture at y 8.
            boardObjArr[{x, height - 1 - r}] = MakePreview(boardLayer, {x, height - 1 - r});
        }
    }
    // Comes after the loop that fills the ground, so that the view gets the finished list.
    mapGround->setData(width, height, GroundDataList);

    // Opening places everything in the file, whatever the delete switch says.
    const bool wasDeleting = m_isDelete;
    m_isDelete = false;
    PlaceAll(map);
    m_isDelete = wasDeleting;
    // Placing left the tool's fields and picture as the last entry set them, so a fresh selection
    // is made.
    SelectBoard(0);
}

// Places objects with the same methods as the editor's tools, by setting the tool fields and
// picture for each entry before the call. The fields are therefore changed afterwards, and `Show`
// deals with that.
void EditorScene::PlaceAll(const MapData& map) {
    const auto place = [this](ObjectType tool, const std::vector<ObjElement>& entries,
                              void (EditorScene::*placing)(Cell), Layer EditorScene::*layer) {
        for (const ObjElement& entry : entries) {
            m_kind = entry.kind;
            m_level = entry.level;
            // The type goes into the field of every tool that has one, so a single lambda serves
            // all the layers.
            m_boxType = entry.type;
            m_obstacleType = entry.type;
            m_floorType = entry.type;
            m_tpType = entry.type;
            if (tool == ObjectType::TP)
                SetCurrentPicture(tpSps[entry.type]);
            else
                SetCurrentPicture(*PalettePictureOf(tool, entry));
            (this->*placing)(entry.At());
            // Each object keeps the numbers of its entry, whatever its tool would make of them.
            if (std::optional<DataObject>& placed = (this->*layer)[entry.At()];
                placed && tool != ObjectType::TP) {
                // Teleports are left out of this step, because writing back the file's level would
                // undo their new numbers.
                placed->kind = entry.kind;
                placed->type = entry.type;
                placed->level = entry.level;
            }
        }
    };
    place(ObjectType::BOX, map.objBoxes, &EditorScene::PlaceBox, &EditorScene::boxObjArr);
    place(ObjectType::FLOOR, map.objFloor, &EditorScene::PlaceFloor, &EditorScene::floorObjArr);
    place(ObjectType::OBSTACLE, map.objObstacles, &EditorScene::PlaceObstacle, &EditorScene::obstacleObjArr);
    place(ObjectType::PaoPao, map.objPaoPao, &EditorScene::PlacePaoPao, &EditorScene::paoObjArr);
    place(ObjectType::CAGE, map.objCage, &EditorScene::PlaceCage, &EditorScene::cageObjArr);
    place(ObjectType::GRASS, map.objGrass, &EditorScene::PlaceGrass, &EditorScene::grassObjArr);
    place(ObjectType::RUBBER, map.objRubber, &EditorScene::PlaceRubber, &EditorScene::rubberObjArr);
    place(ObjectType::ICE, map.objIce, &EditorScene::PlaceIce, &EditorScene::iceObjArr);

    // Teleports are numbered again as they are placed, each end from 1, so pairs stay pairs.
    std::vector<ObjElement> teleports = map.objTp;
    // Sorting works on a copy, as the map is constant. Pairs with levels 2 and 5 are placed in
    // that order and become 1 and 2; entries of equal level keep their order in the file.
    std::ranges::stable_sort(teleports, {}, &ObjElement::level);
    place(ObjectType::TP, teleports, &EditorScene::PlaceTp, &EditorScene::tpObjArr);
}

// ---- Test play ----

void EditorScene::OnTestLevel() {
    // The level is chosen by its number alone, and nothing here saves the board being edited.
    const std::string& text = inputLevel->GetText();
    if (text.empty()) {
        ShowMessage(kEnterLevel.text, kEnterLevel.key);
        return;
    }
    const std::optional<int> level = ReadLevelNumber(text);
    if (!level) {
        ShowMessage(kLevelNotNumber.text, kLevelNotNumber.key, text);
        return;
    }
    // A level number is stored only when the game has that level to play.
    if (const Result<> playable = CheckPlayable(*level); !playable) {
        ShowMessage(kCannotPlay.text, kCannotPlay.key, playable.Reason());
        return;
    }
    Single().winStreakOpen = true;
    Single().winCount = dropStreak->Value();
    Globals().curLevel = *level;
    // Test play overwrites the level kept in the wallet and asks for a save, so the number
    // outlasts the test. All values are set before the scene is loaded.
    Wallet().gameLevel = *level;
    RequestSave();
    LoadScene("game");
}

}  // namespace hearthside

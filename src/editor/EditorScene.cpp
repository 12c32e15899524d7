#include "editor/EditorScene.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "engine/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/scene/Schema.h"
#include "framework/level/CornerCodes.h"
#include "framework/ui/Utils.h"
#include "match3/views/MapGround.h"

namespace hearthside {
namespace {

const Registration<EditorScene> kRegistration("EditorScene");

struct LiveEditor : BaseSingleton<LiveEditor> {
    Ref<EditorScene> editer;
};

constexpr float kCellSize = 80;
/// The room between the tool panel and the file panel, in canvas units.
constexpr float kBoardRoom = 660;
constexpr int kSmallestSide = 5;
constexpr Vec2 kBigObstacleOffset{40, -40};
constexpr float kBigObstacleScale = 2;
constexpr float kFloorScale = 1.1F;
constexpr float kGrassScale = 1.12F;
constexpr float kTeleportOffset = 20;
const char* const kPictureFolder = "m3game/box/";
const char* const kObjectPalette = "M3Editer/obj_cofig.json";
const char* const kTargetPalette = "M3Editer/target_cofig.json";

/// One type of a palette entry's kind: its name, the names of its levels and their pictures.
struct PaletteType {
    std::string name;
    std::vector<std::string> levels;
    std::vector<std::string> pictures;
};

std::vector<std::string> Texts(const nlohmann::ordered_json& list) {
    std::vector<std::string> texts;
    if (!list.is_array())
        return texts;
    for (const nlohmann::ordered_json& item : list) {
        if (item.is_string())
            texts.push_back(item.get<std::string>());
    }
    return texts;
}

std::vector<std::string> KindNames(const nlohmann::ordered_json& entry) {
    std::vector<std::string> names;
    if (entry.is_object()) {
        for (const auto& member : entry.items())
            names.push_back(member.key());
    }
    return names;
}

std::vector<PaletteType> TypesOf(const nlohmann::ordered_json& entry, int kind) {
    std::vector<PaletteType> types;
    if (!entry.is_object() || kind < 0 || kind >= static_cast<int>(entry.size()))
        return types;
    const nlohmann::ordered_json& list = std::next(entry.begin(), kind).value();
    if (!list.is_array())
        return types;
    for (const nlohmann::ordered_json& item : list) {
        PaletteType type;
        if (item.is_object() && !item.empty()) {
            const auto first = item.begin();
            type.name = first.key();
            type.levels = Texts(first.value());
            if (item.size() > 1)
                type.pictures = Texts(std::next(first).value());
        }
        types.push_back(std::move(type));
    }
    return types;
}

std::vector<std::string> Names(const std::vector<PaletteType>& types) {
    std::vector<std::string> names;
    for (const PaletteType& type : types)
        names.push_back(type.name);
    return names;
}

/// The picture at that position, or the last one when there are fewer.
std::string PictureAt(const PaletteType& type, int index) {
    if (type.pictures.empty())
        return {};
    return type
        .pictures[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(type.pictures.size()) - 1))];
}

/// A palette file of the application data folder, or else the one that ships with the game.
std::optional<std::string> ReadPalette(const char* name) {
    for (const std::filesystem::path& folder : {App().Config().appDataFolder, App().Config().contentFolder}) {
        std::ifstream file(folder / name, std::ios::binary);
        if (!file)
            continue;
        std::ostringstream text;
        text << file.rdbuf();
        std::string bytes = text.str();
        if (bytes.starts_with("\xEF\xBB\xBF"))
            bytes.erase(0, 3);
        return bytes;
    }
    LogError("editor: there is no palette {}", name);
    return std::nullopt;
}

nlohmann::ordered_json ParsePalette(const char* name) {
    const std::optional<std::string> text = ReadPalette(name);
    if (!text)
        return {};
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (!json.is_array()) {
        LogError("editor: the palette {} is not a list", name);
        return {};
    }
    return json;
}

/// What a tool without a palette does.
std::string ToolHint(ObjectType tool, int boardType, int tpType) {
    switch (tool) {
    case ObjectType::BORAD:
        switch (boardType) {
        case 0: return "Makes a hole a playable cell again.";
        case -1: return "Falling pieces pass through this hole.";
        case -2: return "The cell below this hole makes new pieces.";
        default: return "This hole stops the supply, as a blocker does.";
        }
    case ObjectType::TP:
        switch (tpType) {
        case 0: return "Pieces go in here and come out at the exit of the same number.";
        case 1: return "Pieces come out here from the entrance of the same number.";
        default: return "Ducks leave the board here.";
        }
    default: return {};
    }
}

std::string ToolName(ObjectType tool, int boardType, int tpType) {
    switch (tool) {
    case ObjectType::BORAD:
        switch (boardType) {
        case 0: return "Cell";
        case -1: return "Pass-through hole";
        case -2: return "Spawning hole";
        case -3: return "Blocking hole";
        default: return fmt::format("Board value {}", boardType);
        }
    case ObjectType::TP:
        switch (tpType) {
        case 0: return "Teleport entrance";
        case 1: return "Teleport exit";
        default: return "Duck exit";
        }
    case ObjectType::BOX: return "Piece";
    case ObjectType::OBSTACLE: return "Obstacle";
    case ObjectType::FLOOR: return "Floor";
    case ObjectType::CAGE: return "Cage";
    case ObjectType::PaoPao: return "Bubble cover";
    case ObjectType::GRASS: return "Grass";
    case ObjectType::RUBBER: return "Rubber";
    case ObjectType::ICE: return "Ice";
    case ObjectType::SETUP: return "Setup";
    }
    return {};
}

}  // namespace

void EditorScene::Describe(Schema& schema) {
    schema.Field("geziObj", &EditorScene::geziObj);
    schema.Field("teleportObj", &EditorScene::teleportObj);
    schema.Field("gameRoot", &EditorScene::gameRoot);
    schema.Field("mapGround", &EditorScene::mapGround);
    schema.Field("boardLayer", &EditorScene::boardLayer);
    schema.Field("boxLayer", &EditorScene::boxLayer);
    schema.Field("obstacleLayer", &EditorScene::obstacleLayer);
    schema.Field("floorLayer", &EditorScene::floorLayer);
    schema.Field("cageLayer", &EditorScene::cageLayer);
    schema.Field("paoLayer", &EditorScene::paoLayer);
    schema.Field("grassLayer", &EditorScene::grassLayer);
    schema.Field("tpLayer", &EditorScene::tpLayer);
    schema.Field("dropMapCol", &EditorScene::dropMapCol);
    schema.Field("dropMapRow", &EditorScene::dropMapRow);
    schema.Field("dropKind", &EditorScene::dropKind);
    schema.Field("dropType", &EditorScene::dropType);
    schema.Field("dropLevel", &EditorScene::dropLevel);
    schema.Field("m_curImage", &EditorScene::m_curImage);
    schema.Field("boardSps", &EditorScene::boardSps);
    schema.Field("tpSps", &EditorScene::tpSps);
    schema.OptionalField("setupSps", &EditorScene::setupSps);
    schema.Field("deleteBtn", &EditorScene::deleteBtn);
    schema.Field("deleteSp", &EditorScene::deleteSp);
    schema.Field("deleteSp2", &EditorScene::deleteSp2);
    schema.Field("boardRoot", &EditorScene::boardRoot);
    schema.Field("toolPanel", &EditorScene::toolPanel);
    schema.Field("m_toolName", &EditorScene::m_toolName);
    schema.Field("m_deleteText", &EditorScene::m_deleteText);
    schema.OptionalField("m_boardHint", &EditorScene::m_boardHint);
    schema.Field("m_palette", &EditorScene::m_palette);
    schema.Field("m_toolHint", &EditorScene::m_toolHint);
    schema.Field("filePanel", &EditorScene::filePanel);
    schema.OptionalField("dropDiff", &EditorScene::dropDiff);
    schema.OptionalField("dropStreak", &EditorScene::dropStreak);
    schema.OptionalField("targetDrop_1", &EditorScene::targetDrop_1);
    schema.OptionalField("targetDrop_2", &EditorScene::targetDrop_2);
    schema.OptionalField("inputLevel", &EditorScene::inputLevel);
    schema.OptionalField("moveInput", &EditorScene::moveInput);
    schema.OptionalField("targetInput_1", &EditorScene::targetInput_1);
    schema.OptionalField("targetInput_2", &EditorScene::targetInput_2);
    schema.OptionalField("creatorInputs", &EditorScene::creatorInputs);
    schema.Field("messageBox", &EditorScene::messageBox);

    schema.Handler("JihuoGround", &EditorScene::JihuoGround);
    schema.Handler("SeletBorad", &EditorScene::SeletBorad);
    schema.Handler("SeletObjType", &EditorScene::SeletObjType);
    schema.Handler("TpClick", &EditorScene::TpClick);
    schema.Handler("SetupClick", &EditorScene::SetupClick);
    schema.Handler("OnDropKind", &EditorScene::OnDropKind);
    schema.Handler("OnDropType", &EditorScene::OnDropType);
    schema.Handler("OnDropLevel", &EditorScene::OnDropLevel);
    schema.Handler("OnDeleteClick", &EditorScene::OnDeleteClick);
    schema.Handler("OnDropDifficulty", &EditorScene::OnDropDifficulty);
    schema.Handler("OnBackClick", &EditorScene::OnBackClick);
    DescribeFiles(schema);
}

Ref<EditorScene> EditorScene::Live() {
    return LiveEditor::Instance().editer;
}

void EditorScene::OnCreate() {
    LiveEditor::Instance().editer = this;
}

void EditorScene::OnDestroy() {
    if (LiveEditor::Instance().editer.Get() == this)
        LiveEditor::Instance().editer = nullptr;
}

void EditorScene::OnStart() {
    // A wide screen is lower than the 720 units that the panels are laid out for.
    Utils::FitWide({toolPanel, filePanel});
    Read();
    InitTargetDrop();
    SeletBorad(0);
    ShowDeleteSwitch();
}

void EditorScene::Read() {
    m_objectList.clear();
    for (const nlohmann::ordered_json& entry : ParsePalette(kObjectPalette))
        m_objectList.push_back(entry);
    const nlohmann::ordered_json targets = ParsePalette(kTargetPalette);
    m_targetTypes2 = targets.empty() ? std::vector<std::string>{} : Texts(targets.front());
}

void EditorScene::InitTargetDrop() {
    for (const Ref<Dropdown>& drop : {targetDrop_1, targetDrop_2}) {
        if (drop)
            drop->SetOptions(m_targetTypes2);
    }
}

// ---- Board ----

void EditorScene::JihuoGround() {
    height = dropMapCol->Value() + kSmallestSide;
    width = dropMapRow->Value() + kSmallestSide;
    Log("row : {}", width);
    Log("col : {}", height);
    NewGrids();
    ResetGroundData();
    mapGround->setData(width, height, GroundDataList);
    InitUi();
}

void EditorScene::NewGrids() {
    BoradData.Fill(0);
    for (Layer* layer : Layers())
        layer->Fill(std::nullopt);
    boardObjArr.Fill(nullptr);
    GroundDataList.assign(static_cast<std::size_t>(width + 1),
                          std::vector<int>(static_cast<std::size_t>(height + 1)));
}

std::array<EditorScene::Layer*, 10> EditorScene::Layers() {
    return {&boxObjArr,   &obstacleObjArr, &floorObjArr, &cageObjArr, &paoObjArr,
            &grassObjArr, &rubberObjArr,   &iceObjArr,   &tpObjArr,   &setupObjArr};
}

void EditorScene::InitUi() {
    gameRoot->DestroyChildren();
    for (const Ref<Node>& layer :
         {boardLayer, boxLayer, obstacleLayer, floorLayer, cageLayer, paoLayer, grassLayer, tpLayer})
        layer->DestroyChildren();
    for (Layer* layer : Layers()) {
        for (int x = 0; x < Grid<int>::kSide; ++x) {
            for (int y = 0; y < Grid<int>::kSide; ++y) {
                if (std::optional<DataObject>& object = (*layer)[{x, y}])
                    object->preview = nullptr;
            }
        }
    }
    boardObjArr.Fill(nullptr);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            const Ref<Node> button = Instantiate(geziObj, gameRoot);
            if (!button)
                continue;
            button->name = fmt::format("gezi{}_{}", x, y);
            button->SetLocalPosition(GetPoint(x, y));
            if (const Ref<Chess> chess = button->Get<Chess>()) {
                chess->x = x;
                chess->y = y;
            }
        }
    }
    m_tpDownIndex = 0;
    m_tpUpIndex = 0;
    if (m_boardHint)
        m_boardHint->SetActive(false);
    FitBoard();
}

void EditorScene::FitBoard() {
    const float side = kCellSize * static_cast<float>(std::max(width, height) + 1);
    boardRoot->SetScale(std::min(1.0F, kBoardRoom / side) * Utils::WideFactor());
}

Vec2 EditorScene::GetPoint(int x, int y) const {
    return {(static_cast<float>(x) - static_cast<float>(width) / 2) * kCellSize + kCellSize / 2,
            (static_cast<float>(y) - static_cast<float>(height) / 2) * kCellSize + kCellSize / 2};
}

void EditorScene::ResetGroundData() {
    GroundDataList.assign(static_cast<std::size_t>(width + 1),
                          std::vector<int>(static_cast<std::size_t>(height + 1)));
    for (int j = 0; j <= width; ++j) {
        for (int i = 0; i <= height; ++i)
            GroundDataList[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)] =
                FrameCode(j, i, width, height);
    }
}

void EditorScene::changeData(int j, int i, int index) {
    int& code = GroundDataList.at(static_cast<std::size_t>(j)).at(static_cast<std::size_t>(i));
    code = AfterCut(code, static_cast<CornerPosition>(index));
}

void EditorScene::JihuoBorad() {
    ResetGroundData();
    for (int r = 0; r < height; ++r) {
        for (int x = 0; x < width; ++x) {
            if (BoradData[{x, r}] >= 0)
                continue;
            changeData(x, r, 1);
            changeData(x + 1, r, 2);
            changeData(x, r + 1, 3);
            changeData(x + 1, r + 1, 4);
        }
    }
    mapGround->setData(width, height, GroundDataList);
}

// ---- Tools and palettes ----

void EditorScene::ClearPalette() {
    for (const Ref<Dropdown>& drop : {dropKind, dropType, dropLevel})
        drop->SetOptions({});
}

void EditorScene::SeletBorad(int value) {
    ClearPalette();
    m_objectType = ObjectType::BORAD;
    m_boardType = value;
    const std::size_t index = static_cast<std::size_t>(std::abs(value));
    if (index < boardSps.size())
        SetCurrentPicture(boardSps[index]);
    ShowToolName();
}

void EditorScene::SeletObjType(int t) {
    if (t == static_cast<int>(ObjectType::BOX)) {
        m_level = 0;
        m_boxType = 1;
    } else if (t == static_cast<int>(ObjectType::OBSTACLE)) {
        m_obstacleType = 1;
    } else if (t == static_cast<int>(ObjectType::FLOOR)) {
        m_floorType = 1;
    }
    if (t >= static_cast<int>(ObjectType::OBSTACLE) && t <= static_cast<int>(ObjectType::ICE))
        m_level = 1;
    m_objectType = static_cast<ObjectType>(t);
    setDropdown(t);
    ShowToolName();
}

void EditorScene::TpClick(int type) {
    ClearPalette();
    m_objectType = ObjectType::TP;
    if (type >= 0 && type < static_cast<int>(tpSps.size()))
        SetCurrentPicture(tpSps[static_cast<std::size_t>(type)]);
    m_tpType = type;
    ShowToolName();
}

void EditorScene::SetupClick(int kind) {
    ClearPalette();
    m_objectType = ObjectType::SETUP;
    if (kind >= 0 && kind < static_cast<int>(setupSps.size()))
        SetCurrentPicture(setupSps[static_cast<std::size_t>(kind)]);
    m_kind = kind;
    ShowToolName();
}

const nlohmann::ordered_json& EditorScene::PaletteEntry(ObjectType tool) const {
    static const nlohmann::ordered_json kNone;
    const int index = static_cast<int>(tool) - 1;
    if (index < 0 || index >= static_cast<int>(m_objectList.size()))
        return kNone;
    return m_objectList[static_cast<std::size_t>(index)];
}

void EditorScene::setDropdown(int t) {
    ClearPalette();
    if (t < 1)
        return;
    const nlohmann::ordered_json& entry = PaletteEntry(static_cast<ObjectType>(t));
    dropKind->SetOptions(KindNames(entry));
    const std::vector<PaletteType> types = TypesOf(entry, 0);
    dropType->SetOptions(Names(types));
    dropLevel->SetOptions(types.empty() ? std::vector<std::string>{} : types.front().levels);
    m_kind = 0;
    if (!types.empty())
        SetCurrentPicture(PictureAt(types.front(), 0));
}

bool EditorScene::HasPalette() const {
    return m_objectType != ObjectType::BORAD && m_objectType != ObjectType::TP &&
           m_objectType != ObjectType::SETUP;
}

void EditorScene::OnDropKind() {
    m_kind = dropKind->Value();
    if (!HasPalette())
        return;
    const std::vector<PaletteType> types = TypesOf(PaletteEntry(m_objectType), m_kind);
    dropType->SetOptions(Names(types));
    dropLevel->SetOptions(types.empty() ? std::vector<std::string>{} : types.front().levels);
    if (!types.empty())
        SetCurrentPicture(PictureAt(types.front(), 0));
}

std::optional<PaletteTypeView> EditorScene::ChosenType() const {
    const std::vector<PaletteType> types = TypesOf(PaletteEntry(m_objectType), dropKind->Value());
    const int index = dropType->Value();
    if (index < 0 || index >= static_cast<int>(types.size()))
        return std::nullopt;
    const PaletteType& type = types[static_cast<std::size_t>(index)];
    return PaletteTypeView{type.levels, type.pictures};
}

void EditorScene::OnDropType() {
    if (!HasPalette())
        return;
    if (const std::optional<PaletteTypeView> type = ChosenType()) {
        dropLevel->SetOptions(type->levels);
        if (!type->pictures.empty())
            SetCurrentPicture(type->pictures.front());
    }
}

void EditorScene::OnDropLevel() {
    if (!HasPalette())
        return;
    if (const std::optional<PaletteTypeView> type = ChosenType())
        SetCurrentPicture(
            PictureAt({.levels = type->levels, .pictures = type->pictures}, dropLevel->Value()));
}

void EditorScene::OnDeleteClick() {
    m_isDelete = !m_isDelete;
    ShowDeleteSwitch();
}

void EditorScene::ShowDeleteSwitch() {
    deleteBtn->sprite = m_isDelete ? deleteSp2 : deleteSp;
    m_deleteText->SetText(m_isDelete ? "Delete: on" : "Delete: off");
    m_deleteText->outline = *Colour::Parse(m_isDelete ? "#8f2318" : "#0d686a");
    ShowToolName();
}

void EditorScene::ShowToolName() {
    std::string name = ToolName(m_objectType, m_boardType, m_tpType);
    if (m_isDelete && m_objectType != ObjectType::BORAD && m_objectType != ObjectType::SETUP)
        name += " (deleting)";
    m_toolName->SetText(std::move(name));
    m_palette->SetActive(HasPalette());
    m_toolHint->SetText(ToolHint(m_objectType, m_boardType, m_tpType));
    SetActive(m_toolHint, !HasPalette());
}

void EditorScene::OnDropDifficulty() {
    if (!dropDiff)
        return;
    Log("difficulty {}", dropDiff->Value());
    difficulty = dropDiff->Value();
}

void EditorScene::OnBackClick() {
    LoadScene("Start");
}

void EditorScene::SetCurrentPicture(Sprite sprite) {
    m_curImage->sprite = std::move(sprite);
}

void EditorScene::SetCurrentPicture(const std::string& name) {
    if (!name.empty())
        m_curImage->SetSprite(kPictureFolder + name);
}

// ---- Cells ----

void EditorScene::OnClick(int x, int y) {
    if (!HasBoard()) {
        Log("editor: activate a board first");
        return;
    }
    const Cell cell{x, y};
    if (x < 0 || x >= width || y < 0 || y >= height)
        return;
    m_kind = dropKind->Value();
    m_level = dropLevel->Value() + 1;
    switch (m_objectType) {
    case ObjectType::BORAD: {
        BoradData[{x, height - 1 - y}] = m_boardType;
        if (const Ref<Node> marker = boardObjArr[cell])
            marker->Destroy();
        boardObjArr[cell] = nullptr;
        if (m_boardType < 0)
            boardObjArr[cell] = MakePreview(boardLayer, cell);
        JihuoBorad();
        break;
    }
    case ObjectType::BOX:
        m_boxType = dropType->Value() + 1;
        if (m_kind == 0 && m_boxType <= static_cast<int>(PieceType::Colour6))
            m_level = dropLevel->Value();
        PlaceBox(cell);
        break;
    case ObjectType::OBSTACLE:
        m_obstacleType = dropType->Value() + 1;
        PlaceObstacle(cell);
        break;
    case ObjectType::FLOOR:
        m_floorType = dropType->Value() + 1;
        PlaceFloor(cell);
        break;
    case ObjectType::CAGE: PlaceCage(cell); break;
    case ObjectType::PaoPao: PlacePaoPao(cell); break;
    case ObjectType::GRASS: PlaceGrass(cell); break;
    case ObjectType::RUBBER: PlaceRubber(cell); break;
    case ObjectType::ICE: PlaceIce(cell); break;
    case ObjectType::TP: PlaceTp(cell); break;
    case ObjectType::SETUP: break;
    }
}

Ref<Node> EditorScene::MakePreview(const Ref<Node>& layer, Cell cell, Vec2 offset, float scale) {
    Node& node = layer->AddChild(fmt::format("preview{}_{}", cell.x, cell.y));
    Image& image = node.Add<Image>();
    image.sprite = m_curImage->sprite;
    image.fit = true;
    node.SetSize(Vec2{kCellSize});
    node.SetLocalPosition(GetPoint(cell.x, cell.y) + offset);
    node.SetScale(scale);
    return node;
}

void EditorScene::Remove(Layer& layer, Cell cell) {
    if (std::optional<DataObject>& object = layer[cell]) {
        if (object->preview)
            object->preview->Destroy();
        object.reset();
    }
}

void EditorScene::Put(Layer& layer, Cell cell, DataObject object, Ref<Node> preview) {
    object.x = cell.x;
    object.y = cell.y;
    object.preview = std::move(preview);
    layer[cell] = std::move(object);
}

void EditorScene::PlaceBox(Cell cell) {
    Remove(boxObjArr, cell);
    if (m_isDelete)
        return;
    Remove(obstacleObjArr, cell);
    Put(boxObjArr, cell, {.kind = m_kind, .type = m_boxType, .level = m_level}, MakePreview(boxLayer, cell));
}

void EditorScene::PlaceObstacle(Cell cell) {
    if (m_isDelete) {
        Remove(obstacleObjArr, cell);
        return;
    }
    Remove(boxObjArr, cell);
    Remove(obstacleObjArr, cell);
    const bool isBig = m_kind == static_cast<int>(ObstacleKind::Big);
    Put(obstacleObjArr, cell, {.kind = m_kind, .type = m_obstacleType, .level = m_level},
        isBig ? MakePreview(obstacleLayer, cell, kBigObstacleOffset, kBigObstacleScale)
              : MakePreview(obstacleLayer, cell));
}

void EditorScene::PlaceFloor(Cell cell) {
    Remove(floorObjArr, cell);
    if (!m_isDelete)
        Put(floorObjArr, cell, {.type = m_floorType, .level = m_level},
            MakePreview(floorLayer, cell, Vec2{0}, kFloorScale));
}

void EditorScene::PlaceCage(Cell cell) {
    Remove(cageObjArr, cell);
    if (m_isDelete)
        return;
    Remove(paoObjArr, cell);
    Put(cageObjArr, cell, {.type = 1, .level = m_level}, MakePreview(cageLayer, cell));
}

void EditorScene::PlacePaoPao(Cell cell) {
    Remove(paoObjArr, cell);
    if (m_isDelete)
        return;
    Remove(cageObjArr, cell);
    Put(paoObjArr, cell, {.type = 1, .level = m_level}, MakePreview(paoLayer, cell));
}

void EditorScene::PlaceGrass(Cell cell) {
    if (m_isDelete) {
        Remove(grassObjArr, cell);
        return;
    }
    if (!grassObjArr[cell])
        Put(grassObjArr, cell, {.kind = m_kind, .type = 1, .level = m_level},
            MakePreview(grassLayer, cell, Vec2{0}, kGrassScale));
}

void EditorScene::PlaceRubber(Cell cell) {
    Remove(rubberObjArr, cell);
    // The kind tells rubber from a bubble cover on the piece, so it is kept with the rest.
    if (!m_isDelete)
        Put(rubberObjArr, cell, {.kind = m_kind, .type = 1, .level = m_level}, MakePreview(paoLayer, cell));
}

void EditorScene::PlaceIce(Cell cell) {
    Remove(iceObjArr, cell);
    if (!m_isDelete)
        Put(iceObjArr, cell, {.kind = m_kind, .type = 1, .level = m_level}, MakePreview(paoLayer, cell));
}

void EditorScene::PlaceTp(Cell cell) {
    if (m_isDelete) {
        if (const std::optional<DataObject>& object = tpObjArr[cell]) {
            if (object->type == static_cast<int>(TeleportType::Entrance))
                --m_tpDownIndex;
            else if (object->type == static_cast<int>(TeleportType::Exit))
                --m_tpUpIndex;
        }
        Remove(tpObjArr, cell);
        return;
    }
    if (tpObjArr[cell])
        return;
    int number = 0;
    if (m_tpType == static_cast<int>(TeleportType::Entrance))
        number = ++m_tpDownIndex;
    else if (m_tpType == static_cast<int>(TeleportType::Exit))
        number = ++m_tpUpIndex;
    const float lift = m_tpType == static_cast<int>(TeleportType::Exit) ? kTeleportOffset : -kTeleportOffset;
    Put(tpObjArr, cell, {.type = m_tpType, .level = number}, MakeTeleport(cell, lift, number));
}

Ref<Node> EditorScene::MakeTeleport(Cell cell, float lift, int number) {
    const Ref<Node> preview = Instantiate(teleportObj, tpLayer);
    if (!preview)
        return nullptr;
    if (const Ref<Image> image = preview->Get<Image>())
        image->sprite = m_curImage->sprite;
    preview->SetLocalPosition(GetPoint(cell.x, cell.y) + Vec2{0, lift});
    if (const Ref<Text> text = preview->Get<Text>("Text"))
        text->SetText(number > 0 ? std::to_string(number) : "");
    return preview;
}

}  // namespace hearthside

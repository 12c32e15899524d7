/*
 * Builds the level editor's board and puts the tool in hand on the clicked cell. ActivateGround
 * takes the size from two dropdowns, empties the per-cell tables and has InitUi lay out a button
 * for each cell. OnClick then reads the palette dropdowns and calls the tool's Place method, which
 * changes a layer table through Remove and Put so that an object and its preview stay together.
 * Painting a board value instead changes BoardData and redraws the ground. BoardData stores its
 * rows in the opposite order to the layer tables, so row numbers must be flipped between them.
 */
#include "editor/EditorScene.h"

#include <algorithm>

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

// Holds the editor that Live returns; OnCreate enters it and OnDestroy takes it out.
struct LiveEditor : BaseSingleton<LiveEditor> {
    Ref<EditorScene> editer;
};

// The spacing of cells and the side of a preview, in the board's own units before FitBoard scales
// it.
constexpr float kCellSize = 80;
/// The room between the tool panel and the file panel, in canvas units.
constexpr float kBoardRoom = 660;
constexpr int kSmallestSide = 5;
// Half a cell on each axis. Together with the doubled scale, it makes the picture cover the
// clicked cell and its neighbours towards higher x and lower y.
constexpr Vec2 kBigObstacleOffset{40, -40};
constexpr float kBigObstacleScale = 2;
constexpr float kFloorScale = 1.1F;
constexpr float kGrassScale = 1.12F;
constexpr float kTeleportOffset = 20;

}  // namespace

// Ties names to members and handlers. Members registered as optional may be missing from a scene,
// so code that uses them has to check first, as InitUi does with m_boardHint.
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

    // The handler strings are separate from the method names: "JihuoGround" runs ActivateGround
    // and "SeletBorad" runs SelectBoard. Renaming a method does not change the string.
    schema.Handler("JihuoGround", &EditorScene::ActivateGround);
    schema.Handler("SeletBorad", &EditorScene::SelectBoard);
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
    // Another editor may have registered itself before this one is destroyed, and clearing without
    // the check would drop that newer entry.
    if (LiveEditor::Instance().editer.Get() == this)
        LiveEditor::Instance().editer = nullptr;
}

void EditorScene::OnStart() {
    // A wide screen is lower than the 720 units that the panels are laid out for.
    Utils::FitWide({toolPanel, filePanel});
    // Read has to come before InitTargetDrop, which hands out the names it loads. SelectBoard then
    // gives the editor a tool before the delete switch and its labels are shown.
    Read();
    InitTargetDrop();
    SelectBoard(0);
    ShowDeleteSwitch();
}

// ---- Board ----

void EditorScene::ActivateGround() {
    // Dropdown positions start at 0, so position 4 means a side of 9. The column dropdown sets the
    // height and the row dropdown the width.
    height = dropMapCol->Value() + kSmallestSide;
    width = dropMapRow->Value() + kSmallestSide;
    Log("row : {}", width);
    Log("col : {}", height);
    // The size must be set before this call. The tables are emptied before InitUi, which would
    // otherwise keep the old board's objects in them.
    NewGrids();
    ResetGroundData();
    mapGround->setData(width, height, GroundDataList);
    InitUi();
}

void EditorScene::NewGrids() {
    BoardData.Fill(0);
    for (Layer* layer : Layers())
        layer->Fill(std::nullopt);
    boardObjArr.Fill(nullptr);
    // The ground is described by cell corners, one more than the cells on each side: a 9 by 9
    // board has 10 by 10 corners.
    GroundDataList.assign(static_cast<std::size_t>(width + 1),
                          std::vector<int>(static_cast<std::size_t>(height + 1)));
}

// The tables that hold DataObject values, gathered so that NewGrids and InitUi can treat them
// alike. A new layer has to be added here to be cleared with the others. boardObjArr is handled
// separately because it holds nodes.
std::array<EditorScene::Layer*, 10> EditorScene::Layers() {
    return {&boxObjArr,   &obstacleObjArr, &floorObjArr, &cageObjArr, &paoObjArr,
            &grassObjArr, &rubberObjArr,   &iceObjArr,   &tpObjArr,   &setupObjArr};
}

// Rebuilds the visible board but leaves the objects' data in the tables. The previews are
// destroyed with their layers, so references to them are dropped as well, over the full grid and
// not just the current width and height.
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
            // The button keeps its cell's coordinates in the same row order as GetPoint and the
            // layer tables.
            if (const Ref<Chess> chess = button->Get<Chess>()) {
                chess->x = x;
                chess->y = y;
            }
        }
    }
    // Numbering starts over, so the next entrance and the next exit placed both get number 1.
    m_tpDownIndex = 0;
    m_tpUpIndex = 0;
    if (m_boardHint)
        m_boardHint->SetActive(false);
    FitBoard();
}

void EditorScene::FitBoard() {
    // The extra cell leaves half a cell of margin on either side. A 9 by 9 board needs 800 units
    // and shrinks to 660 / 800 = 0.825; a 5 by 5 board needs 480 and stays at 1, before the
    // wide-screen factor.
    const float side = kCellSize * static_cast<float>(std::max(width, height) + 1);
    boardRoot->SetScale(std::min(1.0F, kBoardRoom / side) * Utils::WideFactor());
}

// Gives the cell's centre with the board centred on the origin. For a width of 9, x = 0 gives
// -320, x = 4 gives 0 and x = 8 gives 320. Halving as a float matters: integer division would
// shift odd boards by half a cell.
Vec2 EditorScene::GetPoint(int x, int y) const {
    return {(static_cast<float>(x) - static_cast<float>(width) / 2) * kCellSize + kCellSize / 2,
            (static_cast<float>(y) - static_cast<float>(height) / 2) * kCellSize + kCellSize / 2};
}

void EditorScene::ResetGroundData() {
    GroundDataList.assign(static_cast<std::size_t>(width + 1),
                          std::vector<int>(static_cast<std::size_t>(height + 1)));
    // Both loops include the upper bound because they visit corners, not cells.
    for (int j = 0; j <= width; ++j) {
        for (int i = 0; i <= height; ++i)
            GroundDataList[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)] =
                FrameCode(j, i, width, height);
    }
}

// Updates one corner for a hole that touches it. The new code is worked out from the present one,
// so cuts from neighbouring holes add up. The at() calls throw if the corner lies outside the
// table.
void EditorScene::changeData(int j, int i, int index) {
    int& code = GroundDataList.at(static_cast<std::size_t>(j)).at(static_cast<std::size_t>(i));
    code = AfterCut(code, static_cast<CornerPosition>(index));
}

void EditorScene::RedrawTiles() {
    // Starting again from the plain frame restores the corners of cells that have become playable,
    // since the loop below only adds cuts.
    ResetGroundData();
    for (int r = 0; r < height; ++r) {
        for (int x = 0; x < width; ++x) {
            if (BoardData[{x, r}] >= 0)
                continue;
            // A hole touches four corners: cell (2, 3) cuts (2, 3), (3, 3), (2, 4) and (3, 4). The
            // last argument says which corner it is.
            changeData(x, r, 1);
            changeData(x + 1, r, 2);
            changeData(x, r + 1, 3);
            changeData(x + 1, r + 1, 4);
        }
    }
    mapGround->setData(width, height, GroundDataList);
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
    // Dropdown positions start at 0 and levels at 1, apart from the coloured pieces handled below.
    m_level = dropLevel->Value() + 1;
    switch (m_objectType) {
    case ObjectType::BORAD: {
        // The row is flipped for BoardData: with a height of 9, a click at y = 0 writes row 8. The
        // marker below keeps the unflipped cell.
        BoardData[{x, height - 1 - y}] = m_boardType;
        if (const Ref<Node> marker = boardObjArr[cell])
            marker->Destroy();
        boardObjArr[cell] = nullptr;
        // Only negative values get a marker, so painting a hole with 0 just removes the old one.
        if (m_boardType < 0)
            boardObjArr[cell] = MakePreview(boardLayer, cell);
        RedrawTiles();
        break;
    }
    case ObjectType::BOX:
        m_boxType = dropType->Value() + 1;
        // Types up to Colour6 of the first kind count levels from 0, so the first dropdown
        // position gives level 0 instead of 1.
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

// Takes its picture from the tool image, so that image must already show the chosen object.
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

// Clears the data and the preview together, and does nothing on an empty cell. An object can lack
// a preview, for instance after MakeTeleport returned null.
void EditorScene::Remove(Layer& layer, Cell cell) {
    if (std::optional<DataObject>& object = layer[cell]) {
        if (object->preview)
            object->preview->Destroy();
        object.reset();
    }
}

// Overwrites the table entry without destroying an earlier preview, so callers first call Remove
// or check that the cell is empty.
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
    // A cell holds either a piece or an obstacle, so placing one removes the other. Delete mode
    // returns earlier and takes away the piece alone.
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
    // A big obstacle is stored in the clicked cell alone; just its picture is shifted and
    // enlarged.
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
    // A cage and a bubble cover exclude each other on a cell; PlacePaoPao does the same the other
    // way round.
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
    // Existing grass stays as it is, unlike a floor, which a new click replaces. To change its
    // kind or level, delete it first.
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

// Ice shares its parent node with bubble covers and rubber but has its own table, so removing it
// leaves those alone.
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
    // Returning before the counters go up means that a click on an occupied cell uses up no
    // number.
    if (tpObjArr[cell])
        return;
    // Entrances and exits are counted separately, so the first of each gets number 1 and the two
    // belong together. Other types keep 0, which MakeTeleport shows as no number.
    int number = 0;
    if (m_tpType == static_cast<int>(TeleportType::Entrance))
        number = ++m_tpDownIndex;
    else if (m_tpType == static_cast<int>(TeleportType::Exit))
        number = ++m_tpUpIndex;
    // Exits are shifted up the y axis and the other types down it, by the same distance from the
    // cell's centre.
    const float lift = m_tpType == static_cast<int>(TeleportType::Exit) ? kTeleportOffset : -kTeleportOffset;
    Put(tpObjArr, cell, {.type = m_tpType, .level = number}, MakeTeleport(cell, lift, number));
}

Ref<Node> EditorScene::MakeTeleport(Cell cell, float lift, int number) {
    const Ref<Node> preview = Instantiate(teleportObj, tpLayer);
    // Put accepts the null result, so the teleport's data is stored even without a marker.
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

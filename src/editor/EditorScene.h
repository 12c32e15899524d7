#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "editor/DataObject.h"
#include "editor/MessageBox.h"
#include "engine/core/Result.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Text.h"
#include "match3/model/Grid.h"

namespace hearthside {

class MapGround;

/// The levels of one palette type and their pictures.
struct PaletteTypeView {
    std::vector<std::string> levels;
    std::vector<std::string> pictures;
};

/// The level editor's controller (the scene "Editer"). The designer activates a board of a chosen size,
/// marks holes, picks a tool with its kind, type and level from the palettes, and clicks cells to place
/// or delete objects on ten layers, each shown by the game's own picture.
class EditorScene : public Component {
public:
    static void Describe(Schema& schema);

    /// The running editor, while its scene lives.
    static Ref<EditorScene> Live();

    /// One layer of placed objects, indexed by cell with y from the bottom.
    using Layer = Grid<std::optional<DataObject>>;

    int width = 9;
    int height = 9;
    /// The corner codes, indexed [j][i] with i from the top; empty until a board is activated or opened.
    std::vector<std::vector<int>> GroundDataList;
    /// The board value of each cell, indexed {x, row from the top}.
    Grid<int> BoardData;
    /// The hole markers, indexed by cell with y from the bottom.
    Grid<Ref<Node>> boardObjArr;
    Layer boxObjArr;
    Layer obstacleObjArr;
    Layer floorObjArr;
    Layer cageObjArr;
    Layer paoObjArr;
    Layer grassObjArr;
    Layer rubberObjArr;
    Layer iceObjArr;
    Layer tpObjArr;
    Layer setupObjArr;

    ObjectType m_objectType = ObjectType::BORAD;
    int m_boardType = 0;
    /// The chosen types of the box, obstacle and floor tools, from 1.
    int m_boxType = 1;
    int m_obstacleType = 1;
    int m_floorType = 1;
    int m_kind = 0;
    int m_level = 1;
    /// 0 entrance, 1 exit, 2 duck exit.
    int m_tpType = 0;
    /// The last numbers given to a teleport entrance and to a teleport exit.
    int m_tpDownIndex = 0;
    int m_tpUpIndex = 0;
    bool m_isDelete = false;
    int difficulty = 0;
    /// The object palette: an entry for each tool from `BOX` to `ICE`.
    std::vector<nlohmann::ordered_json> m_objectList;
    /// The goal names, by goal code.
    std::vector<std::string> m_targetTypes2;

    /// A board has been activated or opened.
    bool HasBoard() const { return !GroundDataList.empty(); }

    // ---- Board and tools ----

    void ActivateGround();
    void InitUi();
    void SelectBoard(int value);
    void SeletObjType(int t);
    void TpClick(int type);
    void SetupClick(int kind);
    void setDropdown(int t);
    void OnDropKind();
    void OnDropType();
    void OnDropLevel();
    void OnDeleteClick();
    void OnDropDifficulty();
    /// A click on cell (x, y), y from the bottom.
    void OnClick(int x, int y);
    /// Works the corner codes out afresh from the holes, and redraws the board's tiles.
    void RedrawTiles();
    void ResetGroundData();
    void changeData(int j, int i, int index);
    Vec2 GetPoint(int x, int y) const;
    /// Leaves for the start menu.
    void OnBackClick();

    // ---- Placing, by layer; each obeys the delete switch ----

    void PlaceBox(Cell cell);
    void PlaceObstacle(Cell cell);
    void PlaceFloor(Cell cell);
    void PlaceCage(Cell cell);
    void PlacePaoPao(Cell cell);
    void PlaceGrass(Cell cell);
    void PlaceRubber(Cell cell);
    void PlaceIce(Cell cell);
    void PlaceTp(Cell cell);

    // ---- Files and test play (EditorFiles.cpp) ----

    /// Has the handlers of the file panel's buttons.
    static void DescribeFiles(Schema& schema);
    /// Ask first, and then save, open or test the level of the level input.
    void OnSaveEvent();
    void OnOpenEvent();
    void OnTestLevel();
    /// Saves the board being edited as the level file of the level input, unless the game would refuse it.
    void OnSaveData();
    /// Opens the level file of the level input, when all of it is right.
    void OnOpenData();
    /// The level being edited; a failure has been shown.
    Result<MapData> MakeMapData();
    /// Whether the palettes can show everything in the level.
    Result<> CheckPalette(const MapData& map) const;
    /// The name of a palette picture, by tool, kind, type (from 1) and position.
    std::optional<std::string> PalettePicture(ObjectType tool, int kind, int type, int picture) const;
    std::optional<std::string> PalettePictureOf(ObjectType tool, const ObjElement& entry) const;

    // ---- Scene data ----

    std::string geziObj = "editor/gezi";
    /// A teleport's preview, with its pair number in the child "Text".
    std::string teleportObj = "editor/teleport";
    Ref<Node> gameRoot;
    Ref<MapGround> mapGround;
    Ref<Node> boardLayer;
    Ref<Node> boxLayer;
    Ref<Node> obstacleLayer;
    Ref<Node> floorLayer;
    Ref<Node> cageLayer;
    Ref<Node> paoLayer;
    Ref<Node> grassLayer;
    Ref<Node> tpLayer;
    Ref<Dropdown> dropMapCol;
    Ref<Dropdown> dropMapRow;
    Ref<Dropdown> dropKind;
    Ref<Dropdown> dropType;
    Ref<Dropdown> dropLevel;
    /// The picture of the current tool, which previews copy.
    Ref<Image> m_curImage;
    /// By minus the board value.
    std::vector<Sprite> boardSps;
    /// By teleport type.
    std::vector<Sprite> tpSps;
    std::vector<Sprite> setupSps;
    Ref<Image> deleteBtn;
    Sprite deleteSp;
    Sprite deleteSp2;
    /// The frame that holds the board's layers; it is scaled so that any board fits.
    Ref<Node> boardRoot;
    /// The side panel of the board, the holes and the tools.
    Ref<Node> toolPanel;
    /// The current tool's name, and the delete switch's.
    Ref<Text> m_toolName;
    Ref<Text> m_deleteText;
    /// The palette's lists, and what the tools without one do, shown in their place.
    Ref<Node> m_palette;
    Ref<Text> m_toolHint;
    /// Shown until a board is activated.
    Ref<Node> m_boardHint;

    /// The side panel of the file controls: level, moves, goals, colours, difficulty and test play.
    Ref<Node> filePanel;
    Ref<Dropdown> dropDiff;
    Ref<Dropdown> dropStreak;
    Ref<Dropdown> targetDrop_1;
    Ref<Dropdown> targetDrop_2;
    Ref<InputField> inputLevel;
    Ref<InputField> moveInput;
    Ref<InputField> targetInput_1;
    Ref<InputField> targetInput_2;
    std::vector<Ref<InputField>> creatorInputs;
    /// The template of the confirmation popup.
    std::string messageBox;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void Read();
    void InitTargetDrop();
    void NewGrids();
    std::array<Layer*, 10> Layers();
    void FitBoard();
    void ClearPalette();
    /// The tool takes its kind, type and level from the palette.
    bool HasPalette() const;
    const nlohmann::ordered_json& PaletteEntry(ObjectType tool) const;
    std::optional<PaletteTypeView> ChosenType() const;
    void ShowDeleteSwitch();
    void ShowToolName();
    void SetCurrentPicture(Sprite sprite);
    /// A picture of the palette, by its name in the folder of the board's pictures.
    void SetCurrentPicture(const std::string& name);
    /// A copy of the current picture on the cell, under `layer`.
    Ref<Node> MakePreview(const Ref<Node>& layer, Cell cell, Vec2 offset = Vec2{0}, float scale = 1);
    Ref<Node> MakeTeleport(Cell cell, float lift, int number);
    static void Remove(Layer& layer, Cell cell);
    static void Put(Layer& layer, Cell cell, DataObject object, Ref<Node> preview);

    Ref<MessageBox> ShowMessage(std::string_view text, std::string_view key, std::string_view detail = {},
                                MessageBox::Callback cb = {});
    /// Takes in a level that has passed `CheckPalette`.
    void Show(const MapData& map);
    void PlaceAll(const MapData& map);
};

}  // namespace hearthside

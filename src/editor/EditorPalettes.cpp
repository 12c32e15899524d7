// The editor's tools: the palettes read from their files, the tool buttons, the kind, type and level
// dropdowns that choose what a click puts on the board, and the picture and name of the tool in hand.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include <fmt/format.h>

#include "editor/EditorScene.h"
#include "engine/Application.h"
#include "engine/core/Log.h"

namespace hearthside {
namespace {

// Goes in front of a palette's picture name when SetCurrentPicture looks up a picture by name.
const char* const kPictureFolder = "m3game/box/";
const char* const kObjectPalette = "M3Editer/obj_cofig.json";
const char* const kTargetPalette = "M3Editer/target_cofig.json";

/// One type of a palette entry's kind: its name, the names of its levels and their pictures.
struct PaletteType {
    std::string name;
    std::vector<std::string> levels;
    std::vector<std::string> pictures;
};

// Anything but a list gives no texts. Items that are not strings are skipped and later ones move
// up: ["a", 3, "b"] gives "b" at position 1.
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

// Ordered JSON keeps the members in file order, so a name's position in this list is the kind
// number that TypesOf expects. The two must stay in step.
std::vector<std::string> KindNames(const nlohmann::ordered_json& entry) {
    std::vector<std::string> names;
    if (entry.is_object()) {
        for (const auto& member : entry.items())
            names.push_back(member.key());
    }
    return names;
}

// Finds the kind by its position among the entry's members. The range check has to come before
// std::next, which must not step past the last member. A null entry, as PaletteEntry returns for
// an unknown tool, gives no types.
std::vector<PaletteType> TypesOf(const nlohmann::ordered_json& entry, int kind) {
    std::vector<PaletteType> types;
    if (!entry.is_object() || kind < 0 || kind >= static_cast<int>(entry.size()))
        return types;
    const nlohmann::ordered_json& list = std::next(entry.begin(), kind).value();
    if (!list.is_array())
        return types;
    for (const nlohmann::ordered_json& item : list) {
        PaletteType type;
        // An item of another shape still adds a blank type, so positions in the result match
        // positions in the file's list.
        if (item.is_object() && !item.empty()) {
            // Members are read by position, not by key: the first one's key is the type's name and
            // its value the levels; the second one's value is the pictures and its key is ignored.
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
    // This has to come before the clamp, whose upper bound would be -1 for an empty list. With two
    // pictures, index 5 gives picture 1 and index -1 gives picture 0.
    if (type.pictures.empty())
        return {};
    return type
        .pictures[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(type.pictures.size()) - 1))];
}

/// A palette file of the application data folder, or else the one that ships with the game.
std::optional<std::string> ReadPalette(const char* name) {
    // The first file that opens ends the search, even if its text later turns out not to parse;
    // the second folder is tried only when the first has no readable file.
    for (const std::filesystem::path& folder : {App().Config().appDataFolder, App().Config().contentFolder}) {
        std::ifstream file(folder / name, std::ios::binary);
        if (!file)
            continue;
        std::ostringstream text;
        text << file.rdbuf();
        std::string bytes = text.str();
        // Drops the three-byte UTF-8 mark that some text editors write at the start, so the parser
        // gets the JSON alone.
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
    // With exceptions turned off, broken text comes back as a discarded value. That is not an
    // array either, so the check below handles bad syntax and a wrong top-level type alike.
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
    // Tools with a palette get no text here, and ShowToolName hides the hint for them.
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
    // Reached when the tool matches no case, which is possible because SeletObjType casts a plain
    // int to ObjectType.
    return {};
}

}  // namespace

// Entries are kept in file order because PaletteEntry finds a tool's entry by position. A palette
// that could not be read comes back as null, over which the loop runs zero times.
void EditorScene::Read() {
    m_objectList.clear();
    for (const nlohmann::ordered_json& entry : ParsePalette(kObjectPalette))
        m_objectList.push_back(entry);
    const nlohmann::ordered_json targets = ParsePalette(kTargetPalette);
    // Only the first item of the target file is used. The empty check guards front(), which must
    // not be called on a null or empty value.
    m_targetTypes2 = targets.empty() ? std::vector<std::string>{} : Texts(targets.front());
}

// Both dropdowns get the same names, and either may be absent because they are optional fields.
// Read has to run first to fill the list.
void EditorScene::InitTargetDrop() {
    for (const Ref<Dropdown>& drop : {targetDrop_1, targetDrop_2}) {
        if (drop)
            drop->SetOptions(m_targetTypes2);
    }
}

void EditorScene::ClearPalette() {
    for (const Ref<Dropdown>& drop : {dropKind, dropType, dropLevel})
        drop->SetOptions({});
}

void EditorScene::SelectBoard(int value) {
    ClearPalette();
    m_objectType = ObjectType::BORAD;
    m_boardType = value;
    // Holes have negative values, so the absolute value picks the sprite: -2 shows boardSps[2]. A
    // value beyond the list leaves the old picture in place.
    const std::size_t index = static_cast<std::size_t>(std::abs(value));
    if (index < boardSps.size())
        SetCurrentPicture(boardSps[index]);
    ShowToolName();
}

// The types and levels set here are starting values, since OnClick reads them again from the
// dropdowns before it places something. The range check below relies on the tools from OBSTACLE to
// ICE having consecutive numbers.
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
    // setupSps is an optional field and may be empty, so the index is checked before use.
    if (kind >= 0 && kind < static_cast<int>(setupSps.size()))
        SetCurrentPicture(setupSps[static_cast<std::size_t>(kind)]);
    m_kind = kind;
    ShowToolName();
}

// Tool numbers start at 1 and list positions at 0, so tool 3 uses entry 2. The static null value
// keeps the returned reference valid when there is no such entry; a reference into the list lasts
// until Read clears it.
const nlohmann::ordered_json& EditorScene::PaletteEntry(ObjectType tool) const {
    static const nlohmann::ordered_json kNone;
    const int index = static_cast<int>(tool) - 1;
    if (index < 0 || index >= static_cast<int>(m_objectList.size()))
        return kNone;
    return m_objectList[static_cast<std::size_t>(index)];
}

// Fills the three dropdowns for a newly chosen tool, starting from its first kind and that kind's
// first type. A number below 1 leaves them empty.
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

// Decides whether the dropdown handlers act and whether ShowToolName displays the palette or the
// hint.
bool EditorScene::HasPalette() const {
    return m_objectType != ObjectType::BORAD && m_objectType != ObjectType::TP &&
           m_objectType != ObjectType::SETUP;
}

// A new kind has its own types, so both lower dropdowns are refilled, the levels from the first of
// those types.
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

// Reads the type from the dropdowns' current positions. There is no result when the position lies
// outside the kind's types, as with an empty list.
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

// A type may have fewer pictures than levels: with three levels and one picture, PictureAt shows
// that picture for each level.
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
    // Parse's result is dereferenced unchecked, so both literals must remain valid colours.
    m_deleteText->outline = *Colour::Parse(m_isDelete ? "#8f2318" : "#0d686a");
    ShowToolName();
}

void EditorScene::ShowToolName() {
    std::string name = ToolName(m_objectType, m_boardType, m_tpType);
    // The board and setup tools get no suffix because OnClick ignores the delete switch for them.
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

// An empty name, as PictureAt gives for a type without pictures, keeps the old picture.
// MakePreview copies whatever is shown here onto the board.
void EditorScene::SetCurrentPicture(const std::string& name) {
    if (!name.empty())
        m_curImage->SetSprite(kPictureFolder + name);
}

}  // namespace hearthside

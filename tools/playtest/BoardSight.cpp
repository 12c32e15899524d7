/*
 * Reads the live game for tests and board commands, without changing anything. Every function
 * starts from Control() and has its own answer for when no level is running, so a caller that must
 * tell that case apart asks Control() first. Snapshot() turns the board's layers into JSON, one
 * list per layer, with cells that hold nothing left out.
 */
#include "playtest/BoardSight.h"

#include "engine/Application.h"
#include "match3/views/BaseBox.h"
#include "match3/views/Cage.h"
#include "match3/views/Floor.h"
#include "match3/views/Obstacle.h"
#include "match3/views/PaoPao.h"
#include "playtest/Sight.h"

namespace hearthside::boardsight {
namespace {

using Json = nlohmann::ordered_json;

// Works for any layer whose views have an m_level.
template <class Layer>
Json Levels(const BoardModel& board, const Grid<Ref<Layer>>& grid) {
    // Starting from an explicit array makes an empty layer come out as [] and not as null.
    Json list = Json::array();
    for (const Cell cell : board.Cells()) {
        if (const Ref<Layer>& view = grid[cell])
            list.push_back({{"x", cell.x}, {"y", cell.y}, {"level", view->m_level}});
    }
    return list;
}

Json Cells(const BoardModel& board, const Grid<bool>& grid) {
    Json list = Json::array();
    for (const Cell cell : board.Cells()) {
        // Two plain numbers become a JSON array, so a cell reads [3, 4] here, where Levels() gives
        // an object with named fields.
        if (grid[cell])
            list.push_back({cell.x, cell.y});
    }
    return list;
}

}  // namespace

Ref<GameControl> Control() {
    // The scene is checked first, so Live() isn't asked in any other scene.
    return App().GetStage().SceneName() == "game" ? GameControl::Live() : nullptr;
}

Vec2 CellPoint(Cell cell) {
    const Ref<GameControl> control = Control();
    // Outside a level the answer is the zero point, which can't be told from a real one.
    if (!control)
        return {};
    // The cell's point is relative to the controller's node, so it goes through the world before
    // the window.
    const Vec2 world = control->GetNode().ToWorld() * control->GetPoint(cell);
    return App().GetStage().WorldToWindow() * world;
}

bool IsAtRest() {
    const Ref<GameControl> control = Control();
    // The flags come before the walk over the cells, which is needed because a single piece may
    // still be moving.
    if (!control || !control->ControlTouch || !control->fillDownEnd || control->m_flyCount > 0)
        return false;
    for (const Cell cell : control->board.Cells()) {
        const Ref<BaseBox>& box = control->board.Box_Arr[cell];
        if (box && box->m_moving)
            return false;
    }
    return true;
}

std::string Outcome() {
    const Ref<GameControl> control = Control();
    // Leaving the level also reads as "playing". A wait for the outcome must therefore watch
    // Control() too, or it would run on until its time limit.
    if (!control)
        return "playing";
    // A win is checked first, so it holds even if one of the layers below is open.
    if (control->gameFinish && control->gameFinish->isWin)
        return "won";
    const std::vector<std::string> open = sight::OpenTemplates();
    const auto isOpen = [&](std::string_view path) { return std::ranges::find(open, path) != open.end(); };
    return isOpen("Prefabs/FuhuoLayer") || isOpen("Prefabs/LoseLayer") ? "lost" : "playing";
}

Json Snapshot() {
    const Ref<GameControl> control = Control();
    // This is a JSON null, not an empty object.
    if (!control)
        return {};
    const BoardModel& board = control->board;
    Json goals = Json::array();
    // Only the first m_targetNum counts belong to the level's goals, and they keep the goals'
    // order.
    for (int i = 0; i < board.m_targetNum; ++i)
        goals.push_back(board.m_targetCounts.at(static_cast<std::size_t>(i)));
    Json pieces = Json::array();
    Json obstacles = Json::array();
    // Pieces and obstacles are looked up separately, so one cell can appear in both lists. Enums
    // go out as their numbers, which ties readers of the snapshot to the enums' order.
    for (const Cell cell : board.Cells()) {
        if (const Ref<BaseBox>& box = board.Box_Arr[cell]) {
            pieces.push_back({{"x", cell.x},
                              {"y", cell.y},
                              {"kind", static_cast<int>(box->m_kind)},
                              {"type", static_cast<int>(box->m_type)},
                              {"level", box->m_level},
                              {"special", static_cast<int>(box->m_specialType)},
                              {"ice", box->iceLv},
                              {"rubber", box->rubberLv},
                              {"bubble", box->m_isBubble}});
        }
        if (const Ref<Obstacle>& obstacle = board.Obstacle_Arr[cell]) {
            obstacles.push_back({{"x", cell.x},
                                 {"y", cell.y},
                                 {"kind", static_cast<int>(obstacle->m_kind)},
                                 {"type", obstacle->m_type},
                                 {"level", obstacle->m_level}});
        }
    }
    // The ordered JSON type keeps the keys as they are written here.
    return {{"moves", board.m_moveNum},
            {"goals", goals},
            {"pieces", pieces},
            {"obstacles", obstacles},
            {"cages", Levels(board, board.Cage_Arr)},
            {"covers", Levels(board, board.PaoPao_Arr)},
            {"sand", Levels(board, board.Floor_Arr)},
            {"grass", Cells(board, board.GrassBg_Arr)},
            {"oil", Cells(board, board.OilBg_Arr)}};
}

}  // namespace hearthside::boardsight

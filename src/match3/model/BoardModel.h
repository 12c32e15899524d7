#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "match3/model/CellState.h"
#include "match3/model/Grid.h"

namespace hearthside {

class BaseBox;
class Obstacle;
class Cage;
class PaoPao;
class Floor;

/// The one board in play: what lies on each cell and what the turn has marked there, and the level's
/// counters. It is plain data, kept apart from the scene's panels and labels, and every rule of a level
/// reads and writes it. The grids are indexed by cell, x from the left and y from the bottom; only
/// the `m_width` by `m_height` cells at the lower left are in use. The views in the grids belong to the
/// scene: whoever takes one off the board clears its entry first and then destroys it.
struct BoardModel {
    static constexpr int kMaxSide = MapData::kMaxSide;
    /// The distance between two cell centres in the board's frame.
    static constexpr float kCellSize = 80;

    Grid<CellState> Status_Arr{CellState::Available};
    /// The board value from the level file.
    Grid<BoardValue> ChessBoard_Arr{BoardValue::Playable};
    /// The start colours that the build plans: -1 none, else a piece type. Used only by the build.
    Grid<int> ElementType_Arr;
    Grid<Ref<BaseBox>> Box_Arr;
    /// A big obstacle stands in all four of its cells.
    Grid<Ref<Obstacle>> Obstacle_Arr;
    Grid<ObstacleHit> ObsStatus_Arr{ObstacleHit::None};
    /// The distance from the blast centre at which the cell was marked in the current clear pass.
    Grid<int> ClearLv_Arr;
    Grid<Ref<Cage>> Cage_Arr;
    /// Bubble covers of cells.
    Grid<Ref<PaoPao>> PaoPao_Arr;
    /// Sand floors.
    Grid<Ref<Floor>> Floor_Arr;
    Grid<bool> GrassBg_Arr;
    /// The cell's grass has been counted for the grass goal.
    Grid<bool> GrassSp_Arr;
    Grid<bool> OilBg_Arr;
    /// The pair number of the teleport entrance on the cell, 0 for none.
    Grid<int> Tp_Up_Arr;
    /// The pair number of the teleport exit on the cell, 0 for none.
    Grid<int> Tp_Down_Arr;
    /// 1 on a duck exit.
    Grid<int> NutEnd_Arr;
    /// How many flying pieces are already aimed at the cell.
    Grid<int> FlySearch_Arr;
    /// 1 on a cell that the tutorial lets the player touch.
    Grid<int> Guide_Arr;
    /// Entry p is the exit cell of teleport pair p.
    std::array<Cell, MapData::kMaxTeleportPair + 1> Tp_Down_Vec_Arr{};

    /// The board's width (`Row_InMap`) and height (`Col_InMap`).
    int m_width = 0;
    int m_height = 0;
    std::vector<Creator> m_creators;
    /// The colour bag that random pieces are drawn from.
    std::vector<int> m_showList;
    /// The candidate colours of the cell being planned by the build.
    std::vector<int> elementSet;

    /// Ducks placed by the build (board ducks and toy boxes count one each).
    int m_curNutNums = 0;
    /// Ducks present now.
    int m_existNutNums = 0;
    /// Ducks still to collect: the duck goal's number.
    int m_remainNutNums = 0;
    int m_moveNum = 0;
    int m_targetNum = 0;
    std::array<Target, MapData::kMaxTargets> m_collectTargets{};
    /// Units still to collect for each goal, lowered when a unit is collected.
    std::array<int, MapData::kMaxTargets> m_targetCounts{};
    /// The same, lowered when the unit's token reaches the goal panel.
    std::array<int, MapData::kMaxTargets> m_targetCounts2{};

    bool Contains(Cell cell) const {
        return cell.x >= 0 && cell.x < m_width && cell.y >= 0 && cell.y < m_height;
    }
    /// The centre of a cell in the board's frame.
    Vec2 GetPoint(Cell cell) const {
        return {(static_cast<float>(cell.x) - static_cast<float>(m_width) / 2) * kCellSize + kCellSize / 2,
                (static_cast<float>(cell.y) - static_cast<float>(m_height) / 2) * kCellSize + kCellSize / 2};
    }
    /// Every cell of the board in play, columns from the left, each from the bottom up.
    std::vector<Cell> Cells() const {
        std::vector<Cell> cells;
        for (int x = 0; x < m_width; ++x) {
            for (int y = 0; y < m_height; ++y)
                cells.push_back({x, y});
        }
        return cells;
    }
    /// Sets every cell of the board in play, those that started disabled too, to available and unhit.
    void ResetStatus() {
        for (const Cell cell : Cells()) {
            Status_Arr[cell] = CellState::Available;
            ObsStatus_Arr[cell] = ObstacleHit::NotHit;
        }
    }
};

}  // namespace hearthside

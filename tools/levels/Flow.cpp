/*
 * Works out where pieces can fall, slide and arrive on a static map. NextCell gives a single step
 * of a fall, and FedCells repeats it from the cells where pieces appear, adding slides into
 * columns that are cut off. StarvedCells runs that search with only the permanent machines in the
 * way and reports what stays unreached. The functions read the map without changing it, and
 * blocked cells are passed in as a set.
 */
#include "levels/Flow.h"

#include <algorithm>

#include "levels/Feature.h"

namespace hearthside::levels {
namespace {

// Rows count upward from the bottom, so falling lowers y and the top row is height - 1.
constexpr Cell kUp{0, 1};

// Off the board the answer is false for any value, which lets the callers step past an edge
// without a check of their own.
bool Is(const MapData& map, Cell cell, BoardValue value) {
    return map.Contains(cell) && map.ValueAt(cell) == value;
}

// A teleport entry keeps its end in the type and its pair number in the level.
std::optional<int> PairAt(const MapData& map, Cell cell, TeleportType end) {
    for (const ObjElement& teleport : map.objTp) {
        if (teleport.At() == cell && teleport.TypeAs<TeleportType>() == end)
            return teleport.level;
    }
    return std::nullopt;
}

// The top row needs no creating hole above it, but a teleport exit there gets its pieces from the
// entrance instead.
bool Spawns(const MapData& map, Cell cell) {
    if (cell.y == map.height - 1)
        return !PairAt(map, cell, TeleportType::Exit);
    return Is(map, cell + kUp, BoardValue::CanCreate);
}

/// Whether nothing can fall into the column from this cell or above, so that pieces slide in from beside it.
bool IsCutOff(const MapData& map, Cell cell, const std::set<Cell>& blocked) {
    // Climbs until a creating hole or the edge of the board, and fails at the first barrier. A
    // hole that pieces fall through doesn't stop it. A cell beside the board ends the loop at once
    // with false, so nothing slides over the edge.
    for (; map.Contains(cell) && !Is(map, cell, BoardValue::CanCreate); cell.y++) {
        if (Is(map, cell, BoardValue::NotFillCreate) || blocked.contains(cell))
            return true;
    }
    return false;
}

// A slide ends one row lower, so the bottom row has none. Over a hole that pieces pass through, or
// at an entrance, the piece goes on that way instead.
bool MaySlide(const MapData& map, Cell cell) {
    return cell.y > 0 && !Is(map, cell - kUp, BoardValue::CanFill) &&
           !PairAt(map, cell, TeleportType::Entrance);
}

void AddCellsOf(const FeatureInfo& info, const MapData& map, std::set<Cell>& cells) {
    for (const Cell cell : info.CellsOn(map)) {
        // Relies on the first cell of the block being the one passed in: a feature of one cell
        // takes just that.
        const std::array block = BigObstacleCells(cell);
        cells.insert(block.begin(), info.IsBig() ? block.end() : block.begin() + 1);
    }
}

}  // namespace

// Index 13 on a board 9 wide is x 4, y 1.
std::vector<Cell> PlayableCells(const MapData& map) {
    std::vector<Cell> cells;
    for (int index = 0; index < map.width * map.height; ++index) {
        if (const Cell cell{index % map.width, index / map.width}; !IsHole(map.ValueAt(cell)))
            cells.push_back(cell);
    }
    return cells;
}

std::optional<Cell> NextCell(const MapData& map, Cell cell) {
    // The teleport takes precedence over the cell below. An entrance without a matching exit falls
    // through to the straight drop.
    if (const std::optional<int> pair = PairAt(map, cell, TeleportType::Entrance)) {
        for (const ObjElement& exit : map.objTp) {
            if (exit.level == pair && exit.TypeAs<TeleportType>() == TeleportType::Exit)
                return exit.At();
        }
    }
    // Steps down at least once, then on through holes that let pieces pass: from y 5 with such
    // holes at 4 and 3, it lands on 2. Any other hole, or the bottom edge, ends the fall with
    // nullopt. Obstacles are not considered.
    do
        cell.y--;
    while (Is(map, cell, BoardValue::CanFill));
    return Is(map, cell, BoardValue::Playable) ? std::optional(cell) : std::nullopt;
}

std::set<Cell> FedCells(const MapData& map, const std::set<Cell>& blocked) {
    std::vector<Cell> reached = PlayableCells(map);
    std::erase_if(reached, [&](Cell cell) { return !Spawns(map, cell); });

    std::set<Cell> fed;
    while (!reached.empty()) {
        const Cell cell = reached.back();
        reached.pop_back();
        // The insert comes last so that blocked cells and holes never enter the result. It fails
        // for a cell seen before, which ends the search even where teleports form a loop.
        if (!Is(map, cell, BoardValue::Playable) || blocked.contains(cell) || !fed.insert(cell).second)
            continue;
        if (const std::optional<Cell> next = NextCell(map, cell))
            reached.push_back(*next);
        // The piece lands diagonally below: from (4, 5) it reaches (3, 4) if the column at x 3 is
        // cut off at y 5 or higher.
        for (const Cell side : {cell + Cell{-1, 0}, cell + Cell{1, 0}}) {
            if (MaySlide(map, cell) && IsCutOff(map, side, blocked))
                reached.push_back(side - kUp);
        }
    }
    return fed;
}

// Goes by the list that a feature is stored in, so a new obstacle is included by itself. Gift
// boxes share that list but are left out.
std::set<Cell> ShutAtStart(const MapData& map) {
    std::set<Cell> cells;
    for (const FeatureInfo& info : AllFeatures()) {
        const bool isObstacle = info.code.list == &MapData::objObstacles && info.feature != Feature::GiftBox;
        if (isObstacle || info.feature == Feature::Cage || info.feature == Feature::BubbleCover)
            AddCellsOf(info, map, cells);
    }
    return cells;
}

std::vector<Cell> StarvedCells(const MapData& map) {
    std::set<Cell> machines;
    for (const FeatureInfo& info : AllFeatures()) {
        if (IsPermanent(info.feature))
            AddCellsOf(info, map, machines);
    }
    const std::set<Cell> fed = FedCells(map, machines);
    std::vector<Cell> cells = PlayableCells(map);
    // The machines' own cells are dropped as well, since no piece is meant to reach them.
    std::erase_if(cells, [&](Cell cell) { return fed.contains(cell) || machines.contains(cell); });
    return cells;
}

}  // namespace hearthside::levels

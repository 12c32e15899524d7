#pragma once

#include "engine/records/Record.h"
#include "framework/level/Cell.h"
#include "framework/level/LevelCodes.h"

namespace hearthside {

/// A goal and how many units of it the player must collect.
struct Target {
    Goal type = Goal::Coins;
    int num = 0;

    static Record Describe();
    bool operator==(const Target&) const = default;
};

/// A piece type `k` of the colour supply and its weight `v`.
struct Creator {
    PieceType k = PieceType::None;
    int v = 0;

    static Record Describe();
    bool operator==(const Creator&) const = default;
};

/// Something placed on a cell. What its three numbers mean depends on its list (see LevelCodes.h).
struct ObjElement {
    int kind = 0;
    int type = 0;
    int level = 0;
    int x = 0;
    int y = 0;

    Cell At() const { return {x, y}; }
    template <class Code>
    Code KindAs() const {
        return static_cast<Code>(kind);
    }
    template <class Code>
    Code TypeAs() const {
        return static_cast<Code>(type);
    }
    template <class Code>
    Code LevelAs() const {
        return static_cast<Code>(level);
    }

    static Record Describe();
    bool operator==(const ObjElement&) const = default;
};

/// One level, as its file holds it. The members' names and order are the stored ones.
struct MapData {
    static constexpr int kMaxSide = 11;
    static constexpr int kMaxTargets = 2;
    /// Well above the 40 that the most generous level gives, and two digits on the moves label. A win turns
    /// each move left into a special, a fifth of a second apart.
    static constexpr int kMaxMoves = 99;
    /// Pairs are numbered from 1.
    static constexpr int kMaxTeleportPair = 19;

    int mode = 0;
    int width = 9;
    int height = 9;
    int move = 20;
    Difficulty difficulty = Difficulty::Normal;
    std::vector<Target> targets;
    std::vector<Creator> creators;
    /// One for each cell, the top row first; see `ValueAt`.
    std::vector<BoardValue> boradData;
    /// One code for each cell corner, the top row first; see CornerCodes.h.
    std::vector<int> groundData;
    std::vector<ObjElement> objBoxes;
    std::vector<ObjElement> objObstacles;
    std::vector<ObjElement> objCage;
    /// Bubble covers of cells.
    std::vector<ObjElement> objPaoPao;
    std::vector<ObjElement> objFloor;
    std::vector<ObjElement> objGrass;
    std::vector<ObjElement> objRubber;
    std::vector<ObjElement> objIce;
    /// Teleports and duck exits.
    std::vector<ObjElement> objTp;
    std::vector<ObjElement> objSetup;

    /// A board of playable cells in its default frame, with nothing on it and no goals or colours yet.
    static MapData Blank(int width, int height);

    bool Contains(Cell cell) const { return cell.x >= 0 && cell.x < width && cell.y >= 0 && cell.y < height; }
    BoardValue ValueAt(Cell cell) const { return boradData[IndexOf(cell)]; }
    BoardValue& ValueAt(Cell cell) { return boradData[IndexOf(cell)]; }
    /// Works out `groundData` from the holes.
    void RedrawGround();

    static Record Describe();
    bool operator==(const MapData&) const = default;

private:
    int IndexOf(Cell cell) const { return (height - 1 - cell.y) * width + cell.x; }
};

/// The four cells of a big obstacle that is placed at `anchor`.
constexpr std::array<Cell, 4> BigObstacleCells(Cell anchor) {
    return {anchor, anchor + Cell{1, 0}, anchor + Cell{0, -1}, anchor + Cell{1, -1}};
}

}  // namespace hearthside

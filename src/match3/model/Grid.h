#pragma once

#include <array>
#include <stdexcept>

#include "framework/level/Cell.h"
#include "framework/level/MapData.h"

namespace hearthside {

/// One value for every cell of the largest board, indexed by cell. Only the cells of the board in play
/// are used; a cell outside the largest board is a fault of the caller, reported as a problem.
template <class T>
class Grid {
public:
    static constexpr int kSide = MapData::kMaxSide;

    Grid() { m_cells.fill(T{}); }
    explicit Grid(const T& value) { m_cells.fill(value); }

    T& operator[](Cell cell) { return m_cells.at(IndexOf(cell)); }
    const T& operator[](Cell cell) const { return m_cells.at(IndexOf(cell)); }

    void Fill(const T& value) { m_cells.fill(value); }

private:
    static std::size_t IndexOf(Cell cell) {
        if (cell.x < 0 || cell.x >= kSide || cell.y < 0 || cell.y >= kSide)
            throw std::out_of_range(fmt::format("no cell ({}, {}) on a board", cell.x, cell.y));
        return static_cast<std::size_t>(cell.x * kSide + cell.y);
    }

    std::array<T, static_cast<std::size_t>(kSide* kSide)> m_cells;
};

}  // namespace hearthside

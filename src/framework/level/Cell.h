#pragma once

#include <compare>

namespace hearthside {

struct Record;

/// A cell of a board, or a step between two: x counts columns from the left, y rows from the bottom.
struct Cell {
    int x = 0;
    int y = 0;

    constexpr Cell operator+(Cell step) const { return {x + step.x, y + step.y}; }
    constexpr Cell operator-(Cell other) const { return {x - other.x, y - other.y}; }
    constexpr Cell operator*(int times) const { return {x * times, y * times}; }
    /// By x, then by y.
    auto operator<=>(const Cell&) const = default;

    static Record Describe();
};

}  // namespace hearthside

#pragma once

namespace hearthside {

/// The state of a cell in the current turn. A creation code (4 to 10) marks the cell whose piece becomes
/// a special; its name follows the run, so a horizontal run of four (`CreateRowClear`) makes a column clear.
enum class CellState {
    Disabled = 0,
    Available = 1,
    /// A special was just made here in this pass.
    BuildSpecial = 2,
    PrepareToClear = 3,
    CreateFlyClear = 4,
    CreateRowClear = 5,
    CreateColClear = 6,
    CreateAreaClear = 7,
    CreateColorRowClear = 8,
    CreateColorColClear = 9,
    /// A line of three balls: the centre ball goes after a pulse, and no special is made.
    CreateBallClear = 10,
};

constexpr bool IsCreation(CellState state) {
    return state >= CellState::CreateFlyClear;
}

/// Whether an obstacle on the cell has been hit in the current pass.
enum class ObstacleHit { None = 0, NotHit = 1, Hit = 3 };

/// The four directions of a swipe, with their stored values.
enum class Direction { Left = 1, Down = 2, Right = 3, Up = 4 };

}  // namespace hearthside

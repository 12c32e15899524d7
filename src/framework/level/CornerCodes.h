#pragma once

#include <functional>
#include <vector>

#include "engine/core/Geometry.h"
#include "framework/level/Cell.h"

// A board is tiled corner by corner, not cell by cell, so that a frame can follow any outline. The units
// digit of a corner's code chooses one of ten pictures, and the tens digit how it is mirrored and turned.

namespace hearthside {

/// The codes of the (width + 1) by (height + 1) corners, the top row first and each row from the left:
/// the default frame, with every cell cut out for which `isTiled` is false.
std::vector<int> CornerCodes(int width, int height, const std::function<bool(Cell)>& isTiled);

/// How a corner's picture is laid, as a node's placement lays it: scaled by `scale`, then turned
/// counter-clockwise by `degrees`.
struct CornerTurn {
    float degrees = 0;
    Vec2 scale{1};
};

/// The turn of a code's tens digit. The picture is the units digit.
CornerTurn TurnOfCorner(int code);

/// The code of corner (`column`, `row`), the row counted from the top, on a board without holes.
int FrameCode(int column, int row, int width, int height);

/// Which corner of a cell that is cut out a corner is.
enum class CornerPosition { UpperLeft = 1, UpperRight = 2, LowerLeft = 3, LowerRight = 4 };

/// What a corner's code becomes when the cell of which it is that corner is cut out.
int AfterCut(int code, CornerPosition position);

}  // namespace hearthside

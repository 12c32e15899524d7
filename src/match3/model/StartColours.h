#pragma once

#include "engine/core/Random.h"
#include "match3/model/BoardModel.h"

// The start colours of a level are planned before any of their pieces exists, so that the board starts
// without a line of three or a square of four of one type. `ElementType_Arr` holds the plan: -1 for a cell
// that takes no colour, a piece type for one that has it, and 0 for a cell still to plan.

namespace hearthside {

/// How many cells of type `t` a line through the cell would make along x, and along y.
int MatchElementX(const BoardModel& board, Cell cell, int t);
int MatchElementY(const BoardModel& board, Cell cell, int t);
/// Whether `t` on the cell would close a two by two square.
bool MatchElementSq(const BoardModel& board, Cell cell, int t);
bool MatchElement(const BoardModel& board, Cell cell, int t);

/// The candidates of one cell: a copy of the bag.
void InitElementSet(BoardModel& board);
/// Takes a type out of the candidates, by its share of them, with all its entries; -1 when none is left.
int GetElementType(BoardModel& board, Random& random);

/// Plans every cell still at 0, bottom row first and each row from the left, taking one entry of each
/// colour that it plans out of the bag.
void PlanStartColours(BoardModel& board, Random& random);

}  // namespace hearthside

/*
 * Computes the corner codes of a board's frame. `CornerCodes` first lays the frame of a full
 * rectangle, then goes through the cells and lets each one that is not tiled change its four
 * corners through `AfterCut`. `TurnOfCorner` later reads the tens digit of a finished code.
 */
#include "framework/level/CornerCodes.h"

#include <algorithm>
#include <array>

namespace hearthside {
namespace {

constexpr int kBlank = 8;
// Marks a table entry that leaves the code alone. `AfterCut` resolves it, so it does not reach the
// result.
constexpr int kSame = -1;

struct CutOut {
    int code;
    /// By corner position.
    std::array<int, 4> becomes;
};

// clang-format off
constexpr CutOut kCutOuts[] = {
    { 1, {   36,    25,    15,     6}},
    { 3, {   42, kSame, kSame, kSame}},
    { 4, {   40, kSame, kSame, kSame}},
    { 5, {   23,    77,    17, kSame}},
    { 6, {   24,    67,     7, kSame}},
    { 7, {    0,    12,    12,    12}},
    {11, {   35,    26,    16,     5}},
    {15, {   57,     3, kSame, kSame}},
    {16, {   47,     4, kSame, kSame}},
    {17, {    2,    10, kSame, kSame}},
    {25, {   37, kSame, kSame, kSame}},
    {26, {   27, kSame, kSame, kSame}},
    {27, {kSame, kSame,    40,    32}},
    {37, {kSame, kSame,    42,    30}},
    {47, {kSame,    40, kSame,     2}},
    {57, {kSame,    42, kSame,     0}},
    {67, {   30,    12,    12,    12}},
    {77, {   32, kSame,    10, kSame}},
};
// clang-format on

}  // namespace

// Codes alternate, which gives the checkerboard.
int FrameCode(int column, int row, int width, int height) {
    // On a board 2 wide and 2 high, corner (1, 0) has an odd sum and gets 7, while (1, 1) has an
    // even one and gets 11.
    const auto alternate = [&](int even, int odd) { return (column + row) % 2 == 0 ? even : odd; };
    if (row == 0)
        return column == 0 ? 10 : column == width ? alternate(2, 0) : alternate(17, 7);
    if (row == height)
        return column == 0 ? alternate(32, 30) : column == width ? alternate(40, 42) : alternate(27, 37);
    return column == 0 ? alternate(77, 67) : column == width ? alternate(47, 57) : alternate(11, 1);
}

int AfterCut(int code, CornerPosition position) {
    // Pictures 0 and 2 show a single cell, so nothing is left of them.
    if (code % 10 == 0 || code % 10 == 2)
        return kBlank;
    // A code without a row, like an entry of `kSame`, stays as it is. Positions count from 1,
    // hence the subtraction.
    const auto* rule = std::ranges::find(kCutOuts, code, &CutOut::code);
    const int becomes = rule == std::end(kCutOuts) ? kSame : rule->becomes[static_cast<int>(position) - 1];
    return becomes == kSame ? code : becomes;
}

std::vector<int> CornerCodes(int width, int height, const std::function<bool(Cell)>& isTiled) {
    std::vector<int> codes;
    for (int row = 0; row <= height; ++row) {
        for (int column = 0; column <= width; ++column)
            codes.push_back(FrameCode(column, row, width, height));
    }

    // A corner may be cut up to four times, each time from the code the last cut left. An inner 11
    // whose four cells are all missing goes 11, 5, 17, 10 and ends at 8, the blank.
    const auto cut = [&](int column, int row, CornerPosition position) {
        int& code = codes[row * (width + 1) + column];
        code = AfterCut(code, position);
    };
    // The table holds only the cases that arise in this order.
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            // Rows run from the top here but a cell's y from the bottom: with a height of 3, row 0
            // is y 2.
            if (isTiled({column, height - 1 - row}))
                continue;
            cut(column, row, CornerPosition::UpperLeft);
            cut(column + 1, row, CornerPosition::UpperRight);
            cut(column, row + 1, CornerPosition::LowerLeft);
            cut(column + 1, row + 1, CornerPosition::LowerRight);
        }
    }
    return codes;
}

CornerTurn TurnOfCorner(int code) {
    static const std::array<CornerTurn, 8> kTurns{{
        {0, {1, 1}},
        {0, {-1, 1}},
        {0, {1, -1}},
        {0, {-1, -1}},
        {-90, {1, 1}},
        {-90, {-1, 1}},
        {90, {-1, 1}},
        {90, {1, 1}},
    }};
    const int turn = code / 10;
    // Tens digits beyond the table get the default, which neither turns nor mirrors.
    return turn >= 0 && turn < static_cast<int>(kTurns.size()) ? kTurns[turn] : CornerTurn{};
}

}  // namespace hearthside

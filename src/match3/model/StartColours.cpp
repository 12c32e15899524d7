/*
 * Gives each unplanned cell a colour by trial. PlanStartColours copies the bag into elementSet and
 * draws from the copy until MatchElement finds no line or square, or the copy is empty. Only the
 * colour settled on leaves m_showList, so the rejected ones remain for later cells.
 */
#include "match3/model/StartColours.h"

#include <algorithm>

namespace hearthside {
namespace {

constexpr int kNoColour = -1;
constexpr int kLongestAllowed = 2;

// The bounds come first, as the grid throws for a cell outside the largest board.
bool Holds(const BoardModel& board, Cell cell, int t) {
    return board.Contains(cell) && board.ElementType_Arr[cell] == t;
}

int RunFrom(const BoardModel& board, Cell cell, Cell step, int t) {
    int length = 0;
    for (Cell next = cell + step; Holds(board, next, t); next = next + step)
        ++length;
    return length;
}

}  // namespace

// Counts the cell as `t` without reading it, so a colour can be tested before it is written. With
// `t` at x 1 and 2, a cell at x 3 gives 1 + 2 + 0 = 3, over kLongestAllowed.
int MatchElementX(const BoardModel& board, Cell cell, int t) {
    return 1 + RunFrom(board, cell, {-1, 0}, t) + RunFrom(board, cell, {1, 0}, t);
}

int MatchElementY(const BoardModel& board, Cell cell, int t) {
    return 1 + RunFrom(board, cell, {0, -1}, t) + RunFrom(board, cell, {0, 1}, t);
}

bool MatchElementSq(const BoardModel& board, Cell cell, int t) {
    const auto holds = [&](int dx, int dy) { return Holds(board, cell + Cell{dx, dy}, t); };
    if (holds(0, -1) && ((holds(-1, 0) && holds(-1, -1)) || (holds(1, 0) && holds(1, -1))))
        return true;
    return holds(0, 1) && ((holds(-1, 0) && holds(-1, 1)) || (holds(1, 0) && holds(1, 1)));
}

bool MatchElement(const BoardModel& board, Cell cell, int t) {
    return MatchElementX(board, cell, t) > kLongestAllowed ||
           MatchElementY(board, cell, t) > kLongestAllowed || MatchElementSq(board, cell, t);
}

void InitElementSet(BoardModel& board) {
    board.elementSet = board.m_showList;
}

int GetElementType(BoardModel& board, Random& random) {
    std::vector<int>& candidates = board.elementSet;
    if (candidates.empty())
        return kNoColour;
    const int t = candidates[static_cast<std::size_t>(random.Below(static_cast<int>(candidates.size())))];
    // Dropping all entries of the type ends the search after one draw per colour at most: from {1,
    // 1, 2}, a drawn 1 leaves {2}.
    std::erase(candidates, t);
    return t;
}

void PlanStartColours(BoardModel& board, Random& random) {
    for (int y = 0; y < board.m_height; ++y) {
        for (int x = 0; x < board.m_width; ++x) {
            const Cell cell{x, y};
            if (board.ElementType_Arr[cell] != 0)
                continue;
            InitElementSet(board);
            int t = GetElementType(board, random);
            while (t != kNoColour && MatchElement(board, cell, t))
                t = GetElementType(board, random);
            board.ElementType_Arr[cell] = t;
            if (const auto entry = std::ranges::find(board.m_showList, t); entry != board.m_showList.end())
                board.m_showList.erase(entry);
        }
    }
}

}  // namespace hearthside

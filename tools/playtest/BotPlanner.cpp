/*
 * Scores swaps and taps on a snapshot of the board and returns them best first. Moves() walks the
 * cells and hands each candidate to ScoreSwap() or ScoreTap(); no score means the move isn't
 * possible. ScoreSwap() deals with pairs of specials first, then a colour special with a plain
 * piece, and then adds up a single special's blast and the matches that MatchAt() finds on a
 * swapped copy. Scoring never changes m_cells, and it covers the immediate effect alone, without
 * the pieces that fall afterwards.
 */
#include "playtest/BotPlanner.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

namespace hearthside {
namespace {

/// What making a special is worth beside the cells that its match clears, and what firing adds.
constexpr float kMadeColour = 30;
constexpr float kMadeArea = 18;
constexpr float kMadeLine = 14;
constexpr float kMadeFlyer = 12;
/// A flyer lands where the goals need it.
constexpr float kFlyerLanding = 12;
/// Lower moves shake more of the board loose.
constexpr float kLowerBonus = 0.05F;

// The order also settles ties: the sort in Moves() is stable, so of two equal swipes from one cell
// the direction listed first wins.
constexpr std::array kDirections{Direction::Left, Direction::Down, Direction::Right, Direction::Up};

// y grows upwards, so row 0 is the bottom of the board, and this is why the bonus for low moves
// shrinks as y rises.
Cell Step(Direction direction) {
    switch (direction) {
    case Direction::Left: return {-1, 0};
    case Direction::Down: return {0, -1};
    case Direction::Right: return {1, 0};
    case Direction::Up: return {0, 1};
    }
    return {0, 0};
}

Cell Add(Cell a, Cell b) {
    return {a.x + b.x, a.y + b.y};
}

bool IsLine(SpecialType special) {
    return special == SpecialType::Row_Clear || special == SpecialType::Col_Clear;
}

}  // namespace

BotPlanner::BotPlanner(int width, int height, std::vector<BotCell> cells)
    : m_width(width), m_height(height), m_cells(std::move(cells)) {
    // A list that is too short is filled with default cells, which are neither playable nor hold a
    // piece, so Index() stays within the vector for any cell that Contains() accepts.
    m_cells.resize(static_cast<std::size_t>(width * height));
}

std::vector<BotMove> BotPlanner::Moves(bool guided) const {
    std::vector<BotMove> moves;
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            const Cell cell{x, y};
            for (const Direction direction : kDirections) {
                const Cell to = Add(cell, Step(direction));
                // Both ends of a guided swipe must be marked. Contains() has to come before
                // At(to), which doesn't check its cell.
                if (guided && (!At(cell).guided || !Contains(to) || !At(to).guided))
                    continue;
                // The target may lie off the board here; ScoreSwap() turns that down. On a board 9
                // high the bonus runs from 0.45 in row 0 to 0.05 in row 8, less than the 1 that a
                // single cleared cell brings, so it mostly decides between near equals.
                if (const auto score = ScoreSwap(cell, direction))
                    moves.push_back(
                        {cell, direction, *score + kLowerBonus * static_cast<float>(m_height - y)});
            }
            if (guided && !At(cell).guided)
                continue;
            if (const auto score = ScoreTap(cell))
                moves.push_back(
                    {cell, std::nullopt, *score + kLowerBonus * static_cast<float>(m_height - y)});
        }
    }
    // Equal scores keep the scan order: lower rows first, and left to right within a row.
    std::stable_sort(moves.begin(), moves.end(),
                     [](const BotMove& a, const BotMove& b) { return a.score > b.score; });
    return moves;
}

std::optional<float> BotPlanner::ScoreTap(Cell cell) const {
    const BotCell& here = At(cell);
    // A tap fires a special on its own cell. The colour special is left out, so the bot uses it
    // only through a swap, where its partner says what to clear.
    if (!here.hasPiece || !here.movable || here.special == SpecialType::No_Clear ||
        here.special == SpecialType::Color_Clear)
        return std::nullopt;
    return Blast(cell, here.special);
}

std::optional<float> BotPlanner::ScoreSwap(Cell from, Direction direction) const {
    const Cell to = Add(from, Step(direction));
    // This must come before At(): on a board 9 wide, the cell {-1, 2} would give index 17, which
    // is {8, 1} in the row below.
    if (!Contains(from) || !Contains(to))
        return std::nullopt;
    const BotCell& first = At(from);
    const BotCell& second = At(to);
    // The target may be empty, as a piece can slide into a free playable cell, but the start must
    // hold a movable piece.
    if (!first.hasPiece || !first.movable || !second.playable || second.refusesSwap ||
        (second.hasPiece && !second.movable))
        return std::nullopt;

    // The moved piece is box1, now on `to`; box2 (or nothing) is on `from`.
    std::vector<BotCell> swapped = m_cells;
    // The whole BotCell changes places, and m_cells stays as it was, so later steps can still read
    // what belongs to the cell itself.
    std::swap(swapped[Index(from)], swapped[Index(to)]);
    const SpecialType s1 = first.special;
    const SpecialType s2 = second.hasPiece ? second.special : SpecialType::No_Clear;

    if (second.hasPiece && s1 != SpecialType::No_Clear && s2 != SpecialType::No_Clear)
        return Combo(to, s1, s2);
    // Just one of the two is a special here, as pairs have returned above. The plain piece picks
    // the colour; a type below 0, or from Bottle up, picks none, and the swap is no move.
    if (second.hasPiece && (s1 == SpecialType::Color_Clear || s2 == SpecialType::Color_Clear)) {
        const BotCell& plain = s1 == SpecialType::Color_Clear ? second : first;
        if (plain.type >= static_cast<int>(PieceType::Bottle) || plain.type < 0)
            return std::nullopt;
        float worth = 0;
        for (int y = 0; y < m_height; ++y) {
            for (int x = 0; x < m_width; ++x) {
                if (Same(m_cells, {x, y}, plain.type, plain.kind))
                    worth += Worth({x, y});
            }
        }
        // With 8 matching pieces that do nothing for the goals, this gives 8 + 14 = 22.
        return worth + kMadeLine;
    }

    float score = 0;
    bool valid = false;
    // A special next to a plain piece fires even without a match, from the cell it lands on: the
    // first piece on `to`, the second on `from`.
    if (second.hasPiece && (s1 != SpecialType::No_Clear || s2 != SpecialType::No_Clear)) {
        valid = true;
        score += s1 != SpecialType::No_Clear ? Blast(to, s1) : Blast(from, s2);
    }
    // Either end can complete a match of its own, and both count. If the target was empty, `from`
    // now holds no piece and MatchAt() gives nothing for it.
    for (const Cell cell : {from, to}) {
        if (const auto match = MatchAt(swapped, cell)) {
            valid = true;
            score += *match;
        }
    }
    return valid ? std::optional<float>(score) : std::nullopt;
}

bool BotPlanner::Same(const std::vector<BotCell>& cells, Cell cell, int type, PieceKind kind) const {
    // Checking the bounds here lets Run() and Square() probe past the edge, where the search
    // simply ends.
    if (!Contains(cell) || type < 0 || type > static_cast<int>(PieceType::Ball) ||
        (kind != PieceKind::Plain && kind != PieceKind::Ball))
        return false;
    const BotCell& here = cells[Index(cell)];
    return here.hasPiece && here.matches && here.type == type && here.kind == kind;
}

// Counts the cell itself, but leaves it out of `taken`. Two equal pieces on one side and one on
// the other return 4 and add three cells.
int BotPlanner::Run(const std::vector<BotCell>& cells, Cell cell, Cell step, std::vector<Cell>* taken) const {
    const BotCell& here = cells[Index(cell)];
    int count = 1;
    for (const int sign : {-1, 1}) {
        for (Cell at = {cell.x + sign * step.x, cell.y + sign * step.y};
             Same(cells, at, here.type, here.kind); at = {at.x + sign * step.x, at.y + sign * step.y}) {
            ++count;
            if (taken)
                taken->push_back(at);
        }
    }
    return count;
}

// Tries the four 2x2 squares that have this cell as a corner and stops at the first that fits, so
// a second square adds nothing.
bool BotPlanner::Square(const std::vector<BotCell>& cells, Cell cell, std::vector<Cell>* taken) const {
    const BotCell& here = cells[Index(cell)];
    for (const int dy : {-1, 1}) {
        for (const int dx : {-1, 1}) {
            const std::array<Cell, 3> others{
                {{cell.x, cell.y + dy}, {cell.x + dx, cell.y}, {cell.x + dx, cell.y + dy}}};
            if (std::ranges::all_of(others, [&](Cell at) { return Same(cells, at, here.type, here.kind); })) {
                if (taken)
                    taken->insert(taken->end(), others.begin(), others.end());
                return true;
            }
        }
    }
    return false;
}

std::optional<float> BotPlanner::MatchAt(const std::vector<BotCell>& cells, Cell cell) const {
    const BotCell& here = cells[Index(cell)];
    if (!here.hasPiece || !here.matches || here.kind > PieceKind::Ball)
        return std::nullopt;
    std::vector<Cell> alongX;
    std::vector<Cell> alongY;
    std::vector<Cell> square;
    const int a = Run(cells, cell, {1, 0}, &alongX);
    const int b = Run(cells, cell, {0, 1}, &alongY);
    const bool d = Square(cells, cell, &square);
    // The lists are filled even by runs that are too short, so the lengths decide below which of
    // them are cleared.
    if (a < 3 && b < 3 && !d)
        return std::nullopt;

    // A set, because lines and squares overlap: a row of 3 and a column of 3 through the cell
    // clear 5 cells, not 6.
    std::set<std::pair<int, int>> cleared{{cell.x, cell.y}};
    const auto take = [&](const std::vector<Cell>& list) {
        for (const Cell at : list)
            cleared.insert({at.x, at.y});
    };
    if (a >= 3)
        take(alongX);
    if (b >= 3)
        take(alongY);
    if (d)
        take(square);

    float score = 0;
    bool anyGrass = false;
    // Also a set, so a blocker that touches two cleared cells counts as hit once.
    std::set<std::pair<int, int>> hit;
    for (const auto& [x, y] : cleared) {
        const BotCell& at = cells[Index({x, y})];
        // The cell's own layers (sand, bubbles) stay where they are; the piece is the swapped one.
        score += 1 + at.clearValue;
        // Grass belongs to the cell and not to the piece, so it is read from the board before the
        // swap.
        anyGrass = anyGrass || m_cells[Index({x, y})].grass;
        for (const Direction direction : kDirections) {
            const Cell next = Add({x, y}, Step(direction));
            if (Contains(next) && !cleared.contains({next.x, next.y}))
                hit.insert({next.x, next.y});
        }
    }
    for (const auto& [x, y] : hit)
        score += cells[Index({x, y})].hitValue;
    // One grassy cell in the match is enough to spread grass to all the cleared cells.
    if (anyGrass) {
        for (const auto& [x, y] : cleared)
            score += m_cells[Index({x, y})].grassValue;
    }
    // Only the best special counts, so the order matters. Runs of 4 and 3 that cross earn 18 for
    // the area special, not 14 for the line; a bare row of 3 earns nothing extra.
    if (a >= 5 || b >= 5)
        score += kMadeColour;
    else if (a >= 3 && b >= 3)
        score += kMadeArea;
    else if (a == 4 || b == 4)
        score += kMadeLine;
    else if (d)
        score += kMadeFlyer;
    return score;
}

// Cells off the board are worth 0, so the blasts below can run over the edge without checks of
// their own.
float BotPlanner::Worth(Cell cell) const {
    if (!Contains(cell))
        return 0;
    const BotCell& here = At(cell);
    return here.playable ? 1 + here.clearValue + here.hitValue : 0;
}

float BotPlanner::Blast(Cell cell, SpecialType special) const {
    float worth = 0;
    switch (special) {
    case SpecialType::Row_Clear:
        for (int x = 0; x < m_width; ++x)
            worth += Worth({x, cell.y});
        break;
    case SpecialType::Col_Clear:
        for (int y = 0; y < m_height; ++y)
            worth += Worth({cell.x, y});
        break;
    case SpecialType::Area_Clear:
        for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -2; dx <= 2; ++dx) {
                // A 5x5 block without its four corners: 21 cells.
                if (std::abs(dx) != 2 || std::abs(dy) != 2)
                    worth += Worth({cell.x + dx, cell.y + dy});
            }
        }
        break;
    case SpecialType::Fly_Clear:
        worth += Worth(cell) + kFlyerLanding;
        for (const Direction direction : kDirections)
            worth += Worth(Add(cell, Step(direction)));
        break;
    case SpecialType::Color_Clear: worth += MostCommonColourWorth(1); break;
    case SpecialType::No_Clear: break;
    }
    return worth;
}

// The cases run from the strongest pair down, and each relies on those above having returned.
// `cell` is the swipe's target, where the blast is centred.
float BotPlanner::Combo(Cell cell, SpecialType first, SpecialType second) const {
    if (first == SpecialType::Color_Clear && second == SpecialType::Color_Clear) {
        float worth = 0;
        for (int y = 0; y < m_height; ++y) {
            for (int x = 0; x < m_width; ++x)
                worth += Worth({x, y});
        }
        return worth;
    }
    if (first == SpecialType::Color_Clear || second == SpecialType::Color_Clear) {
        const SpecialType other = first == SpecialType::Color_Clear ? second : first;
        // The factor makes up for the pieces of a colour turning into copies of the other special:
        // each piece's worth counts 10 times for an area special, 6 times for the rest.
        return MostCommonColourWorth(other == SpecialType::Area_Clear ? 10 : 6);
    }
    if (first == SpecialType::Fly_Clear || second == SpecialType::Fly_Clear) {
        if (first == second)
            return 3 * kFlyerLanding + Blast(cell, SpecialType::Area_Clear) / 2;
        return kFlyerLanding * 2 + Blast(cell, first == SpecialType::Fly_Clear ? second : first);
    }
    // The cell where the row and column cross is counted twice.
    if (IsLine(first) && IsLine(second))
        return Blast(cell, SpecialType::Row_Clear) + Blast(cell, SpecialType::Col_Clear);
    if (first == SpecialType::Area_Clear && second == SpecialType::Area_Clear) {
        float worth = 0;
        for (int dy = -3; dy <= 3; ++dy) {
            for (int dx = -3; dx <= 3; ++dx) {
                // A 7x7 block without its corners: 45 cells.
                if (std::abs(dx) != 3 || std::abs(dy) != 3)
                    worth += Worth({cell.x + dx, cell.y + dy});
            }
        }
        return worth;
    }
    // What is left is a line with an area special: three rows and three columns around the cell.
    // Rows and columns beyond the edge add 0.
    float worth = 0;
    for (int d = -1; d <= 1; ++d) {
        worth += Blast({cell.x, cell.y + d}, SpecialType::Row_Clear);
        worth += Blast({cell.x + d, cell.y}, SpecialType::Col_Clear);
    }
    return worth;
}

// Returns the average over the colours on the board, not the worth of the most common one. If two
// colours are worth 10 and 6 and `each` is 6, the result is (60 + 36) / 2 = 48.
float BotPlanner::MostCommonColourWorth(float each) const {
    std::map<int, float> byColour;
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            const BotCell& here = At({x, y});
            if (here.hasPiece && here.kind == PieceKind::Plain && here.special == SpecialType::No_Clear &&
                here.type >= 1 && here.type <= 6)
                byColour[here.type] += Worth({x, y}) * each;
        }
    }
    // The colour is drawn at random from the pieces, so expect the average.
    float total = 0;
    for (const auto& [colour, worth] : byColour)
        total += worth;
    // Without a plain coloured piece there is nothing to divide by.
    return byColour.empty() ? 0 : total / static_cast<float>(byColour.size());
}

}  // namespace hearthside

/*
 * Finds matches, decides which special each one makes and plays the merge into it. FindRuns
 * measures the lines and the square through a cell; MatchItem uses it where the special belongs on
 * the given cell, MatchAuto where BuildEff has to choose the cell. The outcome is left as codes in
 * Status_Arr. MatchObstacle turns those codes into hits in ObsStatus_Arr, so it has to run after
 * the marking. The Contract methods slide marked pieces into the creation cell, and MakeCombine
 * gives the piece there its special. Many tests compare CellState values by order, so the order of
 * that enum matters.
 */
#include "match3/rules/GameMatch.h"

#include <array>
#include <optional>

#include "engine/animation/Tweens.h"
#include "match3/GameControl.h"
#include "match3/views/BaseBox.h"
#include "match3/views/BigObstacle.h"

namespace hearthside {
namespace {

constexpr Cell kAlongX{1, 0};
constexpr Cell kAlongY{0, 1};

/// A matchable reference: a colour or a ball, as plain or ball kind.
bool IsMatchable(PieceType type, PieceKind kind) {
    // The unsigned cast turns a negative type into a huge value, -1 into 4294967295, so one
    // comparison rejects types below the range as well as above it.
    const auto value = static_cast<unsigned>(static_cast<int>(type));
    return value <= static_cast<unsigned>(PieceType::Ball) &&
           (kind == PieceKind::Plain || kind == PieceKind::Ball);
}

/// The three other cells of the four squares that a cell can be a corner of, in the order they are tried.
std::array<std::array<Cell, 3>, 4> SquaresAround(Cell cell) {
    const int x = cell.x;
    const int y = cell.y;
    return {{{Cell{x, y - 1}, Cell{x - 1, y}, Cell{x - 1, y - 1}},
             {Cell{x, y - 1}, Cell{x + 1, y}, Cell{x + 1, y - 1}},
             {Cell{x, y + 1}, Cell{x - 1, y}, Cell{x - 1, y + 1}},
             {Cell{x, y + 1}, Cell{x + 1, y}, Cell{x + 1, y + 1}}}};
}

/// The shape of the runs through a cell, from the one that makes the strongest special down; none for a
/// plain match of three.
std::optional<GameMatch::Shape> ShapeOf(const GameMatch::Runs& runs, bool isBall) {
    using Shape = GameMatch::Shape;
    // The order of the tests settles overlaps: 5 across and 3 down is a HorizontalFive, 4 across
    // and 3 down a Cross, and 3 across with a square a Square.
    const auto [a, b, d] = runs;
    if (a >= 5)
        return Shape::HorizontalFive;
    if (b >= 5)
        return Shape::VerticalFive;
    if (a >= 3 && b >= 3)
        return Shape::Cross;
    if (a == 4)
        return Shape::HorizontalFour;
    if (b == 4)
        return Shape::VerticalFour;
    if (d)
        return Shape::Square;
    if (isBall && a == 3)
        return Shape::HorizontalBalls;
    if (isBall && b == 3)
        return Shape::VerticalBalls;
    return std::nullopt;
}

/// The creation code that a swap's match of that shape leaves on the swapped cell.
CellState CreationCode(std::optional<GameMatch::Shape> shape) {
    using Shape = GameMatch::Shape;
    // Runs that match without a shape are a plain three, so the cell is just cleared.
    if (!shape)
        return CellState::PrepareToClear;
    switch (*shape) {
    case Shape::HorizontalFive: return CellState::CreateColorRowClear;
    case Shape::VerticalFive: return CellState::CreateColorColClear;
    case Shape::Cross: return CellState::CreateAreaClear;
    case Shape::HorizontalFour: return CellState::CreateRowClear;
    case Shape::VerticalFour: return CellState::CreateColClear;
    case Shape::Square: return CellState::CreateFlyClear;
    case Shape::HorizontalBalls:
    case Shape::VerticalBalls: return CellState::CreateBallClear;
    }
    return CellState::PrepareToClear;
}

SpecialType SpecialOf(CellState code) {
    switch (code) {
    case CellState::CreateFlyClear: return SpecialType::Fly_Clear;
    // Row and column change places between code and special: four in a horizontal line leave
    // CreateRowClear, which becomes Col_Clear, and four in a vertical line become Row_Clear.
    case CellState::CreateRowClear: return SpecialType::Col_Clear;
    case CellState::CreateColClear: return SpecialType::Row_Clear;
    case CellState::CreateAreaClear: return SpecialType::Area_Clear;
    case CellState::CreateColorRowClear:
    case CellState::CreateColorColClear: return SpecialType::Color_Clear;
    default: return SpecialType::No_Clear;
    }
}

}  // namespace

BaseBox* GameMatch::PieceAt(Cell cell) const {
    // Cells off the board give null like empty ones, so callers need only one test.
    return board.Contains(cell) ? board.Box_Arr[cell].Get() : nullptr;
}

CellState& GameMatch::State(Cell cell) const {
    return board.Status_Arr[cell];
}

bool GameMatch::CheckSame(Cell cell, PieceType type, PieceKind kind) const {
    // The bounds come first because PaoPao_Arr is indexed below. Kind has to agree as well as
    // type, so a ball does not join a run of plain pieces of its type.
    if (!board.Contains(cell) || !IsMatchable(type, kind))
        return false;
    const BaseBox* piece = PieceAt(cell);
    return piece && !piece->m_moving && piece->rubberLv <= 0 && piece->m_type == type &&
           piece->m_kind == kind && !board.PaoPao_Arr[cell];
}

int GameMatch::MatchX(Cell cell, bool flag) {
    return MatchLine(cell, kAlongX, flag);
}

int GameMatch::MatchY(Cell cell, bool flag) {
    return MatchLine(cell, kAlongY, flag);
}

int GameMatch::MatchLine(Cell cell, Cell step, bool flag) {
    // A falling piece matches nothing, neither as a neighbour nor where the run is measured from.
    const BaseBox* piece = PieceAt(cell);
    // Only the type is tested here, by passing Plain. A piece of an unmatchable kind fails at
    // CheckSame on its neighbours instead and gets a run of 1.
    if (!piece || piece->m_moving || !IsMatchable(piece->m_type, PieceKind::Plain))
        return 0;
    const PieceType type = piece->m_type;
    const PieceKind kind = piece->m_kind;
    // Grass is looked for only when marking, so a measuring call leaves the board untouched.
    bool hasGrass = flag && board.GrassBg_Arr[cell];
    int count = 1;
    for (const Cell direction : {step * -1, step}) {
        for (Cell next = cell + direction; CheckSame(next, type, kind); next = next + direction) {
            ++count;
            if (!flag)
                continue;
            // Only Available cells are marked; a creation code from another match must survive.
            // The starting cell is left to the caller, which knows whether it becomes a special.
            if (State(next) == CellState::Available)
                State(next) = CellState::PrepareToClear;
            hasGrass = hasGrass || board.GrassBg_Arr[next];
        }
    }
    // Spreading waits until the whole run has been walked, because grass on its last cell has to
    // reach the first one too.
    if (flag && hasGrass)
        GrassLine(cell, step);
    return count;
}

void GameMatch::GrassLine(Cell cell, Cell step) {
    // Needs a piece on the cell, which MatchLine has made sure of.
    const BaseBox& piece = *PieceAt(cell);
    const PieceType type = piece.m_type;
    const PieceKind kind = piece.m_kind;
    for (const Cell direction : {step * -1, step}) {
        for (Cell next = cell + direction; CheckSame(next, type, kind); next = next + direction)
            gameControl.gameDoObj->SetGrassBg(next);
    }
    board.GrassBg_Arr[cell] = true;
}

bool GameMatch::MatchSquare(Cell cell, bool flag) {
    const BaseBox* piece = PieceAt(cell);
    if (!piece || piece->m_moving)
        return false;
    // The first complete square wins, so a cell in the middle of a larger block marks three others
    // and no more.
    for (const auto& square : SquaresAround(cell)) {
        const bool isComplete = std::ranges::all_of(
            square, [&](Cell other) { return CheckSame(other, piece->m_type, piece->m_kind); });
        if (!isComplete)
            continue;
        // As in MatchLine, the cell's own state is left to the caller. Grass under one corner
        // spreads to all four.
        if (flag) {
            bool hasGrass = board.GrassBg_Arr[cell];
            for (const Cell other : square) {
                if (State(other) == CellState::Available)
                    State(other) = CellState::PrepareToClear;
                hasGrass = hasGrass || board.GrassBg_Arr[other];
            }
            if (hasGrass) {
                gameControl.gameDoObj->SetGrassBg(cell);
                for (const Cell other : square)
                    gameControl.gameDoObj->SetGrassBg(other);
            }
        }
        return true;
    }
    return false;
}

GameMatch::Runs GameMatch::FindRuns(Cell cell, bool mark) {
    // Measured first without marking, because the marking pass marks a run of whatever length.
    // With 3 across and 2 down, only the row is marked and the piece above or below stays
    // Available.
    const Runs runs{MatchX(cell, false), MatchY(cell, false), MatchSquare(cell, false)};
    if (!mark || !runs.Matches())
        return runs;
    if (runs.across >= 3)
        MatchX(cell, true);
    if (runs.down >= 3)
        MatchY(cell, true);
    if (runs.square)
        MatchSquare(cell, true);
    return runs;
}

bool GameMatch::MatchItem(Cell cell, bool flag) {
    const BaseBox* piece = PieceAt(cell);
    // A state beyond BuildSpecial means that the cell has already been claimed, and matching it
    // again would overwrite its code.
    if (!piece || board.PaoPao_Arr[cell] || State(cell) > CellState::BuildSpecial ||
        piece->m_kind > PieceKind::Ball)
        return false;
    const Runs runs = FindRuns(cell, flag);
    if (!flag || !runs.Matches())
        return runs.Matches();
    // Written after FindRuns, which marks the others but not this cell. A swap that makes 4 across
    // leaves CreateRowClear here and PrepareToClear on the Available cells of the run.
    State(cell) = CreationCode(ShapeOf(runs, piece->m_kind == PieceKind::Ball));
    return true;
}

bool GameMatch::MatchAll(bool flag) {
    for (const Cell cell : board.Cells()) {
        // Without flag the sweep stops at the first match and reports it. With flag it covers the
        // whole board and returns false whatever it marked, so the result is then to be read from
        // Status_Arr.
        if (PieceAt(cell) && MatchAuto(cell, flag) && !flag)
            return true;
    }
    return false;
}

bool GameMatch::MatchAuto(Cell cell, bool flag) {
    const BaseBox* piece = PieceAt(cell);
    // Unlike MatchItem this does not look at the state, so the sweep comes back to cells that an
    // earlier one has marked; BuildEff keeps such a run from making a second special. Pieces
    // already being pulled into a special are left out.
    if (!piece || board.PaoPao_Arr[cell] || piece->m_bContract || piece->rubberLv > 0 ||
        piece->m_kind > PieceKind::Ball || piece->m_type > PieceType::Ball)
        return false;
    const Runs runs = FindRuns(cell, flag);
    if (!flag || !runs.Matches())
        return runs.Matches();
    if (const std::optional<Shape> eff = ShapeOf(runs, piece->m_kind == PieceKind::Ball))
        BuildEff(cell, *eff);
    else
        State(cell) = CellState::PrepareToClear;
    return true;
}

bool GameMatch::InRun(Cell from, Cell to) const {
    const BaseBox* piece = PieceAt(from);
    if (!piece || !board.Contains(to))
        return false;
    // The sign of the distance on each axis, so {2,3} to {4,3} steps by {1,0} and tests x 3 and 4.
    // Cells that share no line are no endless loop: the walk ends at the first piece that differs
    // or at the edge.
    const Cell step{(to.x > from.x) - (to.x < from.x), (to.y > from.y) - (to.y < from.y)};
    for (Cell next = from; next != to;) {
        next = next + step;
        if (!CheckSame(next, piece->m_type, piece->m_kind))
            return false;
    }
    return true;
}

void GameMatch::BuildEff(Cell cell, Shape eff) {
    struct Placing {
        Cell offset;
        CellState code;
        bool alongX;
    };
    Placing placing{};
    switch (eff) {
    case Shape::Square:
        // A square that already holds a creation code feeds that special instead of making
        // another.
        State(cell) = MatchAutoSquare(cell) ? CellState::PrepareToClear : CellState::CreateFlyClear;
        return;
    case Shape::Cross:
        // These calls also write: when an arm already holds a creation code, they set this cell to
        // PrepareToClear. The area special is made only if both arms are without one.
        if (!MatchAutoY(cell) && !MatchAutoX(cell))
            State(cell) = CellState::CreateAreaClear;
        return;
    case Shape::VerticalFour: placing = {{0, 2}, CellState::CreateColClear, false}; break;
    // Offsets count from the cell where the sweep meets the run. A horizontal four starting at x 2
    // gets its special at 3, a five starting there at 4, its middle.
    case Shape::HorizontalFour: placing = {{1, 0}, CellState::CreateRowClear, true}; break;
    case Shape::VerticalFive: placing = {{0, 2}, CellState::CreateColorColClear, false}; break;
    case Shape::HorizontalFive: placing = {{2, 0}, CellState::CreateColorRowClear, true}; break;
    case Shape::HorizontalBalls: placing = {{1, 0}, CellState::CreateBallClear, true}; break;
    case Shape::VerticalBalls: placing = {{0, 1}, CellState::CreateBallClear, false}; break;
    }
    // True means that the run has its special already and the state of this cell is settled.
    if (placing.alongX ? MatchAutoX(cell) : MatchAutoY(cell))
        return;
    // The scan meets a run at its first cell, but a piece being pulled into another special is passed
    // over and then the offset can leave the run or the board: the special is born where the scan is.
    const Cell target = cell + placing.offset;
    if (!InRun(cell, target)) {
        State(cell) = placing.code;
        return;
    }
    // When the sweep goes on to the rest of the run, MatchAutoLine finds the code on target, so
    // they become PrepareToClear and target keeps its code.
    State(cell) = CellState::PrepareToClear;
    State(target) = placing.code;
}

bool GameMatch::MatchAutoX(Cell cell) {
    return MatchAutoLine(cell, kAlongX);
}

bool GameMatch::MatchAutoY(Cell cell) {
    return MatchAutoLine(cell, kAlongY);
}

bool GameMatch::MatchAutoLine(Cell cell, Cell step) {
    // The cell is itself a creation cell, which must not be turned into an ordinary clear.
    if (State(cell) > CellState::PrepareToClear)
        return true;
    const BaseBox* piece = PieceAt(cell);
    if (!piece)
        return false;
    for (const Cell direction : {step * -1, step}) {
        for (Cell next = cell + direction; CheckSame(next, piece->m_type, piece->m_kind);
             next = next + direction) {
            // Codes above PrepareToClear stand for specials to be made. One in the same run takes
            // this cell along as a piece to clear.
            if (State(next) > CellState::PrepareToClear) {
                State(cell) = CellState::PrepareToClear;
                return true;
            }
        }
    }
    return false;
}

bool GameMatch::MatchAutoSquare(Cell cell) const {
    const BaseBox* piece = PieceAt(cell);
    if (!piece)
        return false;
    for (const auto& square : SquaresAround(cell)) {
        const bool isComplete = std::ranges::all_of(square, [&](Cell other) {
            // Corners are compared by type alone, without the tests for kind, movement and rubber
            // that CheckSame makes.
            const BaseBox* corner = PieceAt(other);
            return corner && corner->m_type == piece->m_type;
        });
        if (isComplete &&
            std::ranges::any_of(square, [&](Cell other) { return State(other) > CellState::PrepareToClear; }))
            return true;
    }
    return false;
}

bool GameMatch::MatchSpecial(const Ref<BaseBox>& box1, const Ref<BaseBox>& box2, bool flag) {
    if (!box1 || !box2 || board.PaoPao_Arr[box1->GetCell()] || board.PaoPao_Arr[box2->GetCell()])
        return false;
    // box1 has the first say: when both are specials, only box1 is considered and marked, and box2
    // gets its turn only if box1 has none.
    for (const auto& [fired, other] :
         {std::pair{box1.Get(), box2.Get()}, std::pair{box2.Get(), box1.Get()}}) {
        if (fired->m_specialType == SpecialType::No_Clear)
            continue;
        // A colour special needs a partner below Bottle in the type order. Otherwise the swap is
        // refused outright, without trying the other piece.
        if (fired->m_specialType == SpecialType::Color_Clear && other->m_type >= PieceType::Bottle)
            return false;
        if (flag)
            State(fired->GetCell()) = CellState::PrepareToClear;
        return true;
    }
    return false;
}

void GameMatch::MatchObstacle() {
    for (int y = 0; y < board.m_height; ++y) {
        for (int x = 0; x < board.m_width; ++x) {
            const Cell cell{x, y};
            // The hits go to ObsStatus_Arr while this scan reads Status_Arr, so a struck obstacle
            // does not pass the hit on to its own neighbours.
            if (State(cell) > CellState::BuildSpecial && !board.Cage_Arr[cell])
                MatchObstacle(cell);
        }
    }
}

void GameMatch::MatchObstacle(Cell cell) {
    const BaseBox* piece = PieceAt(cell);
    // A piece under ice does not strike its neighbours.
    if (!piece || piece->iceLv > 0)
        return;
    const PieceType type = piece->m_type;
    for (const Cell step : {Cell{1, 0}, Cell{-1, 0}, Cell{0, -1}, Cell{0, 1}})
        MatchObstacle2(cell + step, type);
}

void GameMatch::MatchObstacle2(Cell cell, PieceType type) {
    // Cells past the edge are dropped here, so the caller can pass all four neighbours. A cell
    // that is already marked takes no hit from beside it.
    if (!board.Contains(cell) || State(cell) != CellState::Available)
        return;
    bool isHit = false;
    // The outermost thing on the cell takes the hit: an obstacle first, then PaoPao_Arr, and the
    // piece only when neither is there.
    if (board.Obstacle_Arr[cell]) {
        isHit = ObstacleTakesHit(cell, type);
    } else if (board.PaoPao_Arr[cell]) {
        isHit = true;
    } else if (const BaseBox* piece = PieceAt(cell); piece && !board.Cage_Arr[cell]) {
        const PieceKind kind = piece->m_kind;
        const bool reactsToNeighbours = kind == PieceKind::Plain || kind == PieceKind::Jelly ||
                                        kind == PieceKind::GrassBag || kind == PieceKind::JamJar ||
                                        kind == PieceKind::GiftBox;
        // Rubber reacts whatever the piece is, while the kinds listed above count only for pieces
        // of type Bottle.
        isHit = (piece->m_type == PieceType::Bottle && reactsToNeighbours) || piece->rubberLv >= 1;
    }
    // Set and not counted, so an obstacle between two cleared pieces is still hit once per scan.
    if (isHit)
        board.ObsStatus_Arr[cell] = ObstacleHit::Hit;
}

bool GameMatch::ObstacleTakesHit(Cell cell, PieceType type) {
    Obstacle& obstacle = *board.Obstacle_Arr[cell];
    // A carton of one colour opens only for a match of that colour, so the type of the cleared
    // piece is passed all the way down.
    if (obstacle.Kind() == ObstacleKind::ColourCarton)
        return obstacle.m_type == static_cast<int>(type);
    if (obstacle.Kind() == ObstacleKind::Big &&
        obstacle.m_type == static_cast<int>(BigObstacleType::ClothSet)) {
        // A set of cloths takes the hit only while ExistType accepts the colour.
        auto* cloths = dynamic_cast<BigObstacle*>(&obstacle);
        return cloths && cloths->ExistType(static_cast<int>(type));
    }
    return true;
}

bool GameMatch::CheckAvail(Cell cell) const {
    return board.Contains(cell) && State(cell) == CellState::Available;
}

bool GameMatch::CheckPrepareClear(Cell cell) const {
    return board.Contains(cell) && State(cell) > CellState::BuildSpecial;
}

void GameMatch::ContractX(Cell cell) {
    ContractLine(cell, kAlongX);
}

void GameMatch::ContractY(Cell cell) {
    ContractLine(cell, kAlongY);
}

void GameMatch::ContractLine(Cell cell, Cell step) {
    BaseBox* piece = PieceAt(cell);
    if (!piece)
        return;
    // Marks the creation piece itself, so that MatchAuto and ContractItem pass over it until
    // MakeCombine clears the flag.
    piece->m_bContract = true;
    const PieceType type = piece->m_type;
    const PieceKind kind = piece->m_kind;
    for (const Cell direction : {step * -1, step}) {
        // Stops at the first cell that is not marked for a plain clear, so another creation cell
        // in the line is not swallowed. Pulled pieces leave the board at once, but the walk only
        // moves outwards and does not meet the gaps.
        for (Cell next = cell + direction;
             CheckSame(next, type, kind) && State(next) == CellState::PrepareToClear; next = next + direction)
            ContractItem(next, type, cell);
    }
}

void GameMatch::ContractS(Cell cell) {
    BaseBox* piece = PieceAt(cell);
    if (!piece)
        return;
    piece->m_bContract = true;
    const PieceType type = piece->m_type;
    const PieceKind kind = piece->m_kind;
    const int x = cell.x;
    const int y = cell.y;
    // Row i belongs to square i of SquaresAround, so the two orders must stay in step. It lists
    // the cells that extend the square along the row and column of the creation cell: for {4,4}
    // and the first square these are {2,4}, {5,4}, {4,2} and {4,5}.
    const std::array<std::array<Cell, 4>, 4> fifths{{
        {Cell{x - 2, y}, Cell{x + 1, y}, Cell{x, y - 2}, Cell{x, y + 1}},
        {Cell{x - 1, y}, Cell{x + 2, y}, Cell{x, y - 2}, Cell{x, y + 1}},
        {Cell{x - 2, y}, Cell{x + 1, y}, Cell{x, y - 1}, Cell{x, y + 2}},
        {Cell{x - 1, y}, Cell{x + 2, y}, Cell{x, y - 1}, Cell{x, y + 2}},
    }};
    const auto squares = SquaresAround(cell);
    for (std::size_t i = 0; i < squares.size(); ++i) {
        // Pieces pulled for an earlier square are gone from Box_Arr, so a later square that shares
        // one of them no longer counts as complete.
        if (!std::ranges::all_of(squares[i], [&](Cell other) { return CheckSame(other, type, kind); }))
            continue;
        for (const Cell other : squares[i])
            ContractItem(other, type, cell);
        // At most one extra piece joins for each square. It needs only to match, not to be marked.
        for (const Cell fifth : fifths[i]) {
            if (CheckSame(fifth, type, kind)) {
                ContractItem(fifth, type, cell);
                break;
            }
        }
    }
}

void GameMatch::ContractItem(Cell cell, PieceType type, Cell creation) {
    BaseBox* piece = PieceAt(cell);
    // A refused piece stays on the board with its state unchanged. Ice, a cage or a special of its
    // own must not vanish in the merge.
    if (!piece || piece->m_bContract || piece->iceLv > 0 || board.Cage_Arr[cell] ||
        piece->m_specialType != SpecialType::No_Clear)
        return;
    GameAction& action = *gameControl.gameAction;
    if (piece->m_isBubble)
        action.CollectTarget(cell, Goal::Bubble);
    if (piece->m_kind == PieceKind::Ball) {
        // A ball counts for the ball goal only and goes without the bear, colour and time bomb
        // steps of a plain piece.
        piece->m_kind = PieceKind::Plain;
        action.CollectTarget(cell, Goal::Ball);
    } else {
        action.CollectBear(cell);
        // The cast relies on Goal and PieceType using the same numbers for the colours.
        action.CollectTarget(cell, static_cast<Goal>(type));
        gameControl.gameDoObj->DoTimeBomb(type);
    }
    piece->StopMove();
    // Stretched along the way it travels: wide when the column differs, which includes the
    // diagonal corner of a square, and tall otherwise.
    const Vec2 squash = cell.x != creation.x ? Vec2{1.2F, 0.8F} : Vec2{0.8F, 1.2F};
    piece->m_bContract = true;
    Node& node = piece->GetNode();
    const Vec2 destination = board.GetPoint(creation);
    // The slide starts at 0.07, before the squash ends at 0.1, and arrives at 0.25. The node is
    // destroyed only then.
    node.Play(Together(ScaleTo(node, squash, 0.1),
                       Sequence(Wait(0.07), MoveTo(node, destination, 0.18).Eased(Ease::Linear)))
                  .Then([&node] { node.Destroy(); }));
    // The cell is empty for the board from now on, although the node is still sliding.
    board.Box_Arr[cell] = nullptr;
}

void GameMatch::MakeCombine(Cell cell, CellState code) {
    BaseBox* piece = PieceAt(cell);
    if (!piece)
        return;
    Node& node = piece->GetNode();
    // Drawn above the pieces that slide in under it.
    node.BringToFront();
    const Ref<BaseBox> born = piece;
    // The wait of 0.2 ends shortly before the pulled pieces arrive at 0.25, so the special is
    // there to meet them. The reference is tested again because the piece can be gone by then.
    node.Play(Sequence(Wait(0.2), Call([this, born, cell, code] {
                           if (!born)
                               return;
                           gameControl.gameAction->CollectBear(cell);
                           gameControl.gameAction->BuildAction(cell);
                           // A code without a special, such as PrepareToClear, leaves the piece as
                           // it was.
                           if (const SpecialType special = SpecialOf(code); special != SpecialType::No_Clear)
                               born->SetSpecial(special);
                           // Opens the piece to matching again, now that the merge has been
                           // carried out.
                           born->m_bContract = false;
                       }),
                       ScaleTo(node, 1.3F, 0.1), ScaleTo(node, 1.0F, 0.1)));
}

}  // namespace hearthside

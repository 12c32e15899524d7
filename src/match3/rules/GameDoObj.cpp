/*
 * Turns the marks in Status_Arr and ObsStatus_Arr into damage on cages, ice, covers, blocker
 * pieces, sand and oil. The sweeps hand board cells to a Clear method, which lowers a level,
 * reports to GameAction and, once nothing is left, empties the grid slot before the view shrinks
 * away. Cages, ice and covers reset both marks after reacting, so the order of the sweeps decides
 * which layer takes a hit, while sand and oil leave the marks standing. Slower effects raise
 * m_clearTime, and a gift box's throw is counted in m_flyCount until it lands. Oil and grass are
 * boolean grids from which the tile layer is redrawn.
 */
#include "match3/rules/GameDoObj.h"

#include "engine/Application.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "framework/sound/AudioManager.h"
#include "match3/GameControl.h"
#include "match3/views/BaseBox.h"
#include "match3/views/Cage.h"
#include "match3/views/Floor.h"
#include "match3/views/MapGround.h"
#include "match3/views/Obstacle.h"
#include "match3/views/PaoPao.h"

// The reactions of the layers of a cell and of the blocker pieces. Obstacles are in GameDoObjObstacle.cpp.
namespace hearthside {
namespace {

/// A jam jar stands for this many cells of oil in the oil goal.
constexpr int kOilPerJamJar = 9;
// The waits are lower bounds: m_clearTime is raised to them with std::max, so a longer wait
// already set by another blocker stays.
constexpr double kGrassBagWait = 0.4;
constexpr double kGiftBoxWait = 0.3;
constexpr double kTimeBombWait = 0.3;
constexpr double kRedrawDelay = 0.2;
constexpr double kDuckRefillDelay = 0.2;
/// The specials that a gift box throws, one of them at random.
constexpr std::array kGiftSpecials{SpecialType::Row_Clear, SpecialType::Col_Clear, SpecialType::Area_Clear,
                                   SpecialType::Fly_Clear};
constexpr float kThrowPower = 150;
constexpr double kThrowTime = 0.5;

// Oil spreads at the end of a turn across shared sides only; the diagonals count just for a broken
// jam jar.
constexpr std::array<Cell, 4> kNeighbours{Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}};

// Relies on the declaration order of CellState: PrepareToClear and whatever is declared after it
// count as marked.
bool IsMarked(CellState state) {
    return state >= CellState::PrepareToClear;
}

}  // namespace

// Both marks go together because the Clear methods test different ones: ClearCage and ClearRubber
// accept either, ClearIce only the status. A mark left behind would let a lower layer react to the
// same hit.
void GameDoObj::AbsorbHit(Cell cell) {
    board.Status_Arr[cell] = CellState::Available;
    board.ObsStatus_Arr[cell] = ObstacleHit::NotHit;
}

// The view must already be off its grid, since it lives on here until the animation ends. With a
// delay of 0.1 and 0.2 seconds of shrinking, as for soup, it is destroyed after 0.3. A null node
// is ignored.
void GameDoObj::Vanish(const NodeRef& node, double seconds, double delay) {
    if (!node)
        return;
    gameControl.Play(Sequence(Wait(delay), ScaleTo(node, 0, seconds)).Then([node = Ref<Node>(node)] {
        if (node)
            node->Destroy();
    }));
}

// The slot is emptied at once, although the view shrinks for a while longer, so later steps of the
// pass find the cell free. An empty cell is a no-op, which makes a second call harmless.
void GameDoObj::RemovePiece(Cell cell, double seconds, double delay) {
    const Ref<BaseBox> piece = std::exchange(board.Box_Arr[cell], nullptr);
    if (!piece)
        return;
    piece->StopMove();
    Vanish(piece, seconds, delay);
}

// Looks in the slot of the cell the piece names now, so a piece that has moved still counts, while
// a removed one finds another piece or nothing there. Contains comes first to keep the index in
// range.
bool GameDoObj::IsOnBoard(const Ref<BaseBox>& piece) const {
    return piece && board.Contains(piece->GetCell()) && board.Box_Arr[piece->GetCell()] == piece;
}

// The bubble is a goal of its own, on top of whatever the piece counts for. The flag is not
// lowered here, so a caller must use this once per piece, when it breaks.
void GameDoObj::CollectBubble(const BaseBox& piece, Cell cell) {
    if (!piece.m_isBubble)
        return;
    PlaySound("m_bubble");
    gameControl.gameAction->CollectTarget(cell, Goal::Bubble);
}

// ---- Cages ----

void GameDoObj::DoCage() {
    for (const Cell cell : board.Cells()) {
        if (board.Cage_Arr[cell])
            ClearCage(cell);
    }
}

// Either mark is enough for a cage. One of level 2 drops to 1 and stays; the next hit brings it to
// 0 and takes it off the grid. The hit is absorbed in both cases, so the piece inside is not
// reached by the hit that opens its cage.
void GameDoObj::ClearCage(Cell cell) {
    if (!IsMarked(board.Status_Arr[cell]) && board.ObsStatus_Arr[cell] != ObstacleHit::Hit)
        return;
    if (const Ref<Cage> cage = board.Cage_Arr[cell]) {
        --cage->m_level;
        gameControl.gameAction->CageAction(cell);
        PlaySound("m_cage");
        if (cage->m_level <= 0) {
            board.Cage_Arr[cell] = nullptr;
            Vanish(cage, 0.1);
        } else {
            cage->SetLevel();
        }
    }
    AbsorbHit(cell);
}

// ---- Ice, covers and blocker pieces ----

void GameDoObj::DoIce() {
    for (const Cell cell : board.Cells()) {
        const Ref<BaseBox> piece = board.Box_Arr[cell];
        if (!piece)
            continue;
        // The else keeps a cell to one reaction: a piece with both ice and a cover loses ice first
        // and keeps the cover for a later hit. Pieces that match neither branch keep their marks.
        if (piece->iceLv > 0)
            ClearIce(cell);
        else if (piece->rubberLv > 0 || piece->m_type == PieceType::Bottle ||
                 piece->m_kind == PieceKind::GiftBox || piece->m_kind == PieceKind::Stone)
            ClearRubber(cell);
    }
}

void GameDoObj::ClearIce(Cell cell) {
    // Ice wants the cell itself marked. An ObstacleHit alone returns here and stays set, since
    // AbsorbHit is not reached.
    if (!IsMarked(board.Status_Arr[cell]))
        return;
    if (const Ref<BaseBox> piece = board.Box_Arr[cell]; piece && piece->iceLv > 0) {
        gameControl.gameAction->IceAction(cell);
        --piece->iceLv;
        piece->SetIce(piece->iceLv);
        PlaySound("m_ice");
    }
    AbsorbHit(cell);
}

void GameDoObj::ClearRubber(Cell cell) {
    // Narrower than IsMarked: of the states, only PrepareToClear itself counts, not those after
    // it, unless the cell also carries an obstacle hit.
    if (board.ObsStatus_Arr[cell] != ObstacleHit::Hit && board.Status_Arr[cell] != CellState::PrepareToClear)
        return;
    const Ref<BaseBox> piece = board.Box_Arr[cell];
    if (!piece) {
        AbsorbHit(cell);
        return;
    }
    GameAction& action = *gameControl.gameAction;
    // A cover shields what it lies on, because the branches exclude each other. Jelly of level 2
    // under a cover of 1 is still at 2 after the first hit and drops to 1 with the second.
    if (piece->rubberLv > 0) {
        --piece->rubberLv;
        piece->SetRubber(piece->rubberLv);
        PlaySound("m_rubber");
        action.RubberAction(cell);
        // Soup leaves with its last cover; any other kind stays on the board, uncovered.
        if (piece->rubberLv <= 0 && piece->m_kind == PieceKind::Soup) {
            action.CollectTarget(cell, Goal::Soup);
            RemovePiece(cell, 0.2, 0.1);
        }
    } else if (piece->m_type == PieceType::Bottle) {
        switch (piece->m_kind) {
        case PieceKind::Plain:
            CollectBubble(*piece, cell);
            PlaySound("m_pingzi");
            action.CollectTarget(cell, Goal::Bottle);
            RemovePiece(cell, 0.1);
            break;
        case PieceKind::Jelly:
            --piece->m_level;
            piece->SetJelly();
            PlaySound("m_jelly");
            if (piece->m_level > 0) {
                action.DoJellyAction(cell);
                break;
            }
            CollectBubble(*piece, cell);
            action.CollectTarget(cell, Goal::Jelly);
            RemovePiece(cell, 0.1);
            break;
        case PieceKind::GrassBag:
            --piece->m_level;
            piece->SetBagLevel();
            PlaySound("m_grassbag");
            if (piece->m_level > 0)
                break;
            // The bag leaves its slot and the cell gets its grass before MatchColRowBag runs, so
            // that call already sees the bag gone. DoGrass counts the new grass later.
            RemovePiece(cell, 0.2);
            board.GrassBg_Arr[cell] = true;
            gameControl.gameClear->MatchColRowBag(cell);
            gameControl.m_clearTime = std::max(gameControl.m_clearTime, kGrassBagWait);
            break;
        case PieceKind::JamJar:
            --piece->m_level;
            piece->SetJamJarLevel();
            PlaySound("m_grassbag");
            action.OilAction(cell);
            if (piece->m_level > 0)
                break;
            // The jar must be off the board before JamJarBomb recounts, as DoOil adds nine for a
            // jar still in its slot. A jar amid nine cells open to oil keeps the goal level, nine
            // for nine; where only four cells can take oil, the goal falls by five.
            RemovePiece(cell, 0.1);
            JamJarBomb(cell);
            break;
        case PieceKind::GiftBox:
            PlaySound("m_giftbox");
            --piece->m_level;
            piece->DoGiftBox();
            action.GiftBoxAction(cell);
            if (piece->m_level > 0)
                break;
            RemovePiece(cell, 0.1);
            BreakGiftBox(cell);
            break;
        default: break;
        }
    } else if (piece->m_kind == PieceKind::Stone) {
        // For a stone, m_type holds a StoneType and not a colour, hence the cast before the goal
        // is chosen.
        --piece->m_level;
        piece->SetStone();
        action.ChocolateAction(cell);
        PlaySound("m_stone");
        if (piece->m_level <= 0) {
            CollectBubble(*piece, cell);
            if (static_cast<int>(piece->m_type) == static_cast<int>(StoneType::GrassStone))
                action.CollectTarget(cell, Goal::GrassStone);
            RemovePiece(cell, 0.1);
        }
    }
    AbsorbHit(cell);
}

void GameDoObj::BreakGiftBox(Cell cell) {
    // The throw holds the turn open from the break until its special lands, as a flyer does.
    ++gameControl.m_flyCount;
    // Counting up before the delay covers the 0.1 in which nothing flies yet. JumpSpecial must
    // give the count back exactly once on either way out, in its early return or on landing.
    gameControl.After(0.1, [this, cell] { JumpSpecial(cell); });
    gameControl.m_clearTime = std::max(gameControl.m_clearTime, kGiftBoxWait);
}

void GameDoObj::JumpSpecial(Cell cell) {
    std::vector<Ref<BaseBox>> free = gameControl.gameTool->InitBoxList();
    // Drops the pieces that another throw is already heading for, so two boxes broken together
    // choose different targets. For that, m_aim has to be set at launch, not on landing.
    std::erase_if(free, [](const Ref<BaseBox>& piece) { return piece->m_aim; });
    if (free.empty()) {
        // Nothing to throw onto: the turn goes on without it.
        --gameControl.m_flyCount;
        return;
    }
    Random& chance = App().rulesRandom;
    const SpecialType special = chance.Pick(kGiftSpecials);
    const Ref<BaseBox> target = gameControl.gameTool->GetBoxByList(free);
    target->m_aim = true;

    const Ref<BaseBox> flying = Instantiate<BaseBox>(gameControl.m_baseBox, gameControl.m_actionRoot);
    if (flying) {
        flying->GetNode().SetLocalPosition(gameControl.GetPoint(cell));
        flying->SetSpecial(special);
    }
    // The landing point is fixed at launch. If the target moves meanwhile, the flyer does not
    // follow, but the special still goes to that piece wherever it stands.
    const Vec2 landing = gameControl.GetPoint(target->GetCell());
    // The two scalings take 0.4 together and the jump 0.5, so the callback comes with the landing.
    gameControl.Play(Together(Sequence(ScaleTo(flying, 1.3F, 0.2), ScaleTo(flying, 1, 0.2)),
                              JumpTo(flying, landing, kThrowPower, kThrowTime))
                         .Then([this, flying, target, special] {
                             if (flying)
                                 flying->GetNode().Destroy();
                             PlaySound("m_jumpdown");
                             // Only the piece it was aimed at, and only while it is on the board.
                             if (IsOnBoard(target)) {
                                 target->m_aim = false;
                                 target->SetSpecial(special);
                             }
                             // Lowered even when the target has gone, and before DoClear, which
                             // thus runs with this throw no longer counted.
                             --gameControl.m_flyCount;
                             gameControl.DoClear(true);
                         }));
}

// ---- Time bombs ----

double GameDoObj::DoTimeBomb(PieceType type) {
    // Stops at the first live bomb of the colour in board order, so a second one waits until the
    // first has gone off. A bomb of level 3 gives -1 twice and 0.3 on the third call; -1 also
    // stands for no bomb found.
    for (const Cell cell : board.Cells()) {
        const Ref<BaseBox> bomb = board.Box_Arr[cell];
        if (!bomb || bomb->m_kind != PieceKind::TimeBomb || bomb->m_type != type || bomb->m_level <= 0)
            continue;
        --bomb->m_level;
        bomb->SetTimeBomb();
        gameControl.gameAction->TimeNumAction(cell);
        if (bomb->m_level > 0)
            return -1;

        // Here the bomb is still in its slot, unlike the grass bag, but its level is already 0, so
        // the search above would pass it over.
        gameControl.gameClear->MatchColRowBag(cell);
        Log("MatchColRowBag");
        bomb->StopMove();
        board.Box_Arr[cell] = nullptr;
        gameControl.Play(Sequence(ScaleTo(bomb, 1.2F, 0.1), ScaleTo(bomb, 0, 0.1)).Then([bomb] {
            if (bomb)
                bomb->GetNode().Destroy();
        }));
        // The explosion takes the cage whatever its level, without the step by step count of
        // ClearCage.
        if (const Ref<Cage> cage = std::exchange(board.Cage_Arr[cell], nullptr))
            Vanish(cage, 0.1);
        PlaySound("m_timebomb");
        gameControl.m_clearTime = std::max(gameControl.m_clearTime, kTimeBombWait);
        return kTimeBombWait;
    }
    return -1;
}

// ---- Sand and oil ----

void GameDoObj::DoFloor() {
    for (const Cell cell : board.Cells())
        ClearFloor(cell);
}

void GameDoObj::ClearFloor(Cell cell) {
    // Floor needs a mark on the cell itself, and a cage still standing shields it. The marks are
    // not reset afterwards, and sand and oil are tested separately, so one hit reaches both.
    if (!IsMarked(board.Status_Arr[cell]) || board.Cage_Arr[cell])
        return;
    GameAction& action = *gameControl.gameAction;
    if (const Ref<Floor> floor = board.Floor_Arr[cell];
        floor && floor->m_type == static_cast<int>(FloorType::Sand)) {
        --floor->m_level;
        PlaySound("m_sand");
        action.FloorAction(cell);
        if (floor->m_level <= 0) {
            action.CollectTarget(cell, Goal::Sand);
            board.Floor_Arr[cell] = nullptr;
            Vanish(floor, 0.1);
        } else {
            floor->SetLevel();
        }
    }
    if (board.OilBg_Arr[cell]) {
        PlaySound("m_sand");
        action.OilAction(cell);
        // The flag must fall before DoOil, which recounts from the grid.
        board.OilBg_Arr[cell] = false;
        DoOil();
        RedrawOilTiles();
        // Calls off the growth at the end of the turn, since oil was cleared in it.
        gameControl.isExtendOil = false;
    }
}

// Counts afresh each time, so no caller has to track differences: five oil cells and two jars give
// 5 + 2 * 9 = 23.
void GameDoObj::DoOil() {
    int oil = 0;
    for (const Cell cell : board.Cells()) {
        if (board.OilBg_Arr[cell])
            ++oil;
        if (const Ref<BaseBox> piece = board.Box_Arr[cell]; piece && piece->m_kind == PieceKind::JamJar)
            oil += kOilPerJamJar;
    }
    for (int i = 0; i < board.m_targetNum; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        // A goal already at zero is passed over, so oil that spreads later does not reopen it and
        // the completion sound is not repeated.
        if (board.m_collectTargets.at(slot).type != Goal::Oil || board.m_targetCounts.at(slot) <= 0)
            continue;
        // The count is overwritten, not lowered, so this goal can also rise when oil spreads.
        board.m_targetCounts.at(slot) = board.m_targetCounts2.at(slot) = oil;
        const Ref<Text> text = gameControl.gameAction->GoalText(i);
        if (text)
            text->SetNumber(oil);
        if (oil > 0)
            continue;
        PlaySound("game_target_complete");
        if (text)
            SetActive(text, false);
        gameControl.gameAction->TickAction(i);
    }
}

// A piece on the cell does not stop oil. Refusing cells that already have oil keeps the callers
// from announcing the same cell twice.
bool GameDoObj::CheckCanExtendOil(Cell cell) const {
    return board.Contains(cell) && board.ChessBoard_Arr[cell] == BoardValue::Playable &&
           !board.Floor_Arr[cell] && !board.Obstacle_Arr[cell] && !board.OilBg_Arr[cell];
}

void GameDoObj::ExtendOil() {
    gameControl.isExtendOil = false;
    std::vector<Cell> candidates;
    for (const Cell cell : board.Cells()) {
        if (!board.OilBg_Arr[cell])
            continue;
        for (const Cell step : kNeighbours) {
            // A cell beside two oil cells is pushed twice and so has two entries in the draw.
            if (CheckCanExtendOil(cell + step))
                candidates.push_back(cell + step);
        }
    }
    if (candidates.empty())
        return;
    const Cell spread = App().rulesRandom.Pick(candidates);
    board.OilBg_Arr[spread] = true;
    DoOil();
    gameControl.gameAction->OilExtendAction(spread);
    // Only the drawing waits; the grid and the goal are already up to date.
    gameControl.After(kRedrawDelay, [this] { RedrawOilTiles(); });
}

void GameDoObj::JamJarBomb(Cell cell) {
    // Covers the three by three block with the jar's own cell in the middle. Coordinates beyond
    // the edge are turned away by CheckCanExtendOil.
    for (int x = cell.x - 1; x <= cell.x + 1; ++x) {
        for (int y = cell.y - 1; y <= cell.y + 1; ++y) {
            if (!CheckCanExtendOil({x, y}))
                continue;
            gameControl.gameAction->OilExtendAction(cell);
            board.OilBg_Arr[{x, y}] = true;
        }
    }
    DoOil();
    gameControl.After(kRedrawDelay, [this] { RedrawOilTiles(); });
}

// Looks at the goal's type and not its count, so the tile layer keeps showing oil after the goal
// is met.
bool GameDoObj::HasOilGoal() const {
    for (int i = 0; i < board.m_targetNum; ++i) {
        if (board.m_collectTargets.at(static_cast<std::size_t>(i)).type == Goal::Oil)
            return true;
    }
    return false;
}

// The one tile layer draws oil in a level with an oil goal and grass in any other.
void GameDoObj::RedrawTiles() {
    if (gameControl.m_grassLayer && !HasOilGoal())
        gameControl.m_grassLayer->RedrawTiles(board.m_width, board.m_height, board.GrassBg_Arr);
}

void GameDoObj::RedrawOilTiles() {
    if (gameControl.m_grassLayer && HasOilGoal())
        gameControl.m_grassLayer->RedrawTiles(board.m_width, board.m_height, board.OilBg_Arr);
}

// ---- Grass ----

void GameDoObj::SetGrassBg(Cell cell) {
    if (!board.Contains(cell) || board.ChessBoard_Arr[cell] != BoardValue::Playable ||
        board.PaoPao_Arr[cell] || board.Obstacle_Arr[cell])
        return;
    if (const Ref<Cage> cage = board.Cage_Arr[cell]; cage && cage->m_level > 0)
        return;
    // A level of 1 does not block: a bag at 2 keeps grass out, one at 1 lets it in.
    if (const Ref<BaseBox> piece = board.Box_Arr[cell];
        piece && (piece->rubberLv > 0 || piece->iceLv > 0 || piece->m_level > 1))
        return;
    board.GrassBg_Arr[cell] = true;
}

void GameDoObj::DoGrass() {
    bool grew = false;
    for (const Cell cell : board.Cells()) {
        // GrassBg_Arr says that a cell has grass, GrassSp_Arr that it was counted, so a cell
        // counts once. Grass under a cage stays uncounted until a later call finds the cage gone.
        if (!board.GrassBg_Arr[cell] || board.ChessBoard_Arr[cell] != BoardValue::Playable ||
            board.GrassSp_Arr[cell] || board.Cage_Arr[cell])
            continue;
        board.GrassSp_Arr[cell] = true;
        PlaySound("grass");
        gameControl.gameAction->CollectTarget(cell, Goal::Grass);
        gameControl.gameAction->GrassAction(cell);
        grew = true;
    }
    if (grew)
        gameControl.After(kRedrawDelay, [this] { RedrawTiles(); });
}

// ---- Ducks ----

bool GameDoObj::DoDuck() {
    bool left = false;
    for (const Cell cell : board.Cells()) {
        const Ref<BaseBox> duck = board.Box_Arr[cell];
        // A caged duck waits on its exit until the cage is gone.
        if (!duck || duck->m_kind != PieceKind::Duck || board.NutEnd_Arr[cell] != 1 || board.Cage_Arr[cell])
            continue;
        PlaySound("m_duck");
        gameControl.gameAction->CollectTarget(cell, Goal::Duck);
        RemovePiece(cell, 0.1);
        // RemovePiece does not touch the marks, so the status is reset by hand; otherwise the
        // empty cell could keep a pending clear.
        board.Status_Arr[cell] = CellState::Available;
        left = true;
    }
    // One refill serves all the ducks that left, and its 0.2 outlasts their shrinking of 0.1.
    if (left)
        gameControl.FillBoxAfter(kDuckRefillDelay);
    return left;
}

}  // namespace hearthside

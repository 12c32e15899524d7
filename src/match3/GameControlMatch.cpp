// The controller's part in a move: the swap or tap that starts a turn, and the clear passes that follow.

#include "engine/animation/Tweens.h"
#include "engine/core/Log.h"
#include "framework/sound/AudioManager.h"
#include "match3/GameControl.h"
#include "match3/views/BaseBox.h"

namespace hearthside {
namespace {

// Also the wait before SwapCenter spends the move, so that clearing starts when the pieces have
// arrived.
constexpr double kSwapTime = 0.2;
constexpr double kBumpTime = 0.15;
/// After a pass that only cleared plain pieces, and after one that made a special or ended a ball line.
constexpr double kRefillDelay = 0.25;
constexpr double kRefillDelayAfterBirth = 0.3;
// If nothing else feeds the meter, 96 pieces bring exactly 960, which is not yet more than the
// launch mark; the 97th makes 970 and lets DoFlyEnergy go ahead.
constexpr int kEnergyPerPiece = 10;

// Up raises y, so y counts from the bottom. A value outside the four directions gives {0, 0}, that
// is, the piece's own cell.
Cell StepOf(Direction d) {
    switch (d) {
    case Direction::Left: return {-1, 0};
    case Direction::Down: return {0, -1};
    case Direction::Right: return {1, 0};
    case Direction::Up: return {0, 1};
    }
    return {0, 0};
}

}  // namespace

// False for an empty cell too, which is why GetBox2ByDirection asks whether there is a piece
// before it asks this.
bool GameControl::IsMovable(Cell cell) const {
    if (!board.Contains(cell))
        return false;
    const BaseBox* piece = board.Box_Arr[cell].Get();
    return piece && piece->m_kind != PieceKind::Stone && piece->m_kind != PieceKind::GiftBox &&
           piece->iceLv <= 0 && piece->rubberLv <= 0 && !board.PaoPao_Arr[cell] && !board.Cage_Arr[cell];
}

std::optional<Cell> GameControl::GetBox2ByDirection(const BaseBox& box1, Direction d) const {
    // The bounds test has to stay first, since the lookups after it index the arrays with this
    // cell. An empty playable target is accepted, so a piece can be moved into a gap.
    const Cell target = box1.GetCell() + StepOf(d);
    if (!board.Contains(target) || board.Obstacle_Arr[target] || board.PaoPao_Arr[target] ||
        board.Cage_Arr[target] || board.ChessBoard_Arr[target] != BoardValue::Playable)
        return std::nullopt;
    if (board.Box_Arr[target] && !IsMovable(target))
        return std::nullopt;
    return target;
}

// Exchanges the two cells in the board data only; the nodes stay where they are and the caller
// moves them. The second cell may be empty, and then the first one becomes empty. Note that m_row
// holds x and m_col holds y.
void GameControl::ChangeBoxWithBox(BaseBox& box1, Cell cell2) {
    const Cell cell1 = box1.GetCell();
    // A copy, because the slot it comes from is overwritten two lines further down.
    const Ref<BaseBox> box2 = board.Box_Arr[cell2];
    board.Box_Arr[cell1] = box2;
    board.Box_Arr[cell2] = box1;
    box1.m_row = cell2.x;
    box1.m_col = cell2.y;
    if (box2) {
        box2->m_row = cell1.x;
        box2->m_col = cell1.y;
    }
}

void GameControl::ChangeBoxWithBox(BaseBox& box1, BaseBox& box2) {
    ChangeBoxWithBox(box1, box2.GetCell());
}

// Makes the swap in the data first, asks the matcher whether it achieves anything, and then either
// takes it back or slides the pieces and starts the turn. A swap that is taken back costs no move.
void GameControl::SwapCenter(const Ref<BaseBox>& box1, Cell cell2) {
    const Cell cell1 = box1->GetCell();
    if (GuideSwitch) {
        // While the tutorial guides, both cells must be marked 1. Any other swap is dropped, input
        // opens again and the guide stays up.
        if (board.Guide_Arr[cell1] != 1 || board.Guide_Arr[cell2] != 1) {
            ControlTouch = true;
            return;
        }
        GuideSwitch = false;
        board.Guide_Arr[cell1] = 0;
        board.Guide_Arr[cell2] = 0;
        gameGuide->HideGuide();
    }
    ControlTouch = false;
    box1->GetNode().BringToFront();
    const Ref<BaseBox> box2 = board.Box_Arr[cell2];
    ChangeBoxWithBox(*box1, cell2);

    // Kept in a variable, as the grass step below needs it even when a plain match alone makes the
    // swap valid. The calls with false only ask; the same ones follow with true after the slide.
    const bool firesSpecial = gameMatch->MatchSpecial(box1, box2, false);
    const bool isValid =
        gameMatch->MatchItem(cell1, false) || gameMatch->MatchItem(cell2, false) || firesSpecial;
    Node& node1 = box1->GetNode();
    if (!isValid) {
        // The piece now stands on cell2, so exchanging it with cell1 puts both back.
        ChangeBoxWithBox(*box1, cell1);
        node1.Play(
            Sequence(MoveTo(node1, GetPoint(cell2), kSwapTime), MoveTo(node1, GetPoint(cell1), kSwapTime)));
        if (box2) {
            Node& node2 = box2->GetNode();
            node2.Play(Sequence(MoveTo(node2, GetPoint(cell1), kSwapTime),
                                MoveTo(node2, GetPoint(cell2), kSwapTime)));
        }
        PlaySound("m_swap", 2);
        // Out and back takes two slides, 0.4 s, and input stays closed that long.
        After(2 * kSwapTime, [this] { ControlTouch = true; });
        return;
    }

    if (firesSpecial) {
        if (board.GrassBg_Arr[cell1])
            gameDoObj->SetGrassBg(cell2);
        else if (board.GrassBg_Arr[cell2])
            gameDoObj->SetGrassBg(cell1);
    }
    if (box2) {
        Node& node2 = box2->GetNode();
        node2.Play(MoveTo(node2, GetPoint(cell1), kSwapTime));
    }
    PlaySound("swap", 0);
    node1.Play(MoveTo(node1, GetPoint(cell2), kSwapTime));
    After(kSwapTime, [this, box1, box2, cell1, cell2] {
        isExtendOil = true;
        // The move is paid before MatchSuper, so a super pair costs one like any other swap.
        --board.m_moveNum;
        SetMove();
        if (gameClear->MatchSuper(box1, box2)) {
            // A positive m_superTime is the wait until the next pass. Setting it to -1 while
            // reading it makes sure it is used once. Without it, no pass is started from here.
            if (m_superTime > 0) {
                const double wait = std::exchange(m_superTime, -1);
                DoClearAfter(wait, true);
            }
            return;
        }
        // These must come before DoClear, which works from the states it finds in Status_Arr.
        gameMatch->MatchItem(cell1, true);
        gameMatch->MatchItem(cell2, true);
        gameMatch->MatchSpecial(box1, box2, true);
        gameMatch->MatchObstacle();
        gameDoObj->DoIceMachine();
        DoClear(true);
    });
}

void GameControl::NotSwapAction(BaseBox& box1, Direction d) {
    Log("notSwapAction");
    const bool isAcross = d == Direction::Left || d == Direction::Right;
    const Vec2 squeeze = isAcross ? Vec2{0.8F, 1} : Vec2{1, 0.8F};
    const Cell step = StepOf(d);
    // Left, for example, gives {-12, 0}. The second half moves by the opposite amount, so the
    // picture ends where it began.
    const Vec2 nudge{12.0F * static_cast<float>(step.x), 12.0F * static_cast<float>(step.y)};
    // The picture bumps, not the piece, so that a swap that starts meanwhile still ends on its cell.
    if (!box1.m_texture)
        return;
    const NodeRef picture = box1.m_texture;
    box1.Play(Sequence(Together(ScaleTo(picture, squeeze, kBumpTime), MoveBy(picture, nudge, kBumpTime)),
                       Together(ScaleTo(picture, 1.0F, kBumpTime), MoveBy(picture, -nudge, kBumpTime))));
}

// There is no slide to wait for, so the move is spent and the pass runs at once. The cell is
// marked before DoClear.
void GameControl::TapSpecial(Cell cell) {
    if (GuideSwitch) {
        GuideSwitch = false;
        board.Guide_Arr[cell] = 0;
        gameGuide->HideGuide();
    }
    --board.m_moveNum;
    SetMove();
    ControlTouch = false;
    gameClear->MarkAvail(cell, 0);
    DoClear(true);
}

void GameControl::DoClearAfter(double seconds, bool flag) {
    // Covers just the wait: the count drops again before the pass runs, and a pass that needs
    // another wait adds its own.
    ++m_clearsDue;
    After(seconds, [this, flag] {
        --m_clearsDue;
        DoClear(flag);
        // A quiet pass hands over to nothing: a refill that it held back is taken up now.
        ResumeRefill();
    });
}

// One clear pass: contracts pieces towards new specials, fires specials, hits the layers around
// them, then removes or converts marked pieces. While anything asks for time it schedules itself
// again with the same flag. The first pass that needs no wait goes on to the refill, provided the
// flag is true.
void GameControl::DoClear(bool flag) {
    if (gameFinish->isSkip)
        return;
    // Beyond the 5 that OnTimer waits for, so no idle hint comes until the count is set back.
    ShowTipTime = 100;

    // Runs over the whole board before the loop below, which empties cells and replaces the
    // creation states read here.
    for (const Cell cell : board.Cells()) {
        const CellState state = board.Status_Arr[cell];
        if (!board.Box_Arr[cell] || !IsCreation(state))
            continue;
        if (state == CellState::CreateFlyClear) {
            gameMatch->ContractS(cell);
        } else {
            gameMatch->ContractX(cell);
            gameMatch->ContractY(cell);
        }
    }

    const double fired = gameClear->DoSpecial();
    gameDoObj->DoCage();
    gameDoObj->DoObstacle();
    gameDoObj->DoIce();
    gameDoObj->DoFloor();
    // A value of -1 means no wait, so the longest one wins: 0.4 from the specials and 0.6 in
    // m_clearTime give 0.6. The field is then reset so that it cannot delay the next pass as well.
    double wait = std::max(fired, m_clearTime);
    m_clearTime = -1;
    gameDoObj->DoGrass();

    double refillDelay = kRefillDelay;
    for (const Cell cell : board.Cells()) {
        // Holds its own Ref, since the board's cell is set to null below while the piece is still
        // in use.
        const Ref<BaseBox> piece = board.Box_Arr[cell];
        if (!piece)
            continue;
        CellState& state = board.Status_Arr[cell];
        if (piece->m_kind == PieceKind::TimeBomb) {
            state = CellState::Available;
            continue;
        }
        if (piece->m_specialType != SpecialType::No_Clear)
            continue;
        if (state == CellState::PrepareToClear) {
            wait = std::max(wait, ClearPiece(*piece));
            board.Box_Arr[cell] = nullptr;
            state = CellState::Available;
        } else if (IsCreation(state)) {
            wait = std::max(wait, CountCreation(*piece));
            // A ball line leaves no special behind: the piece shrinks away and its cell becomes
            // free for the refill.
            if (state == CellState::CreateBallClear) {
                piece->StopMove();
                Node& node = piece->GetNode();
                node.Play(
                    Sequence(Wait(0.2), ScaleTo(node, 1.2F, 0.1), ScaleTo(node, 0.0F, 0.1)).Then([&node] {
                        node.Destroy();
                    }));
                board.Box_Arr[cell] = nullptr;
                state = CellState::Available;
            } else {
                // The colour goes back to the bag before the piece becomes a special. MakeCombine
                // needs the creation state, so the cell is marked BuildSpecial only afterwards.
                RecoverBoxType(piece->m_type);
                gameMatch->MakeCombine(cell, state);
                state = CellState::BuildSpecial;
            }
            refillDelay = kRefillDelayAfterBirth;
        } else if (piece->m_bContract) {
            // A cage or ice took the hit for the cell where a special was to be born, so none is; the
            // piece must match again later.
            piece->m_bContract = false;
        }
    }
    SetEnergy();

    if (wait > 0) {
        DoClearAfter(wait, flag);
        return;
    }
    if (!flag)
        return;
    PlayMatchSound(m_combo);
    // While other passes are due, the refill is only noted, and the last of them starts it.
    FillBoxAfter(refillDelay);
}

// Counts the piece towards energy and goals and animates it away. The caller empties the cell.
// Returns the seconds the next pass has to wait, or -1 for none.
double GameControl::ClearPiece(BaseBox& piece) {
    const Cell cell = piece.GetCell();
    m_energy += kEnergyPerPiece;
    SetEnergy();
    bool isCounted = false;
    if (piece.m_isBubble) {
        PlaySound("m_bubble");
        isCounted = gameAction->CollectTarget(cell, Goal::Bubble);
    }
    double wait = -1;
    const PieceType type = piece.m_type;
    if (type == PieceType::Ball) {
        // The call stands left of || so that the ball is collected even if its bubble has already
        // counted.
        isCounted = gameAction->CollectTarget(cell, Goal::Ball) || isCounted;
    } else if (IsColour(type)) {
        isCounted = gameAction->CollectTarget(cell, GoalOfColour(type)) || isCounted;
        wait = gameDoObj->DoTimeBomb(type);
    }
    if (IsColour(type))
        gameAction->CollectBear(cell);
    piece.StopMove();
    Node& node = piece.GetNode();
    // Counted pieces, and types from Ball upwards, just shrink. An uncounted colour piece also
    // gets its BoxAction and swells to 1.2 first.
    if (isCounted || type >= PieceType::Ball) {
        node.Play(ScaleTo(node, 0.0F, 0.1).Then([&node] { node.Destroy(); }));
    } else {
        gameAction->BoxAction(cell, type);
        node.Play(
            Sequence(ScaleTo(node, 1.2F, 0.1), ScaleTo(node, 0.0F, 0.1)).Then([&node] { node.Destroy(); }));
    }
    return wait;
}

// The same counting as in ClearPiece, but the node is left alone because the piece may live on as
// a special. For that reason the bubble is taken off here. DoClear refreshes the meter after its
// loop.
double GameControl::CountCreation(BaseBox& piece) {
    const Cell cell = piece.GetCell();
    m_energy += kEnergyPerPiece;
    if (piece.m_isBubble) {
        piece.m_isBubble = false;
        if (piece.m_rubber)
            SetActive(piece.m_rubber, false);
        PlaySound("m_bubble");
        gameAction->CollectTarget(cell, Goal::Bubble);
    }
    if (piece.m_type == PieceType::Ball) {
        gameAction->CollectTarget(cell, Goal::Ball);
        return -1;
    }
    if (!IsColour(piece.m_type))
        return -1;
    gameAction->CollectTarget(cell, GoalOfColour(piece.m_type));
    return gameDoObj->DoTimeBomb(piece.m_type);
}

bool GameControl::IsRefillHeld() const {
    return gameDown->IsFilling() || doingColor || IsClearDue();
}

// The delay is counted like that of a due pass, and the count drops before FillBox so that the
// refill does not stand in its own way.
void GameControl::FillBoxAfter(double seconds) {
    ++m_clearsDue;
    After(seconds, [this] {
        --m_clearsDue;
        gameDown->FillBox();
    });
}

// fillWaiting is the note that a refill was held back. With no note, or while something still
// holds the refill, this does nothing, so it can be called after any pass.
void GameControl::ResumeRefill() {
    if (fillWaiting && !IsRefillHeld())
        gameDown->FillBox();
}

}  // namespace hearthside

// The quiet services of a turn: the idle hint, the search for a move, the reshuffle of a dead board and
// the praise banner of a long cascade.

#include "engine/Application.h"
#include "engine/animation/Tweens.h"
#include "framework/sound/AudioManager.h"
#include "match3/GameControl.h"
#include "match3/views/BaseBox.h"
#include "match3/views/Combo.h"

namespace hearthside {
namespace {

/// A hint nudges a piece this far toward the other cell.
constexpr float kNudge = BoardModel::kCellSize / 6;
// A nudged picture shrinks along the direction of the swap and grows across it.
constexpr float kSquashed = 0.9F;
constexpr float kStretched = 1.05F;
/// After this many reshuffles in a row that leave no move, a piece is made a flying clear instead.
constexpr int kMostFruitlessShuffles = 5;
// The two legs take 1.0 second together, so the pieces are home 0.4 seconds before kShuffleTime
// starts the refill.
constexpr double kToCentre = 0.6;
constexpr double kToCell = 0.4;
constexpr double kShuffleTime = 1.4;

constexpr std::array<Cell, 4> kNeighbours{Cell{1, 0}, Cell{0, 1}, Cell{-1, 0}, Cell{0, -1}};

}  // namespace

// ---- Moves ----

bool GameFinish::CheckCanMove(Cell cell) const {
    // The bounds are tested first because callers pass neighbours that may lie off the board.
    if (!board.Contains(cell))
        return false;
    const Ref<BaseBox>& box = board.Box_Arr[cell];
    return box && box->IsMovable() && !board.Cage_Arr[cell] && !board.PaoPao_Arr[cell];
}

// CheckCanMove must come first: it rules out an empty cell before the type is read through the
// piece.
bool GameFinish::CheckColorSwap(Cell cell) const {
    // A colour special swaps with what can be moved at all: a stone or gift box keeps its cell whatever
    // its type says.
    return CheckCanMove(cell) &&
           static_cast<int>(board.Box_Arr[cell]->m_type) <= static_cast<int>(PieceType::Ball);
}

// Stricter than CheckCanMove, since ice, rubber and an existing special also rule a piece out.
// HandleDeadBoard picks from these when it needs a piece to turn into a flying clear.
bool GameFinish::CheckNormalBox(Cell cell) const {
    if (!board.Contains(cell))
        return false;
    const Ref<BaseBox>& box = board.Box_Arr[cell];
    return box && box->m_kind == PieceKind::Plain && IsColour(box->m_type) && box->iceLv <= 0 &&
           box->rubberLv <= 0 && box->m_specialType == SpecialType::No_Clear && !board.Cage_Arr[cell] &&
           !board.PaoPao_Arr[cell];
}

bool GameFinish::CheckSwap(const Ref<BaseBox>& box1, Cell cell2) {
    if (!box1)
        return false;
    // Kept before the swap, as it is needed afterwards to test the cell left behind and to put the
    // piece back.
    const Cell cell1 = box1->GetCell();
    gameControl.ChangeBoxWithBox(*box1, cell2);
    const bool matches =
        gameControl.gameMatch->MatchItem(cell1, false) || gameControl.gameMatch->MatchItem(cell2, false);
    // The swap is made on the live grid, so it has to be undone before returning, whichever way
    // the test went.
    gameControl.ChangeBoxWithBox(*box1, cell1);
    return matches;
}

bool GameFinish::CheckCanMatch(bool flag) {
    // A playable cell may take part even when empty, so a piece can make its match by moving into
    // a gap.
    const auto swappable = [this](Cell cell) {
        return board.Contains(cell) && !board.Cage_Arr[cell] && !board.Obstacle_Arr[cell] &&
               !board.PaoPao_Arr[cell] && board.ChessBoard_Arr[cell] == BoardValue::Playable;
    };
    for (int y = board.m_height - 1; y >= 0; --y) {
        for (int x = 0; x < board.m_width; ++x) {
            const Cell cell{x, y};
            if (!CheckCanMove(cell))
                continue;
            const Ref<BaseBox> box = board.Box_Arr[cell];
            // A colour special needs no match, only one neighbour it can be swapped with, so all
            // four sides are tried. It returns without a hint.
            if (box->m_specialType == SpecialType::Color_Clear) {
                for (const Cell step : kNeighbours) {
                    if (CheckColorSwap(cell + step))
                        return true;
                }
                continue;
            }
            // Any other special on a movable piece already counts as a move, with no swap to test
            // and no hint shown.
            if (box->m_specialType != SpecialType::No_Clear)
                return true;
            // Only right and up are tried: two neighbouring pieces are met from the left or lower
            // one, so their swap need not be tested again from the other side.
            const Cell right = cell + Cell{1, 0};
            if (swappable(right) && CheckSwap(box, right)) {
                if (board.Box_Arr[right] && !CheckCanMove(right))
                    continue;
                if (flag)
                    ShowTipAction(box, right);
                return true;
            }
            const Cell up = cell + Cell{0, 1};
            // The other cell must be empty or hold a piece that can itself be moved; swappable
            // alone does not tell, as it looks at covers and not at the piece.
            if (swappable(up) && CheckSwap(box, up) && (!board.Box_Arr[up] || CheckCanMove(up))) {
                if (flag)
                    ShowTipAction(box, up);
                return true;
            }
        }
    }
    return false;
}

// ---- The idle hint ----

void GameFinish::ShowTip() {
    // The first search only asks whether there is a move, and the second plays the hint. Nothing
    // is shown while input is closed.
    if (gameControl.ControlTouch && CheckCanMatch(false))
        CheckCanMatch(true);
}

void GameFinish::ShowTipAction(const Ref<BaseBox>& box1, Cell cell2) {
    const Cell from = box1->GetCell();
    // Points from the second cell to the first. For a piece at (2, 3) and a cell at (3, 3) it is
    // one sixth of a cell to the left, so the piece is sent right by its negative and the other
    // piece left.
    const Vec2 nudge{static_cast<float>(from.x - cell2.x) * kNudge,
                     static_cast<float>(from.y - cell2.y) * kNudge};
    const Vec2 squash{nudge.x != 0 ? kSquashed : kStretched, nudge.y != 0 ? kSquashed : kStretched};
    const auto nudgeTwice = [&](const Ref<BaseBox>& box, Vec2 toward) {
        if (!box || !box->m_texture)
            return;
        // Only the picture moves, and by equal steps out and back, so the position of the piece's
        // own node is untouched.
        const NodeRef picture = box->m_texture;
        const Tween once =
            Sequence(Together(MoveBy(picture, toward, 0.2), ScaleTo(picture, squash, 0.2)), Wait(0.3),
                     Together(MoveBy(picture, -toward, 0.2), ScaleTo(picture, 1, 0.2)));
        // One nudge lasts 0.7 seconds, the whole hint 1.4.
        box->Play(Sequence(once, once));
    };
    nudgeTwice(box1, -nudge);
    // The second cell may be empty, in which case nudgeTwice does nothing.
    nudgeTwice(board.Box_Arr[cell2], nudge);
}

// ---- Dead boards ----

bool GameFinish::HandleDeadBoard() {
    // A shuffle would only hold back the win or the revive offer that comes next.
    if (CheckWin() || board.m_moveNum <= 0)
        return false;
    // Any move found ends the row of fruitless shuffles, so the limit counts only consecutive
    // ones.
    if (CheckCanMatch(false)) {
        m_fruitlessShuffles = 0;
        return false;
    }
    if (m_fruitlessShuffles < kMostFruitlessShuffles) {
        NoMoreMatches();
        // NoMoreMatches refuses while the energy is full. Then no shuffle is running, the count
        // has not risen, and false lets the caller go on.
        return m_isExchange;
    }
    // Shuffling has not helped: a flying clear can always be fired.
    std::vector<Ref<BaseBox>> plain;
    for (const Cell cell : board.Cells()) {
        if (CheckNormalBox(cell))
            plain.push_back(board.Box_Arr[cell]);
    }
    if (!plain.empty()) {
        const Ref<BaseBox> piece = App().rulesRandom.Pick(plain);
        // Reached on the sixth dead board in a row, after five shuffles. CheckCanMatch counts a
        // special on a movable piece as a move, so the turn can go on and false is returned.
        piece->SetSpecial(SpecialType::Fly_Clear);
        gameControl.gameAction->BringAction(piece->GetCell());
        m_fruitlessShuffles = 0;
        return false;
    }
    LoseOnDeadBoard();
    return true;
}

void GameFinish::NoMoreMatches() {
    GameControl& control = gameControl;
    if (control.m_energyFull2 || m_isExchange)
        return;
    // Set well before any piece moves: from now until the shuffle ends, FillDownEnd returns
    // without deciding anything.
    m_isExchange = true;
    ++m_fruitlessShuffles;
    control.ControlTouch = false;
    control.m_combo = 1;
    const Ref<Node> banner = Instantiate("m3game/combo/nomorematch", control.m_actionRoot);
    const auto shuffle = [this] {
        gameControl.gameAction->ToolAction({0, 0}, 3);
        ExchangeBox();
    };
    if (!banner) {
        // The same 1.7 seconds at which the banner's sequence calls the shuffle: 0.8 of waiting,
        // 0.4 of scaling and 0.5 of rest.
        control.After(0.8 + 0.4 + 0.5, shuffle);
        return;
    }
    banner->SetScale(0);
    banner->Play(Sequence(Wait(0.8), ScaleTo(banner, Vec2{1.1F, 1}, 0.2), ScaleTo(banner, Vec2{1, 1.1F}, 0.1),
                          ScaleTo(banner, 1, 0.1), Wait(0.5), Call(control.WhileAlive(shuffle)),
                          ScaleTo(banner, Vec2{1.05F, 1.1F}, 0.2), ScaleTo(banner, 0, 0.1))
                     .Then([banner] { banner->Destroy(); }));
}

void GameFinish::ExchangeBox() {
    GameControl& control = gameControl;
    PlaySound("m_exchange");
    std::vector<Ref<BaseBox>> pieces;
    for (int y = 0; y < board.m_height; ++y) {
        for (int x = 0; x < board.m_width; ++x) {
            const Cell cell{x, y};
            // Caged, covered and unmovable pieces stay where they are, and so does whatever is not
            // of a plain colour kind.
            if (CheckCanMove(cell) && board.Box_Arr[cell]->m_kind == PieceKind::Plain &&
                static_cast<int>(board.Box_Arr[cell]->m_type) <= static_cast<int>(PieceType::Colour6))
                pieces.push_back(board.Box_Arr[cell]);
        }
    }
    // The target point is read when the sequence is built, so a piece must have its new cell
    // before this is called.
    const auto flyHome = [this](const Ref<BaseBox>& box) {
        const NodeRef node = box->GetNode();
        box->Play(Sequence(MoveTo(node, Vec2{0}, kToCentre).Eased(Ease::InBackSoft),
                           MoveTo(node, gameControl.GetPoint(box->GetCell()), kToCell)));
    };
    // Each round takes the first piece and a random partner, swaps their cells and removes both
    // from the list. With 5 pieces that makes two swaps, and the last piece flies to the centre
    // and back to its own cell.
    while (!pieces.empty()) {
        const Ref<BaseBox> first = pieces.front();
        pieces.erase(pieces.begin());
        if (!pieces.empty()) {
            const auto partner = pieces.begin() + App().rulesRandom.Below(static_cast<int>(pieces.size()));
            const Ref<BaseBox> second = *partner;
            pieces.erase(partner);
            control.ChangeBoxWithBox(*first, *second);
            flyHome(second);
        }
        flyHome(first);
    }
    control.After(kShuffleTime, [this] {
        // Has to be cleared before the refill, or the FillDownEnd that follows would return early.
        // That end of the fall clears new matches and, if there are none, looks for a move again.
        m_isExchange = false;
        gameControl.gameDown->FillBox();
    });
}

// ---- Praise ----

void GameFinish::DoCombo() {
    GameControl& control = gameControl;
    const int combo = control.m_combo;
    // The count starts again from 1 even when no banner is shown. As each cascade adds one, three
    // of them bring it to 4, the lowest that earns praise.
    control.m_combo = 1;
    if (combo <= 3)
        return;
    const Ref<Node> banner = Instantiate("m3game/combo/combo", control.m_actionRoot);
    if (!banner)
        return;
    banner->SetScale(0);
    if (const Ref<Combo> picture = banner->Get<Combo>())
        picture->SetCombo(combo);
    static constexpr std::array<std::string_view, 4> kPraise{"m_good", "m_great", "m_nice", "m_excellent"};
    // Counts of 4 to 7 select entries 0 to 3, and longer cascades stay at the last: 10 is cut to 7
    // and gives 3.
    const std::string_view praise = kPraise.at(static_cast<std::size_t>(std::min(combo, 7) - 4));
    banner->Play(Sequence(Wait(0.2), Call([praise] { PlaySound(praise); }),
                          ScaleTo(banner, Vec2{1.1F, 1}, 0.2), ScaleTo(banner, Vec2{1, 1.1F}, 0.1),
                          ScaleTo(banner, 1, 0.1), Wait(0.3), ScaleTo(banner, Vec2{1.05F, 1.1F}, 0.1),
                          ScaleTo(banner, 0, 0.1))
                     .Then([banner] { banner->Destroy(); }));
}

}  // namespace hearthside

/*
 * Turns the touches on one cell into a single call on the live `GameControl`. A press records its
 * start and may use an armed tool, a drag past the threshold swaps, and a release without either
 * may fire a special. `MoveTouch` links the handlers: whichever acts first clears it, so the
 * others do nothing more for that touch. The controller is looked up afresh each time, and its
 * input must be open.
 */
#include "match3/views/Board.h"

#include "engine/Application.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Stage.h"
#include "match3/GameControl.h"
#include "match3/views/BaseBox.h"

namespace hearthside {
namespace {

const Registration<Board> kRegistration("Board");

/// Swipes are measured against a screen of this height.
constexpr float kReferenceHeight = 720;

}  // namespace

void Board::OnStart() {
    const GameControl* control = GameControl::Live().Get();
    if (cell.x >= 0 || !control)
        return;
    // The inverse of the cell's centre in the board's frame.
    const Vec2 position = GetNode().LocalPosition() / BoardModel::kCellSize;
    // On a board 9 wide, a cell at x = 0 gives floor(0 + 4.5) = 4, the middle column. On one 8
    // wide, x = -3.5 gives floor(0.5) = 0.
    cell = {static_cast<int>(std::floor(position.x + static_cast<float>(control->board.m_width) / 2)),
            static_cast<int>(std::floor(position.y + static_cast<float>(control->board.m_height) / 2))};
}

// Input counts as open only when touch is allowed and the refill has ended; otherwise the result
// is null.
GameControl* Board::OpenControl() const {
    GameControl* control = GameControl::Live().Get();
    return control && control->ControlTouch && control->fillDownEnd ? control : nullptr;
}

bool Board::IsDbClick() const {
    const GameControl* control = GameControl::Live().Get();
    if (!control || !control->board.Contains(cell))
        return false;
    // An empty cell holds null. A colour clear is left out because a tap does not fire it.
    const BaseBox* piece = control->board.Box_Arr[cell].Get();
    return piece && piece->m_specialType != SpecialType::No_Clear &&
           piece->m_specialType != SpecialType::Color_Clear;
}

std::optional<Direction> Board::SwipeDirection(Vec2 offset) {
    // Exactly 5 on an axis is still no swipe. (-6, 3) gives Left, while an even (6, 6) goes to the
    // vertical axis and gives Up.
    if (std::abs(offset.x) <= kSwipeThreshold && std::abs(offset.y) <= kSwipeThreshold)
        return std::nullopt;
    if (std::abs(offset.x) > std::abs(offset.y))
        return offset.x < 0 ? Direction::Left : Direction::Right;
    return offset.y > 0 ? Direction::Up : Direction::Down;
}

void Board::OnPointerDown(const PointerEvent& event) {
    BeginPoint = event.position;
    GameControl* control = OpenControl();
    if (!control)
        return;
    MoveTouch = true;
    // An index of -1 means that no tool is armed.
    if (control->m_toolIndex != -1 && control->board.Contains(cell) &&
        control->board.ChessBoard_Arr[cell] == BoardValue::Playable) {
        // Spent before the tool runs, so that the same touch cannot also swap or tap.
        MoveTouch = false;
        control->UseTool(cell);
    }
}

void Board::OnDrag(const PointerEvent& event) {
    GameControl* control = OpenControl();
    if (!control || !MoveTouch || !control->IsMovable(cell))
        return;
    // World units scale with the canvas, whose height stands for the screen's.
    const float canvasHeight = App().GetStage().CanvasSize().y;
    // On a canvas 1440 high the factor is 0.5, so a drag of 12 world units counts as 6 and passes
    // the threshold of 5.
    const Vec2 offset = (event.position - BeginPoint) * (kReferenceHeight / canvasHeight);
    const std::optional<Direction> direction = SwipeDirection(offset);
    if (!direction)
        return;
    const Ref<BaseBox> box1 = control->board.Box_Arr[cell];
    const std::optional<Cell> target = control->GetBox2ByDirection(*box1, *direction);
    // Cleared for a refused swap too, so the further drag events of this touch do not repeat it.
    MoveTouch = false;
    if (target)
        control->SwapCenter(box1, *target);
    else
        control->NotSwapAction(*box1, *direction);
}

void Board::OnEndDrag(const PointerEvent&) {
    MoveTouch = true;
}

// A small drag within the threshold leaves `MoveTouch` set, so a slightly shaky tap still fires.
void Board::OnPointerUp(const PointerEvent&) {
    GameControl* control = OpenControl();
    if (!control || !MoveTouch || !control->IsMovable(cell) || !IsDbClick())
        return;
    MoveTouch = false;
    control->TapSpecial(cell);
}

bool Board::Hits(Vec2 point) const {
    return GetNode().Area().Contains(point);
}

}  // namespace hearthside

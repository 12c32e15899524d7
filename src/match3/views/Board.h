#pragma once

#include <optional>

#include "engine/scene/Input.h"
#include "framework/level/Cell.h"
#include "match3/model/CellState.h"

namespace hearthside {

class GameControl;

/// The touch on one cell of the board, holes included: a swipe swaps the cell's piece with its
/// neighbour, a tap fires a line, area or flying special where it stands, and a touch with a tool armed
/// uses the tool there. One touch makes at most one move.
class Board : public Component, public PressHandler, public DragHandler {
public:
    /// A swipe counts once it is this far, in units of a screen 720 high, along either axis.
    static constexpr float kSwipeThreshold = 5;

    /// The cell's piece is a special that a tap fires.
    bool IsDbClick() const;

    /// The swipe's direction for an offset in reference units, or none within the threshold.
    static std::optional<Direction> SwipeDirection(Vec2 offset);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    /// Every move is seen, so that the threshold is the swipe's own.
    float DragThreshold() const override { return 0; }
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool Hits(Vec2 point) const override;

    /// Given by the board build, or else found from where the build placed it.
    Cell cell{-1, -1};
    /// This touch may still swap or fire.
    bool MoveTouch = true;
    /// Where the touch went down, in world units.
    Vec2 BeginPoint{0};

protected:
    void OnStart() override;

private:
    /// The controller, while its input is open.
    GameControl* OpenControl() const;
};

}  // namespace hearthside

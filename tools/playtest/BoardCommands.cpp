// The commands that play the board of a level.

#include "playtest/BoardSight.h"
#include "playtest/Command.h"

namespace hearthside {
namespace {

/// A swipe is this long, in window pixels: well past a cell's half, short of the next cell's middle.
constexpr float kSwipeLength = 60;
constexpr double kLongestSettle = 120;

GameControl& RunningBoard() {
    const Ref<GameControl> control = boardsight::Control();
    if (!control)
        throw HarnessError("no level is being played");
    return *control;
}

Cell CellArgument(const Arguments& arguments) {
    const Cell cell{arguments.Int(0), arguments.Int(1)};
    if (!RunningBoard().board.Contains(cell))
        throw HarnessError("({}, {}) is not on the board", cell.x, cell.y);
    return cell;
}

Vec2 SwipeStep(const std::string& direction) {
    if (direction == "left")
        return {-kSwipeLength, 0};
    if (direction == "right")
        return {kSwipeLength, 0};
    if (direction == "up")
        return {0, -kSwipeLength};
    if (direction == "down")
        return {0, kSwipeLength};
    throw HarnessError("a swipe goes left, right, up or down, not {}", direction);
}

/// A player waits for the board to come to rest before the next move.
void AwaitTurn(Harness& game) {
    RunningBoard();
    game.WaitUntil(
        [] { return !boardsight::Control() || boardsight::IsAtRest() || boardsight::Outcome() != "playing"; },
        kLongestSettle);
}

const Command kSwipe("swipe X Y DIRECTION", [](Harness& game, const Arguments& arguments, Json&) {
    AwaitTurn(game);
    const Vec2 from = boardsight::CellPoint(CellArgument(arguments));
    game.Drag(from, from + SwipeStep(arguments.Word(2)));
});

const Command kCell("cell X Y", [](Harness& game, const Arguments& arguments, Json&) {
    AwaitTurn(game);
    game.Tap(boardsight::CellPoint(CellArgument(arguments)));
});

const Command kSettle("settle", [](Harness& game, const Arguments&, Json& answer) {
    RunningBoard();
    game.WaitUntil(
        [] { return !boardsight::Control() || boardsight::IsAtRest() || boardsight::Outcome() != "playing"; },
        kLongestSettle);
    answer["outcome"] = boardsight::Outcome();
});

const Command kBoard("board", [](Harness&, const Arguments&, Json& answer) {
    RunningBoard();
    answer.update(boardsight::Snapshot());
});

}  // namespace
}  // namespace hearthside

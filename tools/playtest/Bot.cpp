#include "playtest/Bot.h"

#include "engine/Application.h"
#include "match3/GameControl.h"
#include "match3/rules/GameGuide.h"
#include "match3/views/BaseBox.h"
#include "match3/views/Obstacle.h"
#include "playtest/BoardSight.h"

namespace hearthside {
namespace {

/// How long the board may take to come to rest after a move, in game seconds.
constexpr double kPatienceSeconds = 120;
/// A tutorial message that waits for a tap shows its prompt, and takes the tap anywhere on its panel.
constexpr std::string_view kTutorialTapPrompt = "guide(Clone)/guideNode/tapObject";
constexpr std::string_view kTutorialPanel = "guide(Clone)/panel";
constexpr int kFramesBetweenLooks = 6;
/// A level that has not ended after this many moves is stuck.
constexpr int kMostTurns = 1000;
/// What one unit of a goal is worth to the bot beside any other cleared piece.
constexpr float kGoalWorth = 10;
constexpr float kBlockerGoalWorth = 8;
/// Breaking a blocker that no goal asks for still opens the board.
constexpr float kBlockerWorth = 1;
/// Clearing the way below a duck.
constexpr float kBelowDuckWorth = 4;
/// Into a neighbour: far enough to start a swipe, short of the neighbour's centre.
constexpr float kSwipeShare = 0.6F;

bool GoalOpen(const BoardModel& board, Goal goal) {
    for (int i = 0; i < board.m_targetNum; ++i) {
        if (board.m_collectTargets[i].type == goal && board.m_targetCounts[i] > 0)
            return true;
    }
    return false;
}

/// The goal that breaking this obstacle counts for.
std::optional<Goal> GoalOf(const Obstacle& obstacle) {
    switch (obstacle.m_kind) {
    case ObstacleKind::Plain:
        return obstacle.m_type == static_cast<int>(PlainObstacleType::Lamp) ? Goal::Lamp : Goal::Wood;
    case ObstacleKind::Big:
        if (obstacle.m_type == static_cast<int>(BigObstacleType::Cake))
            return Goal::Cake;
        if (obstacle.m_type == static_cast<int>(BigObstacleType::ClothSet))
            return Goal::Cloth;
        return Goal::Bubble;
    case ObstacleKind::BreadMachine: return Goal::BreadMachine;
    case ObstacleKind::Jewelry: return Goal::Jewelry;
    case ObstacleKind::Flowerpot: return Goal::Flowerpot;
    case ObstacleKind::ButtonChain: return Goal::ButtonChain;
    default: return std::nullopt;
    }
}

/// The goal that hitting this piece where it stands counts for.
std::optional<Goal> HitGoalOf(const BaseBox& box) {
    switch (box.m_kind) {
    case PieceKind::Jelly: return Goal::Jelly;
    case PieceKind::Soup: return Goal::Soup;
    case PieceKind::Stone: return Goal::GrassStone;
    case PieceKind::JamJar: return Goal::Oil;
    case PieceKind::Plain:
        return box.m_type == PieceType::Bottle ? std::optional(Goal::Bottle) : std::nullopt;
    default: return std::nullopt;
    }
}

/// Nothing on the board moves, whether or not it takes input.
bool IsStill(const GameControl& control) {
    if (!control.fillDownEnd || control.m_flyCount > 0)
        return false;
    for (const Cell cell : control.board.Cells()) {
        if (const Ref<BaseBox> box = control.board.Box_Arr[cell]; box && box->m_moving)
            return false;
    }
    return true;
}

}  // namespace

BotPlanner Bot::Look(const GameControl& control) {
    const BoardModel& board = control.board;
    std::vector<BotCell> cells(static_cast<std::size_t>(board.m_width * board.m_height));
    const auto at = [&](Cell cell) -> BotCell& {
        return cells[static_cast<std::size_t>(cell.y * board.m_width + cell.x)];
    };
    const bool grassGoal = GoalOpen(board, Goal::Grass);
    for (const Cell cell : board.Cells()) {
        BotCell& here = at(cell);
        here.playable = board.ChessBoard_Arr[cell] == BoardValue::Playable;
        here.grass = board.GrassBg_Arr[cell];
        here.guided = board.Guide_Arr[cell] == 1;
        const bool covered = static_cast<bool>(board.PaoPao_Arr[cell]);
        const bool caged = static_cast<bool>(board.Cage_Arr[cell]);
        here.refusesSwap = board.Obstacle_Arr[cell] || covered || caged;
        if (grassGoal && here.playable && !here.grass)
            here.grassValue = kGoalWorth / 2;
        if (const Ref<Obstacle> obstacle = board.Obstacle_Arr[cell]) {
            const std::optional<Goal> goal = GoalOf(*obstacle);
            here.hitValue += goal && GoalOpen(board, *goal) ? kBlockerGoalWorth : kBlockerWorth;
        }
        if (covered)
            here.hitValue += GoalOpen(board, Goal::Bubble) ? kBlockerGoalWorth : kBlockerWorth;
        if (board.Floor_Arr[cell] && GoalOpen(board, Goal::Sand))
            here.clearValue += kBlockerGoalWorth;
        if (board.OilBg_Arr[cell] && GoalOpen(board, Goal::Oil))
            here.clearValue += kBlockerGoalWorth / 2;
        const Ref<BaseBox> box = board.Box_Arr[cell];
        if (!box)
            continue;
        here.hasPiece = true;
        here.type = static_cast<int>(box->m_type);
        here.kind = box->m_kind;
        here.special = box->m_specialType;
        here.movable = box->IsMovable() && !covered && !caged;
        here.matches = !box->m_moving && box->rubberLv <= 0 && !covered;
        if (IsColour(box->m_type) && box->m_kind == PieceKind::Plain &&
            GoalOpen(board, GoalOfColour(box->m_type)))
            here.clearValue += kGoalWorth;
        if (box->m_kind == PieceKind::Ball && GoalOpen(board, Goal::Ball))
            here.clearValue += kGoalWorth;
        if (box->m_isBubble && GoalOpen(board, Goal::Bubble))
            here.clearValue += kBlockerGoalWorth;
        if (const std::optional<Goal> goal = HitGoalOf(*box))
            here.hitValue += GoalOpen(board, *goal) ? kBlockerGoalWorth : kBlockerWorth;
        if (box->m_kind == PieceKind::Duck && GoalOpen(board, Goal::Duck)) {
            for (int y = cell.y - 1; y >= 0 && !IsHole(board.ChessBoard_Arr[{cell.x, y}]); --y)
                at({cell.x, y}).clearValue += kBelowDuckWorth;
        }
    }
    return BotPlanner(board.m_width, board.m_height, std::move(cells));
}

bool Bot::AtRest(const GameControl& control) {
    return control.ControlTouch && IsStill(control);
}

std::string Bot::Outcome(Harness& harness) {
    const Ref<GameControl> control = boardsight::Control();
    if (!control)
        return "playing";
    if (control->gameFinish && control->gameFinish->isWin)
        return "won";
    if (control->board.m_moveNum > 0)
        return "playing";
    // Out of moves: lost once the revive offer is under way, or once the board has come to rest for good.
    if ((control->gameFinish && control->gameFinish->isShow) || harness.IsOpen("Prefabs/FuhuoLayer") ||
        harness.IsOpen("Prefabs/LoseLayer"))
        return "lost";
    if (AtRest(*control) && control->m_flyCount <= 0 && !control->m_energyFull2)
        return boardsight::Outcome();
    return "playing";
}

Bot::Result Bot::Play() {
    const double start = App().GameTime().Now();
    Result result;
    while (true) {
        bool ready = false;
        bool tutorialWaits = false;
        int stillFrames = 0;
        m_harness.WaitUntil(
            [&] {
                if (Outcome(m_harness) != "playing")
                    return true;
                // A tutorial message waits for a tap on a still board, and may hold the board's input until
                // it has one. Looking for it walks the whole screen, so only then, once the level has shown
                // a tutorial step, and while input stays off only every few frames.
                const Ref<GameControl> control = boardsight::Control();
                const bool still = control && IsStill(*control);
                ready = still && control->ControlTouch;
                const bool looks = still && control->gameGuide && control->gameGuide->StepNum() > 0 &&
                                   (ready || ++stillFrames % kFramesBetweenLooks == 0);
                tutorialWaits =
                    looks && m_harness.IsShown(kTutorialTapPrompt) && m_harness.CanTap(kTutorialPanel);
                return ready || tutorialWaits;
            },
            kPatienceSeconds);
        result.outcome = Outcome(m_harness);
        if (result.outcome != "playing")
            break;
        if (tutorialWaits) {
            m_harness.Tap(kTutorialPanel);
            continue;
        }
        if (result.turns >= kMostTurns)
            throw HarnessError("the level has not ended after {} moves", result.turns);
        const Ref<GameControl> control = boardsight::Control();
        if (control->GuideSwitch && TakeToolLesson(*control))
            continue;
        const std::vector<BotMove> moves = Look(*control).Moves(control->GuideSwitch);
        bool made = false;
        for (const BotMove& move : moves) {
            if (Make(*control, move)) {
                made = true;
                break;
            }
        }
        if (!made)
            throw HarnessError("the bot found no move that the board takes, of {} it tried", moves.size());
        ++result.turns;
    }
    result.seconds = App().GameTime().Now() - start;
    return result;
}

bool Bot::TakeToolLesson(const GameControl& control) {
    for (std::size_t i = 0; i < control.toolBtns.size(); ++i) {
        const std::string button = fmt::format("guide(Clone)/tool{}", i);
        if (m_harness.CanTap(button)) {
            m_harness.Tap(button);
            return true;
        }
    }
    if (control.m_toolIndex < 0)
        return false;
    for (const Cell cell : control.board.Cells()) {
        if (control.board.Guide_Arr[cell] == 1) {
            m_harness.Tap(boardsight::CellPoint(cell));
            m_harness.WaitUntil([&] { return !control.GuideSwitch; }, 5);
            return true;
        }
    }
    return false;
}

bool Bot::Make(const GameControl& control, const BotMove& move) {
    const BoardModel& board = control.board;
    const Ref<BaseBox> box = board.Box_Arr[move.from];
    if (!box)
        return false;
    const Vec2 from = boardsight::CellPoint(move.from);
    const int movesBefore = board.m_moveNum;
    if (move.direction) {
        const Cell step = *move.direction == Direction::Left    ? Cell{-1, 0}
                          : *move.direction == Direction::Right ? Cell{1, 0}
                          : *move.direction == Direction::Up    ? Cell{0, 1}
                                                                : Cell{0, -1};
        const Vec2 to = boardsight::CellPoint({move.from.x + step.x, move.from.y + step.y});
        m_harness.Drag(from, from + (to - from) * kSwipeShare);
    } else {
        m_harness.Tap(from);
    }
    // A swap that the board refuses bounces back and reopens input without spending a move.
    m_harness.WaitUntil([&] { return board.m_moveNum != movesBefore || control.ControlTouch; }, 5);
    return board.m_moveNum != movesBefore;
}

}  // namespace hearthside

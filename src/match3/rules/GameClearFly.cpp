// The flying pieces that specials and the energy meter send, and where a flyer aims.

#include <algorithm>
#include <cmath>

#include "engine/Application.h"
#include "engine/animation/Tweens.h"
#include "engine/resources/Resources.h"
#include "framework/sound/AudioManager.h"
#include "framework/ui/Utils.h"
#include "match3/GameControl.h"
#include "match3/rules/GameClear.h"
#include "match3/views/BaseBox.h"
#include "match3/views/Floor.h"
#include "match3/views/Obstacle.h"

namespace hearthside {
namespace {

// Sends flyers over the board and picks the cells they land on. MatchFly and FlyEnergy both ask
// SearchTarget for a cell, tie the flyer to the piece there with Aim, and play a flight whose end
// callback does the real work: it checks and releases the aim, spreads grass, hits the target and
// asks for a clear pass. Each rise of m_flyCount must be matched by one fall before that DoClear.
// The effect nodes may be null; a plain wait of the same length then replaces the flight, so the
// rules keep their timing.
constexpr const char* kFlyer = "m3game/effect/fly/flyBox";
constexpr const char* kEnergyFlyer = "m3game/effect/fly/flyBox2";
constexpr const char* kRing = "m3game/effect/select/quan";

/// How far a flyer first swings away from its target, in the board's units.
constexpr float kFlyerSwing = 300;

}  // namespace

void GameClear::MatchFly(Cell cell, FlyEffect eff) {
    // Read at launch and captured by value, because the board may have changed by the time the
    // callbacks run. When true, grass spreads to the four neighbours now and to the landing cell
    // later, and Goal::Grass becomes a possible aim.
    const bool hasGrass = board.GrassBg_Arr[cell];
    const Cell neighbours[] = {
        {cell.x + 1, cell.y}, {cell.x, cell.y + 1}, {cell.x - 1, cell.y}, {cell.x, cell.y - 1}};
    for (const Cell at : neighbours)
        MarkAvail(at, 0);
    gameControl.gameAction->FlyAction(cell);
    PlaySound("rookie_fly");
    if (hasGrass) {
        for (const Cell at : neighbours)
            gameControl.gameDoObj->SetGrassBg(at);
    }
    // Raised before the 0.1 second delay, so the flyer already counts as in the air while its
    // target is still unknown.
    ++gameControl.m_flyCount;

    // The search runs after the neighbours have been marked, so the fallback list can leave out
    // cells that are already in PrepareToClear.
    gameControl.After(0.1, [this, cell, eff, hasGrass] {
        const std::optional<Cell> found = SearchTarget(hasGrass);
        if (!found) {
            // Nowhere to land: the flyer is spent where it rose.
            --gameControl.m_flyCount;
            gameControl.DoClear(true);
            return;
        }
        const Cell target = *found;
        // Reserves the cell until the landing. Goals that test `free` in SearchTarget skip it
        // meanwhile, which sends later flyers elsewhere. The landing callback has to undo this
        // exactly once.
        ++board.FlySearch_Arr[target];
        const Vec2 start = gameControl.GetPoint(cell);
        const Ref<Node> flyer = PlaceEffect(kFlyer, cell);
        const Ref<BaseBox> aimed = board.Box_Arr[target];
        Aim(aimed);
        const Ref<Node> ring = PlaceEffect(kRing, target);

        const Vec2 end = gameControl.GetPoint(target) + Vec2{2, -2};
        // The swing is sideways, away from the target. For a target with smaller x and y, h is 300
        // and v is -300, so the control points are (start.x + 300, start.y + 300) and then
        // (start.x + 300, start.y - 300).
        const float h = target.x < cell.x ? kFlyerSwing : -kFlyerSwing;
        const float v = target.y < cell.y ? -kFlyerSwing : kFlyerSwing;
        const Curve curve{{start.x + h, start.y - v}, {start.x + h, start.y + v}, end, true};
        // The time grows with the straight distance in cells. A target 3 columns and 4 rows away
        // is 5 cells off: 5 * 0.06 + 0.74 = 1.04 seconds, plus 0.2 for shrinking at the end.
        const double seconds =
            std::hypot(static_cast<double>(target.x - cell.x), static_cast<double>(target.y - cell.y)) *
                0.06 +
            0.74;
        Tween flight =
            flyer
                ? Sequence(Follow(flyer, curve, seconds), ScaleTo(flyer, 0, 0.2)).EasedAsAWhole(Ease::InSine)
                : Wait(seconds + 0.2);
        gameControl.Play(std::move(flight).Then([this, target, eff, hasGrass, flyer, ring, aimed] {
            if (flyer)
                flyer->Destroy();
            if (ring)
                ring->Destroy();
            // The reservation and the count are given back before DoClear, so the pass started
            // below no longer sees this flyer as being in the air.
            --board.FlySearch_Arr[target];
            --gameControl.m_flyCount;
            gameControl.gameAction->FlySpark(target);
            const bool acts = StillAimed(target, aimed, static_cast<bool>(aimed));
            ReleaseAim(aimed);
            if (hasGrass)
                gameControl.gameDoObj->SetGrassBg(target);
            gameControl.gameDoObj->SetBigObjCan();
            switch (eff) {
            // Only a Mark flyer depends on `acts`. The row, column and area flyers fire from the
            // landing cell whatever has become of the piece.
            case FlyEffect::Mark:
                if (acts)
                    MarkAvail(target, 0);
                PlaySound("game_fly_end");
                break;
            case FlyEffect::Row:
                MatchRow(target, true);
                PlaySound("hengshu");
                break;
            case FlyEffect::Col:
                MatchCol(target, true);
                PlaySound("hengshu");
                break;
            case FlyEffect::Area:
                MatchArea(target);
                PlaySound("bomb");
                break;
            }
            gameControl.DoClear(true);
        }));
    });
}

// Needs no starting cell: the flyer rises from a fixed point and makes a single hit where it
// lands. The meter is reset whether or not a target is found, so a full meter is spent either way.
void GameClear::FlyEnergy() {
    bool hasGrass = false;
    // With no launch cell to read grass from, having a grass goal in the level is enough. A goal
    // already met still sets the flag here, but SearchTarget drops it by its count.
    for (int i = 0; i < board.m_targetNum; ++i)
        hasGrass = hasGrass || board.m_collectTargets[i].type == Goal::Grass;
    const std::optional<Cell> found = SearchTarget(hasGrass);
    if (!found) {
        gameControl.ResetEnergy();
        return;
    }
    const Cell target = *found;
    const Ref<Node> root = gameControl.m_actionRoot;
    // The x offset follows the window scale: -530 at a scale of 1, and -530 * 1.2 = -636 at 0.8.
    const Vec2 launch{-530 * (2 - gameControl.m_winScale), -196};
    PlaySound("m_energy");
    Ref<Node> flyer;
    if (root) {
        flyer = Instantiate(kEnergyFlyer, root);
        if (flyer)
            flyer->SetLocalPosition(launch);
    }
    const Ref<BaseBox> aimed = board.Box_Arr[target];
    Aim(aimed);
    const Ref<Node> ring = PlaceEffect(kRing, target);
    ++gameControl.m_flyCount;
    if (gameControl.m_timeFlyObj)
        SetActive(gameControl.m_timeFlyObj, false);
    gameControl.ResetEnergy();

    // Only the column lengthens the flight: 0.8 seconds at x = 0 and 1.0 at x = 5. It never falls
    // below 0.8, so `seconds - 0.6` in the second scaling stays positive.
    const double seconds = 0.8 + 0.04 * target.x;
    Tween flight = Wait(0.2 + seconds);
    if (flyer) {
        const Curve curve{launch + Vec2{-200, -100},
                          launch + Vec2{50, 40.0F * static_cast<float>(target.y) + 200},
                          gameControl.GetPoint(target)};
        // The spin is played on its own for 2 seconds and has no say in when the flyer lands. The
        // landing hangs on `flight`, whose longer branch lasts 0.2 + seconds, the same as the bare
        // wait.
        gameControl.Play(RotateBy(flyer, -1476.0F - 50.0F * static_cast<float>(target.x), 2));
        flight = Together(
            Sequence(ScaleTo(flyer, 2, 0.2), Follow(flyer, curve, seconds).EasedAsAWhole(Ease::InSine)),
            Sequence(Wait(0.6), ScaleTo(flyer, 1.5, seconds - 0.6)));
    }
    gameControl.Play(std::move(flight).Then([this, target, hasGrass, flyer, ring, aimed] {
        if (gameControl.m_timeFlyObj)
            Utils::popScale(gameControl.m_timeFlyObj);
        --gameControl.m_flyCount;
        if (flyer)
            flyer->Destroy();
        if (ring)
            ring->Destroy();
        gameControl.gameAction->FlySpark(target);
        gameControl.gameDoObj->SetBigObjCan();
        const bool acts = StillAimed(target, aimed, static_cast<bool>(aimed));
        ReleaseAim(aimed);
        if (hasGrass)
            gameControl.gameDoObj->SetGrassBg(target);
        if (acts)
            MarkAvail(target, 0);
        gameControl.DoClear(true);
    }));
}

// Adds one entry per flyer, so a piece with two flyers on the way stands in m_aimed twice. An
// empty target cell gives a null piece and adds nothing.
void GameClear::Aim(const Ref<BaseBox>& piece) {
    if (!piece)
        return;
    piece->m_aim = true;
    m_aimed.push_back(piece);
}

// Removes a single entry and drops the flag only when no other is left. With two flyers on one
// piece, the first landing keeps m_aim true and the second clears it.
void GameClear::ReleaseAim(const Ref<BaseBox>& piece) {
    if (!piece)
        return;
    const auto found = std::find(m_aimed.begin(), m_aimed.end(), piece);
    if (found != m_aimed.end())
        m_aimed.erase(found);
    if (std::find(m_aimed.begin(), m_aimed.end(), piece) == m_aimed.end())
        piece->m_aim = false;
}

// For a flyer that had a piece to aim at, the cell must hold that same piece or be empty. If
// another piece has fallen in, the landing leaves it alone.
bool GameClear::StillAimed(Cell target, const Ref<BaseBox>& aimed, bool hadPiece) const {
    const Ref<BaseBox> now = board.Box_Arr[target];
    return hadPiece ? (aimed && now == aimed) || !now : true;
}

// Returns null when there is no action root or the prefab gives no node, so callers test the
// result before they use it.
Ref<Node> GameClear::PlaceEffect(std::string_view path, Cell cell) {
    if (!gameControl.m_actionRoot)
        return nullptr;
    Ref<Node> effect = Instantiate(path, gameControl.m_actionRoot);
    if (effect)
        effect->SetLocalPosition(gameControl.GetPoint(cell));
    return effect;
}

// ---- Where a flyer aims ----

std::optional<Cell> GameClear::SearchTarget(bool hasGrass) {
    std::vector<Cell> candidates;
    for (int i = 0; i < board.m_targetNum; ++i) {
        const Goal goal = board.m_collectTargets[i].type;
        // Goals that are already met are passed over. Grass counts only for a flyer that carries
        // it, since any other could not spread it on landing.
        if (board.m_targetCounts[i] <= 0 || (goal == Goal::Grass && !hasGrass))
            continue;
        const std::vector<Cell> cells = SearchTarget(goal);
        // Lists are joined without removing duplicates: a cell that serves two open goals has two
        // entries for the random pick.
        candidates.insert(candidates.end(), cells.begin(), cells.end());
    }
    // Used when no open goal offers a cell. This list ignores reservations, so several flyers may
    // share a target.
    if (candidates.empty())
        candidates = SearchTarget(Goal::Coins);
    if (candidates.empty())
        return std::nullopt;
    return App().rulesRandom.Pick(candidates);
}

std::vector<Cell> GameClear::SearchTarget(Goal target) {
    std::vector<Cell> cells;
    // Ducks are handled apart, because the cells worth hitting are those below the duck and not
    // its own. Two ducks in one column can list the same cell twice.
    if (target == Goal::Duck) {
        for (int y = 0; y < board.m_height; ++y) {
            for (int x = 0; x < board.m_width; ++x) {
                const Ref<BaseBox> box = board.Box_Arr[{x, y}];
                if (box && box->m_kind == PieceKind::Duck) {
                    const std::vector<Cell> below = SearchDuck({x, y});
                    cells.insert(cells.end(), below.begin(), below.end());
                }
            }
        }
        return cells;
    }
    const auto notHit = [this](Cell cell) { return board.ObsStatus_Arr[cell] != ObstacleHit::Hit; };
    for (int y = 0; y < board.m_height; ++y) {
        for (int x = 0; x < board.m_width; ++x) {
            const Cell cell{x, y};
            // No flyer sent by MatchFly is on its way here. Goals that leave this test out, such
            // as Jelly or Cake, accept several flyers on one cell.
            const bool free = board.FlySearch_Arr[cell] == 0;
            const bool playable = board.ChessBoard_Arr[cell] == BoardValue::Playable;
            const Ref<BaseBox> box = board.Box_Arr[cell];
            const Ref<Obstacle> obstacle = board.Obstacle_Arr[cell];
            const PieceKind kind = box ? box->m_kind : PieceKind::Plain;
            const bool duck = box && kind == PieceKind::Duck;
            // A type of 0 matches any type of the wanted kind.
            const auto obstacleIs = [&](ObstacleKind want, int type) {
                return obstacle && obstacle->m_kind == want && (type == 0 || obstacle->m_type == type);
            };
            bool take = false;
            switch (target) {
            case Goal::Coins: take = playable && board.Status_Arr[cell] != CellState::PrepareToClear; break;
            case Goal::Colour1:
            case Goal::Colour2:
            case Goal::Colour3:
            case Goal::Colour4:
            case Goal::Colour5:
            case Goal::Colour6:
                // The goal and the piece type are compared as plain numbers, so the values of
                // Colour1 to Colour6 must stay equal to those of the matching piece types.
                take = free && box && static_cast<int>(box->m_type) == static_cast<int>(target);
                break;
            case Goal::Bottle:
                take = free && box && box->m_type == PieceType::Bottle && kind == PieceKind::Plain;
                break;
            case Goal::Wood:
                take = free && obstacleIs(ObstacleKind::Plain, static_cast<int>(PlainObstacleType::Wood));
                break;
            case Goal::Lamp:
                take = free && obstacleIs(ObstacleKind::Plain, static_cast<int>(PlainObstacleType::Lamp));
                break;
            case Goal::Sand: take = free && board.Floor_Arr[cell] && !duck; break;
            case Goal::Grass: take = free && playable && !board.GrassBg_Arr[cell]; break;
            case Goal::Ball: take = free && box && kind == PieceKind::Ball; break;
            case Goal::Soup:
                // A soup already hit in this pass is still worth a flyer if it has at least 2
                // rubber layers. With 1 layer and a hit, it is skipped. Cake and Cloth use the
                // same rule with m_level.
                take = box && kind == PieceKind::Soup && (notHit(cell) || box->rubberLv >= 2);
                break;
            case Goal::Cake:
            case Goal::Cloth: {
                const auto set = target == Goal::Cake ? BigObstacleType::Cake : BigObstacleType::ClothSet;
                take = obstacleIs(ObstacleKind::Big, static_cast<int>(set)) &&
                       (notHit(cell) || obstacle->m_level >= 2);
                break;
            }
            case Goal::Jelly: take = box && kind == PieceKind::Jelly; break;
            case Goal::BreadMachine: take = obstacleIs(ObstacleKind::BreadMachine, 0) && notHit(cell); break;
            case Goal::Bubble:
                // The reservation applies only to a bubbled piece; a bubble machine can be chosen
                // again and again.
                take = (free && box && box->m_isBubble) ||
                       obstacleIs(ObstacleKind::Big, static_cast<int>(BigObstacleType::BubbleMachine));
                break;
            case Goal::GrassStone: take = free && box && kind == PieceKind::Stone; break;
            case Goal::Oil:
                take = free && ((board.OilBg_Arr[cell] && !duck) || (box && kind == PieceKind::JamJar));
                break;
            case Goal::Jewelry: take = free && obstacleIs(ObstacleKind::Jewelry, 0); break;
            default: break;
            }
            if (take)
                cells.push_back(cell);
        }
    }
    return cells;
}

// Down means falling y, so a duck at y = 0 has nothing below it. Obstacles come first: for a duck
// at (3, 5) with an unhit obstacle at (3, 2), only (3, 2) is returned.
std::vector<Cell> GameClear::SearchDuck(Cell duck) {
    std::vector<Cell> cells;
    if (duck.y <= 0)
        return cells;
    const auto walk = [&](auto&& take) {
        for (int y = duck.y - 1; y >= 0; --y) {
            const Cell cell{duck.x, y};
            // A hole ends the walk, so nothing beneath it is offered.
            if (IsHole(board.ChessBoard_Arr[cell]))
                break;
            if (take(cell))
                cells.push_back(cell);
        }
    };
    walk([this](Cell cell) {
        return board.Obstacle_Arr[cell] && board.ObsStatus_Arr[cell] != ObstacleHit::Hit;
    });
    // With no obstacle left to hit, each cell on the way that is not yet clearing or hit will do.
    // For a duck at (3, 5) above a hole at (3, 2), those are (3, 4) and (3, 3).
    if (cells.empty()) {
        walk([this](Cell cell) {
            return board.Status_Arr[cell] != CellState::PrepareToClear &&
                   board.ObsStatus_Arr[cell] != ObstacleHit::Hit;
        });
    }
    return cells;
}

}  // namespace hearthside

// Combinations of two swapped specials, and the flying pieces that specials and the energy meter send.

#include <algorithm>
#include <cmath>

#include "engine/Application.h"
#include "engine/animation/ClipPlayer.h"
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

constexpr const char* kColourAnimation = "m3game/effect/colorLine/color";
constexpr const char* kBeam = "m3game/effect/colorLine/trail";
constexpr const char* kFlyer = "m3game/effect/fly/flyBox";
constexpr const char* kEnergyFlyer = "m3game/effect/fly/flyBox2";
constexpr const char* kRing = "m3game/effect/select/quan";

/// The pause between two beams of a colour combination, and how long one takes to reach its piece.
constexpr double kBeamStep = 0.06;
constexpr double kBeamFlight = 0.4;
/// How far a flyer first swings away from its target, in the board's units.
constexpr float kFlyerSwing = 300;

bool IsLine(SpecialType type) {
    return type == SpecialType::Row_Clear || type == SpecialType::Col_Clear;
}

/// A line special fired by a flyer keeps its direction.
FlyEffect LineEffect(SpecialType line) {
    return line == SpecialType::Row_Clear ? FlyEffect::Row : FlyEffect::Col;
}

void Hide(const Ref<BaseBox>& box) {
    box->GetNode().SetActive(false);
}

}  // namespace

// ---- Combinations ----

bool GameClear::MatchSuper(const Ref<BaseBox>& box1, const Ref<BaseBox>& box2) {
    if (!box1 || !box2)
        return false;
    const SpecialType s1 = box1->m_specialType;
    const SpecialType s2 = box2->m_specialType;
    const Cell cell1 = box1->GetCell();
    const Cell cell2 = box2->GetCell();
    const bool plain1 = s1 == SpecialType::No_Clear;
    const bool plain2 = s2 == SpecialType::No_Clear;
    if (plain1 && plain2)
        return false;
    double& superTime = gameControl.m_superTime;

    // A colour special with a plain piece clears that piece's colour, a bottle's none.
    if (plain1 || plain2) {
        const Ref<BaseBox>& colour = plain1 ? box2 : box1;
        const Ref<BaseBox>& plain = plain1 ? box1 : box2;
        if (colour->m_specialType != SpecialType::Color_Clear || plain->m_type > PieceType::Ball)
            return false;
        colour->m_specialType = SpecialType::No_Clear;
        superTime = MatchColor(colour->GetCell(), plain->m_type, plain->m_kind);
        return true;
    }

    box1->m_specialType = SpecialType::No_Clear;
    box2->m_specialType = SpecialType::No_Clear;
    if (s1 == SpecialType::Color_Clear && s2 == SpecialType::Color_Clear) {
        Hide(box1);
        Hide(box2);
        MatchAll(cell1);
        superTime = 0.8;
        return true;
    }

    // A colour special with another special turns a colour into that special, from the colour's cell.
    if (s1 == SpecialType::Color_Clear || s2 == SpecialType::Color_Clear) {
        const bool colourFirst = s1 == SpecialType::Color_Clear;
        const Ref<BaseBox>& other = colourFirst ? box2 : box1;
        const SpecialType made = colourFirst ? s2 : s1;
        const Cell colourCell = colourFirst ? cell1 : cell2;
        Hide(other);
        board.Status_Arr[other->GetCell()] = CellState::PrepareToClear;
        if (IsLine(made))
            superTime = MatchColorCol(colourCell);
        else if (made == SpecialType::Area_Clear)
            superTime = MatchColorArea(colourCell);
        else
            superTime = MatchColorFly(colourCell);
        return true;
    }

    Hide(box1);
    Hide(box2);
    if (s1 == SpecialType::Fly_Clear || s2 == SpecialType::Fly_Clear) {
        superTime = 0.1;
        if (s1 == s2) {
            FlyFly(cell1);
            return true;
        }
        const SpecialType carried = s1 == SpecialType::Fly_Clear ? s2 : s1;
        MarkAvail(cell1, 0);
        MatchFly(cell1, IsLine(carried) ? LineEffect(carried) : FlyEffect::Area);
        return true;
    }
    if (IsLine(s1) && IsLine(s2)) {
        MatchColRow(cell1, true);
        superTime = 0.8;
    } else if (s1 == SpecialType::Area_Clear && s2 == SpecialType::Area_Clear) {
        MatchBombBomb(cell1);
        superTime = 0.9;
    } else {
        MatchBombCol(cell1);
        superTime = 0.8;
    }
    return true;
}

void GameClear::MatchColRow(Cell cell, bool flag) {
    if (flag) {
        gameControl.gameAction->ColColAction(cell);
        PlaySound("col_col");
    }
    gameControl.After(0.6, [this, cell] {
        MatchRow(cell, true);
        MatchCol(cell, true);
    });
}

void GameClear::MatchBombCol(Cell cell) {
    gameControl.gameAction->BombColAction(cell);
    PlaySound("col_bomb");
    const bool hasGrass = board.GrassBg_Arr[cell];
    gameControl.After(0.6, [this, cell, hasGrass] {
        const Cell centres[] = {
            {cell.x, cell.y - 1}, cell, {cell.x, cell.y + 1}, {cell.x - 1, cell.y}, {cell.x + 1, cell.y}};
        if (hasGrass) {
            for (const Cell centre : centres)
                gameControl.gameDoObj->SetGrassBg(centre);
        }
        for (int dy = -1; dy <= 1; ++dy) {
            if (board.Contains({cell.x, cell.y + dy}))
                MatchRow({cell.x, cell.y + dy}, true);
        }
        for (int dx = -1; dx <= 1; ++dx) {
            if (board.Contains({cell.x + dx, cell.y}))
                MatchCol({cell.x + dx, cell.y}, true);
        }
    });
}

void GameClear::MatchBombBomb(Cell cell) {
    PlaySound("m_super");
    const bool hasGrass = board.GrassBg_Arr[cell];
    for (int dy = -3; dy <= 3; ++dy) {
        for (int dx = -3; dx <= 3; ++dx) {
            if (std::abs(dx) == 3 && std::abs(dy) == 3)
                continue;
            const Cell at{cell.x + dx, cell.y + dy};
            if (hasGrass)
                gameControl.gameDoObj->SetGrassBg(at);
            MarkAvail(at, 0);
        }
    }
    gameControl.gameAction->DbBombAction(cell);
}

void GameClear::FlyFly(Cell cell) {
    const bool hasGrass = board.GrassBg_Arr[cell];
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const Cell at{cell.x + dx, cell.y + dy};
            if (hasGrass)
                gameControl.gameDoObj->SetGrassBg(at);
            MarkAvail(at, 0);
        }
    }
    // The three are counted in the air from now, so that no fall ends between two launches.
    constexpr int kFlyers = 3;
    gameControl.m_flyCount += kFlyers;
    for (int i = 1; i <= kFlyers; ++i) {
        gameControl.After(0.2 * i, [this, cell] {
            --gameControl.m_flyCount;
            MatchFly(cell, FlyEffect::Mark);
        });
    }
}

// ---- Beams of a colour combination ----

float GameClear::MatchColorCol(Cell cell) {
    return ColorBeams(cell, SpecialType::Row_Clear);
}

float GameClear::MatchColorArea(Cell cell) {
    return ColorBeams(cell, SpecialType::Area_Clear);
}

float GameClear::MatchColorFly(Cell cell) {
    return ColorBeams(cell, SpecialType::Fly_Clear);
}

float GameClear::ColorBeams(Cell cell, SpecialType made) {
    const bool hasGrass = board.GrassBg_Arr[cell];
    if (const Ref<BaseBox> own = board.Box_Arr[cell])
        Hide(own);
    gameControl.gameAction->ColorAction(cell);
    PlaySound("color_begin");
    const Ref<Node> animation = PlaceEffect(kColourAnimation, cell);
    board.Status_Arr[cell] = CellState::PrepareToClear;

    const PieceType colour = GetColorType();
    const bool flying = made == SpecialType::Fly_Clear;
    std::vector<Cell> cells;
    for (int y = 0; y < board.m_height; ++y) {
        const int row = flying ? y : board.m_height - 1 - y;
        for (int x = 0; x < board.m_width; ++x) {
            if (gameControl.gameMatch->CheckSame({x, row}, colour, PieceKind::Plain))
                cells.push_back({x, row});
        }
    }

    const int count = static_cast<int>(cells.size());
    for (int k = 1; k <= count; ++k) {
        const Cell target = cells[k - 1];
        if (hasGrass)
            board.GrassBg_Arr[target] = true;
        // A beam acts only on the piece that it was sent to, if that is still there.
        const Ref<BaseBox> aimed = board.Box_Arr[target];
        const Ref<Node> beam = PlaceEffect(kBeam, cell);
        // The beam's pass is due from now, so that nothing settles before it.
        ++gameControl.m_clearsDue;
        const double start = k * kBeamStep + 0.1;
        gameControl.After(start, [] { PlaySound("color_line"); });
        Tween flight = Sequence(
            Wait(start), beam ? MoveTo(beam, gameControl.GetPoint(target), kBeamFlight) : Wait(kBeamFlight));
        gameControl.Play(std::move(flight).Then([this, target, aimed, beam, made, k, count] {
            if (aimed && board.Box_Arr[target] == aimed) {
                gameControl.gameAction->BuildAction(target);
                // A bubble that the piece carries stays on its special.
                if (!board.Cage_Arr[target] && aimed->iceLv <= 0 && aimed->rubberLv <= 0) {
                    gameControl.gameAction->CollectBear(target);
                    SpecialType special = made;
                    if (made == SpecialType::Row_Clear)
                        special =
                            App().rulesRandom.Below(2) == 0 ? SpecialType::Row_Clear : SpecialType::Col_Clear;
                    aimed->SetSpecial(special);
                    aimed->m_aim = true;
                    Utils::popScale(aimed);
                }
            }
            gameControl.After(0.5, [this, target, beam, made, k, count] {
                if (beam)
                    beam->Destroy();
                gameControl.After(k * kBeamStep + 0.2, [this, target, made, k, count] {
                    --gameControl.m_clearsDue;
                    board.Status_Arr[target] = CellState::PrepareToClear;
                    if (k < count) {
                        gameControl.DoClear(false);
                        return;
                    }
                    // A colour clear of a fired colour special may still hold the refill.
                    if (made != SpecialType::Fly_Clear)
                        gameControl.doingColor = m_colorClears > 0;
                    gameControl.DoClear(true);
                });
            });
        }));
    }

    gameControl.After(count * kBeamStep + 0.6, [this, animation, cell] {
        if (animation) {
            if (const Ref<ClipPlayer> player = animation->Get<ClipPlayer>())
                player->PlayClip("over", false);
            animation->DestroyAfter(0.6);
        }
        gameControl.gameAction->ColorEnd(cell);
    });
    return count == 0 ? 1.0F : -1.0F;
}

// ---- Flying pieces ----

void GameClear::MatchFly(Cell cell, FlyEffect eff) {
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
    ++gameControl.m_flyCount;

    gameControl.After(0.1, [this, cell, eff, hasGrass] {
        const std::optional<Cell> found = SearchTarget(hasGrass);
        if (!found) {
            // Nowhere to land: the flyer is spent where it rose.
            --gameControl.m_flyCount;
            gameControl.DoClear(true);
            return;
        }
        const Cell target = *found;
        ++board.FlySearch_Arr[target];
        const Vec2 start = gameControl.GetPoint(cell);
        const Ref<Node> flyer = PlaceEffect(kFlyer, cell);
        const Ref<BaseBox> aimed = board.Box_Arr[target];
        Aim(aimed);
        const Ref<Node> ring = PlaceEffect(kRing, target);

        const Vec2 end = gameControl.GetPoint(target) + Vec2{2, -2};
        const float h = target.x < cell.x ? kFlyerSwing : -kFlyerSwing;
        const float v = target.y < cell.y ? -kFlyerSwing : kFlyerSwing;
        const Curve curve{{start.x + h, start.y - v}, {start.x + h, start.y + v}, end, true};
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
            --board.FlySearch_Arr[target];
            --gameControl.m_flyCount;
            gameControl.gameAction->FlySpark(target);
            const bool acts = StillAimed(target, aimed, static_cast<bool>(aimed));
            ReleaseAim(aimed);
            if (hasGrass)
                gameControl.gameDoObj->SetGrassBg(target);
            gameControl.gameDoObj->SetBigObjCan();
            switch (eff) {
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

void GameClear::FlyEnergy() {
    bool hasGrass = false;
    for (int i = 0; i < board.m_targetNum; ++i)
        hasGrass = hasGrass || board.m_collectTargets[i].type == Goal::Grass;
    const std::optional<Cell> found = SearchTarget(hasGrass);
    if (!found) {
        gameControl.ResetEnergy();
        return;
    }
    const Cell target = *found;
    const Ref<Node> root = gameControl.m_actionRoot;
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

    const double seconds = 0.8 + 0.04 * target.x;
    Tween flight = Wait(0.2 + seconds);
    if (flyer) {
        const Curve curve{launch + Vec2{-200, -100},
                          launch + Vec2{50, 40.0F * static_cast<float>(target.y) + 200},
                          gameControl.GetPoint(target)};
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

void GameClear::Aim(const Ref<BaseBox>& piece) {
    if (!piece)
        return;
    piece->m_aim = true;
    m_aimed.push_back(piece);
}

void GameClear::ReleaseAim(const Ref<BaseBox>& piece) {
    if (!piece)
        return;
    const auto found = std::find(m_aimed.begin(), m_aimed.end(), piece);
    if (found != m_aimed.end())
        m_aimed.erase(found);
    if (std::find(m_aimed.begin(), m_aimed.end(), piece) == m_aimed.end())
        piece->m_aim = false;
}

bool GameClear::StillAimed(Cell target, const Ref<BaseBox>& aimed, bool hadPiece) const {
    const Ref<BaseBox> now = board.Box_Arr[target];
    return hadPiece ? (aimed && now == aimed) || !now : true;
}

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
        if (board.m_targetCounts[i] <= 0 || (goal == Goal::Grass && !hasGrass))
            continue;
        const std::vector<Cell> cells = SearchTarget(goal);
        candidates.insert(candidates.end(), cells.begin(), cells.end());
    }
    if (candidates.empty())
        candidates = SearchTarget(Goal::Coins);
    if (candidates.empty())
        return std::nullopt;
    return App().rulesRandom.Pick(candidates);
}

std::vector<Cell> GameClear::SearchTarget(Goal target) {
    std::vector<Cell> cells;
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
            const bool free = board.FlySearch_Arr[cell] == 0;
            const bool playable = board.ChessBoard_Arr[cell] == BoardValue::Playable;
            const Ref<BaseBox> box = board.Box_Arr[cell];
            const Ref<Obstacle> obstacle = board.Obstacle_Arr[cell];
            const PieceKind kind = box ? box->m_kind : PieceKind::Plain;
            const bool duck = box && kind == PieceKind::Duck;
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

std::vector<Cell> GameClear::SearchDuck(Cell duck) {
    std::vector<Cell> cells;
    if (duck.y <= 0)
        return cells;
    const auto walk = [&](auto&& take) {
        for (int y = duck.y - 1; y >= 0; --y) {
            const Cell cell{duck.x, y};
            if (IsHole(board.ChessBoard_Arr[cell]))
                break;
            if (take(cell))
                cells.push_back(cell);
        }
    };
    walk([this](Cell cell) {
        return board.Obstacle_Arr[cell] && board.ObsStatus_Arr[cell] != ObstacleHit::Hit;
    });
    if (cells.empty()) {
        walk([this](Cell cell) {
            return board.Status_Arr[cell] != CellState::PrepareToClear &&
                   board.ObsStatus_Arr[cell] != ObstacleHit::Hit;
        });
    }
    return cells;
}

}  // namespace hearthside

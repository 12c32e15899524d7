/*
 * Applies hits to bubble covers and obstacles, and runs the obstacle rules that are called at
 * other moments. DoObstacle picks the cells whose ObsStatus_Arr shows a hit; the cover or obstacle
 * on them reacts according to its kind, then the hit mark is lowered and the cell becomes
 * Disabled. What m_level means depends on the kind: hits left for many, a charge that counts up
 * for the bubble machine, and a floor of one for flowerpots. The flag m_can also has two uses, a
 * guard against double hits on big obstacles and a record of recent hits on jewelry, so
 * SetBigObjCan and ResetJewelry have to run between turns.
 */
#include <algorithm>

#include "engine/Application.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "framework/sound/AudioManager.h"
#include "match3/GameControl.h"
#include "match3/rules/GameDoObj.h"
#include "match3/views/BaseBox.h"
#include "match3/views/BigObstacle.h"
#include "match3/views/Obstacle.h"
#include "match3/views/PaoPao.h"

// The reactions of obstacles and bubble covers, and the obstacle rules that run outside a hit.
namespace hearthside {
namespace {

/// A bubble machine throws when its charge reaches this.
constexpr int kBubbleMachineCharge = 3;
constexpr int kBubblesPerThrow = 3;
constexpr float kThrowPower = 150;
constexpr double kThrowTime = 0.5;
/// The first links of a chain vanish within the pass's own wait; each further one asks for a step more.
constexpr int kChainLinksWithinWait = 3;
// Serves twice: as the lag between one link and the next, and as the extra wait for each link
// beyond the third.
constexpr double kChainStep = 0.1;

/// The button chain's arrows in the order they are followed, with the neighbour each points to.
constexpr std::array<std::pair<int, Cell>, 4> kChainArrows{
    std::pair{0, Cell{1, 0}}, std::pair{2, Cell{-1, 0}}, std::pair{1, Cell{0, 1}}, std::pair{3, Cell{0, -1}}};

/// The colours that bubble covers and button-chain links are drawn in, by their hits left, for the burst of a
/// hit.
constexpr std::array kCoverColours{Colour::FromBytes(0xdf, 0xf4, 0xff), Colour::FromBytes(0xc9, 0xe4, 0xff),
                                   Colour::FromBytes(0xd6, 0xcc, 0xff), Colour::FromBytes(0xf0, 0xc9, 0xf5),
                                   Colour::FromBytes(0xff, 0xc9, 0xdd)};
constexpr std::array kChainColours{Colour::FromBytes(0x5f, 0xa8, 0xdc), Colour::FromBytes(0x2f, 0xa5, 0x96),
                                   Colour::FromBytes(0xc9, 0x50, 0x8a), Colour::FromBytes(0x8a, 0x5b, 0xd0),
                                   Colour::FromBytes(0x8a, 0x5a, 0x36)};

// Hits count from 1 and the array from 0, so 1 takes the first colour. Values outside are clamped:
// 0 also gives the first and 7 the fifth, which keeps at() from throwing.
Colour ByHits(const std::array<Colour, 5>& colours, int hits) {
    return colours.at(static_cast<std::size_t>(std::clamp(hits, 1, static_cast<int>(colours.size())) - 1));
}

// An empty slot gives false, so callers can pass a grid entry without testing it.
bool IsKind(const Ref<Obstacle>& obstacle, ObstacleKind kind) {
    return obstacle && obstacle->m_kind == kind;
}

}  // namespace

// The anchor is the corner with the lowest x and the highest y: from (3, 4) come (3, 4), (4, 4),
// (3, 3) and (4, 3). The cells are not checked against the board; RemoveObstacle does that.
std::vector<Cell> GameDoObj::BigCells(const Obstacle& obstacle) const {
    const Cell anchor = obstacle.m_cell;
    return {anchor, anchor + Cell{1, 0}, anchor + Cell{0, -1}, anchor + Cell{1, -1}};
}

void GameDoObj::RemoveObstacle(const Ref<Obstacle>& obstacle, Cell cell) {
    // A big obstacle is found by its anchor, because the hit cell may be any of its four. All of
    // its slots must be emptied, or the rest would still block the board after the view has gone;
    // a slot that holds something else is left alone.
    if (obstacle->m_kind == ObstacleKind::Big) {
        for (const Cell part : BigCells(*obstacle)) {
            if (board.Contains(part) && board.Obstacle_Arr[part] == obstacle)
                board.Obstacle_Arr[part] = nullptr;
        }
    } else {
        board.Obstacle_Arr[cell] = nullptr;
    }
    Vanish(obstacle, 0.1);
}

// A cover takes the hit ahead of an obstacle on the same cell, which then needs another hit of its
// own.
void GameDoObj::DoObstacle() {
    for (int y = 0; y < board.m_height; ++y) {
        for (int x = 0; x < board.m_width; ++x) {
            const Cell cell{x, y};
            if (board.ObsStatus_Arr[cell] != ObstacleHit::Hit)
                continue;
            // A hit cell with neither leaves its marks for the piece's own reaction.
            if (board.PaoPao_Arr[cell])
                ClearBubbleCover(cell);
            else if (board.Obstacle_Arr[cell])
                ClearObstacle(cell);
        }
    }
}

void GameDoObj::ClearBubbleCover(Cell cell) {
    if (const Ref<PaoPao> cover = board.PaoPao_Arr[cell]) {
        --cover->m_level;
        // The level has already dropped, so adding 1 restores the hits left before this one: a
        // cover going from 3 to 2 bursts in the colour for 3.
        gameControl.gameAction->ObstacleAction(cell, 1, ByHits(kCoverColours, cover->m_level + 1));
        PlaySound("m_wood");
        if (cover->m_level <= 0) {
            board.PaoPao_Arr[cell] = nullptr;
            Vanish(cover, 0.1);
        } else {
            cover->SetLevel();
        }
    }
    board.ObsStatus_Arr[cell] = ObstacleHit::NotHit;
    // The cell is Disabled whether or not the cover broke, where AbsorbHit would make it
    // Available. AddMachineRoundBox passes such a cell over until its status is set anew.
    board.Status_Arr[cell] = CellState::Disabled;
}

void GameDoObj::ClearObstacle(Cell cell) {
    const Ref<Obstacle> obstacle = board.Obstacle_Arr[cell];
    GameAction& action = *gameControl.gameAction;
    if (obstacle) {
        switch (obstacle->m_kind) {
        case ObstacleKind::Big: {
            // One blast can mark several of the four cells, and each of them leads here. The first
            // lowers m_can and the others do nothing, so a big obstacle loses one level at most
            // until SetBigObjCan raises the flag.
            if (!obstacle->m_can)
                break;
            obstacle->m_can = false;
            // If the cast gives null, only the redrawing is skipped; levels and goals still count.
            const auto big = Ref<BigObstacle>(dynamic_cast<BigObstacle*>(obstacle.Get()));
            switch (static_cast<BigObstacleType>(obstacle->m_type)) {
            case BigObstacleType::Cake:
                --obstacle->m_level;
                if (big)
                    big->SetLevel();
                PlaySound("m_cake");
                // Cake, like cloth below, counts towards its goal on each accepted hit and not
                // just on the last, so a cake of level 4 yields four.
                action.CollectTarget(cell, Goal::Cake);
                break;
            case BigObstacleType::ClothSet:
                --obstacle->m_level;
                if (big)
                    big->SetCloth();
                action.CollectTarget(cell, Goal::Cloth);
                break;
            case BigObstacleType::BubbleMachine:
                // This level counts up: 1, 2, and at 3 the machine throws and starts again from 0.
                ++obstacle->m_level;
                if (big)
                    big->DoBubbleMachine();
                PlaySound("m_bubble_machine");
                if (obstacle->m_level >= kBubbleMachineCharge) {
                    if (big)
                        big->ClearBubbleMachine();
                    obstacle->m_level = 0;
                    DoBubbleMachine(cell);
                }
                break;
            }
            // The bubble machine stands at 0 after a throw, so without the exception it would be
            // removed as if used up.
            if (obstacle->m_type != static_cast<int>(BigObstacleType::BubbleMachine) &&
                obstacle->m_level <= 0)
                RemoveObstacle(obstacle, cell);
            break;
        }
        // Has no level to lose: each hit yields one for the goal and the machine stays.
        case ObstacleKind::BreadMachine:
            action.WashingAction(cell);
            action.CollectTarget(cell, Goal::BreadMachine);
            PlaySound("m_washing");
            break;
        case ObstacleKind::ToyBox:
            // Gets the level from before the hit, so it has to come ahead of the decrement.
            action.GiftToyAction(cell, obstacle->m_level);
            --obstacle->m_level;
            obstacle->DoToyBox();
            PlaySound("m_giftbox");
            if (obstacle->m_level <= 0) {
                // The obstacle must leave its slot before a new piece is placed on the cell and
                // made into a duck.
                RemoveObstacle(obstacle, cell);
                if (const Ref<BaseBox> duck = gameControl.PlacePiece(cell))
                    duck->InitDuck(cell);
            }
            break;
        case ObstacleKind::GiftBox:
            PlaySound("m_giftbox");
            --obstacle->m_level;
            obstacle->DoGiftBox();
            action.GiftBoxAction(cell);
            if (obstacle->m_level <= 0) {
                RemoveObstacle(obstacle, cell);
                // The same throw as for a gift box that is a piece, with its hold on m_flyCount
                // and its wait.
                BreakGiftBox(cell);
            }
            break;
        // Takes no damage, but the hit mark is still lowered below. Its effect comes from
        // DoIceMachine.
        case ObstacleKind::IceMachine: break;
        case ObstacleKind::Jewelry:
            PlaySound("m_jerry1");
            --obstacle->m_level;
            obstacle->DoJewelry();
            // Here m_can records that the jewelry was hit, which spares it from growing back at
            // the next ResetJewelry.
            obstacle->m_can = true;
            if (obstacle->m_level <= 0) {
                action.CollectTarget(cell, Goal::Jewelry);
                RemoveObstacle(obstacle, cell);
            }
            break;
        case ObstacleKind::ColourCarton:
            PlaySound("m_wood");
            --obstacle->m_level;
            if (obstacle->m_level > 0)
                obstacle->DoColorCarton();
            else
                RemoveObstacle(obstacle, cell);
            break;
        case ObstacleKind::Flowerpot:
            PlaySound("m_wood");
            // A pot stops at level 1, which means open, and stays on the board until the last
            // closed pot has opened too.
            if (obstacle->m_level > 1) {
                action.FloorAction(cell);
                --obstacle->m_level;
                obstacle->DoFlowerpot();
            }
            if (obstacle->m_level <= 1)
                DoFlowerpot();
            break;
        case ObstacleKind::ButtonChain:
            PlaySound("m_wood");
            --obstacle->m_level;
            if (obstacle->m_level > 0) {
                obstacle->DoButtonChain();
                // As with bubble covers, adding 1 gives the colour for the hits left before this
                // one.
                action.ObstacleAction(cell, 1, ByHits(kChainColours, obstacle->m_level + 1));
                break;
            }
            // DoButtonChain only adds to the counter, so it must start from 0 for each chain.
            buttonChainNum = 0;
            DoButtonChain(cell, 0);
            // Five links ask for (5 - 3) * 0.1 = 0.2, which matters only if m_clearTime is
            // shorter. Up to three links ask for nothing.
            if (buttonChainNum > kChainLinksWithinWait)
                gameControl.m_clearTime =
                    std::max(gameControl.m_clearTime, (buttonChainNum - kChainLinksWithinWait) * kChainStep);
            Log("niukouNum {}", buttonChainNum);
            break;
        default:
            // In this branch m_type holds a PlainObstacleType: wood has its own sound and burst,
            // the other types share the rest.
            --obstacle->m_level;
            if (obstacle->m_type == static_cast<int>(PlainObstacleType::Wood)) {
                PlaySound("m_wood");
                if (obstacle->m_level > 0) {
                    obstacle->SetLevel();
                    action.ObstacleAction(cell, 1);
                    break;
                }
                RemoveObstacle(obstacle, cell);
                // CollectTarget's result decides about the burst: it plays only when the wood was
                // not collected for a goal.
                if (!action.CollectTarget(cell, Goal::Wood))
                    action.ObstacleAction(cell, 1);
                break;
            }
            PlaySound("m_dengpao");
            if (obstacle->m_level > 0) {
                obstacle->SetLevel();
                action.ObstacleAction(cell, obstacle->m_type);
                break;
            }
            RemoveObstacle(obstacle, cell);
            // The local reference still gives the type, although the slot is empty by now.
            if (obstacle->m_type == static_cast<int>(PlainObstacleType::Lamp))
                action.CollectTarget(cell, Goal::Lamp);
            break;
        }
    }
    board.ObsStatus_Arr[cell] = ObstacleHit::NotHit;
    board.Status_Arr[cell] = CellState::Disabled;
}

void GameDoObj::DoBubbleMachine(Cell cell) {
    std::vector<Ref<BaseBox>> free = gameControl.gameTool->InitNotBubbleBoxList();
    // With fewer free pieces than bubbles, only as many are thrown as there are pieces.
    for (int i = 0; i < kBubblesPerThrow && !free.empty(); ++i) {
        const Ref<BaseBox> target = gameControl.gameTool->GetBoxByList(free);
        const Ref<Node> bubble = Instantiate(gameControl.m_target_collect, gameControl.m_actionRoot);
        if (!bubble) {
            // Without a view to throw, the piece gets its bubble at once, so the rule does not
            // depend on the animation.
            target->SetBubble();
            continue;
        }
        bubble->SetLocalPosition(gameControl.GetPoint(cell));
        if (const Ref<Image> image = bubble->Get<Image>())
            image->SetSprite("m3game/target/18");
        // Aims at where the target stands at launch. Unlike a gift box's throw, this one neither
        // counts in m_flyCount nor starts another clear on landing.
        gameControl.Play(JumpTo(bubble, gameControl.GetPoint(target->GetCell()), kThrowPower, kThrowTime)
                             .Then([this, bubble, target] {
                                 if (bubble)
                                     bubble->Destroy();
                                 // Only the piece it was aimed at, and only while it is on the board.
                                 if (IsOnBoard(target))
                                     target->SetBubble();
                             }));
    }
}

void GameDoObj::DoFlowerpot() {
    std::vector<Cell> pots;
    for (int y = 0; y < board.m_height; ++y) {
        for (int x = 0; x < board.m_width; ++x) {
            const Ref<Obstacle> pot = board.Obstacle_Arr[{x, y}];
            if (!IsKind(pot, ObstacleKind::Flowerpot))
                continue;
            // A single closed pot ends the method before anything is collected, which is why the
            // pots are gathered first. Levels 1, 1 and 2 give nothing; once the third is at 1, all
            // three count.
            if (pot->m_level > 1)
                return;
            pots.push_back({x, y});
        }
    }
    for (const Cell cell : pots) {
        gameControl.gameAction->CollectTarget(cell, Goal::Flowerpot);
        RemoveObstacle(board.Obstacle_Arr[cell], cell);
    }
}

void GameDoObj::DoButtonChain(Cell cell, double delay) {
    // Emptying the slot before following the arrows ends the recursion: two links that point at
    // each other would otherwise call each other forever. An empty slot returns without counting.
    const Ref<Obstacle> link = std::exchange(board.Obstacle_Arr[cell], nullptr);
    if (!link)
        return;
    Vanish(link, 0.1, delay);
    // The tint is worked out now and carried along, so the delayed burst does not need the link.
    // The link that was hit arrives with level 0, which ByHits clamps to the first colour; those
    // chained to it go whatever their level.
    gameControl.After(delay, [this, cell, tint = ByHits(kChainColours, link->m_level)] {
        gameControl.gameAction->ObstacleAction(cell, 1, tint);
        gameControl.gameAction->CollectTarget(cell, Goal::ButtonChain);
    });
    for (const auto& [arrow, step] : kChainArrows) {
        const Cell next = cell + step;
        // Bounds are tested before the slot is read. Each step adds 0.1 to the delay, so a link
        // three steps from the start vanishes 0.3 after it.
        if (link->arrow.at(static_cast<std::size_t>(arrow)) && board.Contains(next) &&
            IsKind(board.Obstacle_Arr[next], ObstacleKind::ButtonChain))
            DoButtonChain(next, delay + kChainStep);
    }
    // Counted after the recursion, so the total is complete only when the outermost call returns.
    ++buttonChainNum;
}

void GameDoObj::SetBigObjCan() {
    for (const Cell cell : board.Cells()) {
        // A big obstacle is met once for each slot it fills; setting the flag again changes
        // nothing.
        if (const Ref<Obstacle> obstacle = board.Obstacle_Arr[cell]; IsKind(obstacle, ObstacleKind::Big))
            obstacle->m_can = true;
    }
}

void GameDoObj::ResetJewelry() {
    std::vector<Ref<Obstacle>> jewels;
    for (const Cell cell : board.Cells()) {
        if (const Ref<Obstacle> jewel = board.Obstacle_Arr[cell]; IsKind(jewel, ObstacleKind::Jewelry))
            jewels.push_back(jewel);
    }
    for (const Ref<Obstacle>& jewel : jewels) {
        // Jewelry hit from 2 to 1 has m_can set, so the next call only lowers the flag. If no hit
        // comes before the call after that, it returns to 2.
        if (!jewel->m_can && jewel->m_level == 1) {
            jewel->m_level = 2;
            jewel->DoJewelry();
            PlaySound("m_jerry2");
        }
        jewel->m_can = false;
    }
}

void GameDoObj::DoIceMachine() {
    std::vector<Ref<BaseBox>> candidates;
    for (const Cell cell : board.Cells()) {
        if (!IsKind(board.Obstacle_Arr[cell], ObstacleKind::IceMachine))
            continue;
        // Returns rather than continues: ice breaking beside one machine stops all of them, even
        // if others have already added candidates.
        if (CheckCanNotMakeIce(cell))
            return;
        AddMachineRoundBox(cell, candidates);
    }
    if (candidates.empty())
        return;
    // One piece freezes however many machines there are. A piece next to two machines is in the
    // list twice.
    const Ref<BaseBox> piece = App().rulesRandom.Pick(candidates);
    piece->SetIce(1);
    if (piece->m_rubber) {
        // Only the look fades in; SetIce has already been called.
        piece->m_rubber->colour.a = 0;
        gameControl.Play(FadeTo(piece->m_rubber, 1, 0.1));
    }
    gameControl.gameAction->IceMachineAction(piece->GetCell());
    PlaySound("m_ice_machine");
}

bool GameDoObj::CheckCanNotMakeIce(Cell cell) const {
    for (int x = cell.x - 1; x <= cell.x + 1; ++x) {
        for (int y = cell.y - 1; y <= cell.y + 1; ++y) {
            const Cell near{x, y};
            // Depends on the order of CellState: states after BuildSpecial count as being cleared.
            // The block includes the diagonals, and cells beyond the edge are skipped before their
            // status is read.
            if (!board.Contains(near) || board.Status_Arr[near] <= CellState::BuildSpecial)
                continue;
            if (const Ref<BaseBox> piece = board.Box_Arr[near]; piece && piece->iceLv > 0)
                return true;
        }
    }
    return false;
}

// Appends without emptying the list, so DoIceMachine can gather the surroundings of several
// machines in one. Cells in any state but Available are left out, as their pieces may be about to
// go.
void GameDoObj::AddMachineRoundBox(Cell cell, std::vector<Ref<BaseBox>>& list) const {
    for (int x = cell.x - 1; x <= cell.x + 1; ++x) {
        for (int y = cell.y - 1; y <= cell.y + 1; ++y) {
            const Cell near{x, y};
            if (!board.Contains(near) || board.Status_Arr[near] != CellState::Available)
                continue;
            // The ice would take the place of a bubble's overlay, so a bubbled piece is no candidate either.
            if (const Ref<BaseBox> piece = board.Box_Arr[near]; piece && piece->iceLv <= 0 &&
                                                                piece->rubberLv <= 0 && !piece->m_isBubble &&
                                                                piece->m_kind == PieceKind::Plain)
                list.push_back(piece);
        }
    }
}

}  // namespace hearthside

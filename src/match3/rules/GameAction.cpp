/*
 * Turns what the rules report into pictures, sounds and goal counts. A collected unit passes from
 * CollectTarget, which lowers the logical count and picks a token, to BoxCollect, which flies it,
 * and then to CountShown, which lowers the shown count and has a finished goal ticked. Festival
 * coins and win bonus coins take shorter paths of their own, split by whether the level is already
 * won. The board effects go through a few shared helpers: PlayEffect for templates with a set
 * life, PlayPooled for bursts and line sweeps that are reused, and PlayPatch for ground patches.
 * Delayed steps hold node references and test them before use, since a node may be gone when its
 * tween or timer ends.
 */
#include "match3/rules/GameAction.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "engine/Application.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Particles.h"
#include "engine/animation/Tweens.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "framework/core/Global.h"
#include "framework/effects/PoolObject.h"
#include "framework/sound/AudioManager.h"
#include "match3/GameControl.h"
#include "match3/views/BaseBox.h"
#include "match3/views/BigObstacle.h"
#include "match3/views/Obstacle.h"

namespace hearthside {
namespace {

constexpr std::string_view kGoalSprite = "m3game/target/";
/// The cake slice that goes with each number of slices left after a hit.
constexpr std::array<int, 8> kCakeSlices{2, 3, 4, 5, 6, 7, 8, 1};
/// Where a cake's or a cloth set's token starts, from its upper left cell.
constexpr Vec2 kBigTokenOffset{40, -10};
constexpr int kCoinsPerBonusSpecial = 2;
constexpr double kPooledLife = 1;
/// How far a time bomb's colour is lightened in the flash of its count.
constexpr float kGlowLightness = 0.35F;
/// The six piece colours, which tint the burst of a cleared piece.
constexpr std::array<Colour, 6> kPieceColours{
    Colour::FromBytes(0xf4, 0x43, 0x3f), Colour::FromBytes(0xff, 0xcb, 0x26),
    Colour::FromBytes(0x5c, 0xc9, 0x2f), Colour::FromBytes(0x2f, 0xa8, 0xf5),
    Colour::FromBytes(0xb1, 0x56, 0xee), Colour::FromBytes(0xff, 0x8d, 0x29)};

std::string GoalSprite(Goal goal) {
    // The goal's numeric code is the file name, so a goal with code 5 reads "m3game/target/5".
    // Renumbering the enum would therefore change the pictures.
    return fmt::format("{}{}", kGoalSprite, static_cast<int>(goal));
}

Random& Looks() {
    // Delays and flight times draw from looksRandom, not from the rulesRandom that GameClear uses
    // to pick a colour, so adding or dropping an effect here does not shift the rules' random
    // choices.
    return App().looksRandom;
}

/// The colour that a piece of this type is drawn in; white for any other type.
Colour ColourOf(PieceType type) {
    // Colour codes start at 1 and the table at 0, hence the minus one: code 1 takes the first
    // entry and code 6 the last. A colour code past the table would make `at` throw.
    return IsColour(type) ? kPieceColours.at(static_cast<std::size_t>(type) - 1) : kWhite;
}

/// Gives every emitter of an effect the colour of its cause.
void Tint(Node& effect, Colour tint) {
    for (const Ref<Particles>& emitter : effect.GetAll<Particles>())
        emitter->tint = tint;
}

/// The fusion of two specials, authored a hundredth of its size, showing the one pair that `clip` names.
void PlayFusion(const Ref<Node>& effect, std::string_view clip) {
    if (!effect)
        return;
    // The scale is set before the clip test, so an effect with an empty clip name still gets its
    // full size; only the choice of clip is then left to the template.
    effect->SetScale(100);
    if (const Ref<ClipPlayer> player = effect->Get<ClipPlayer>(); player && !clip.empty())
        player->PlayClip(clip, false);
}

}  // namespace

Ref<Image> GameAction::GoalIcon(int i) const {
    const auto& icons = gameControl.m_targetBox;
    return i >= 0 && i < std::ssize(icons) ? icons[static_cast<std::size_t>(i)] : nullptr;
}

Ref<Text> GameAction::GoalText(int i) const {
    const auto& texts = gameControl.m_targeText;
    return i >= 0 && i < std::ssize(texts) ? texts[static_cast<std::size_t>(i)] : nullptr;
}

bool GameAction::CollectTarget(Cell cell, Goal type) {
    for (int i = 0; i < board.m_targetNum; ++i) {
        // A goal whose logical count has reached 0 is passed over, so a second goal of the same
        // type further on can still take the unit. Counting down here, before any flight, keeps
        // two units cleared together from both claiming the last place.
        if (board.m_collectTargets.at(i).type != type || board.m_targetCounts.at(i) <= 0)
            continue;
        --board.m_targetCounts.at(i);

        const Vec2 at = gameControl.GetPoint(cell);
        Ref<Node> token;
        double delay = 0.1;
        switch (type) {
        case Goal::Sand:
        case Goal::Grass:
        // These goals have no token: the null reference makes BoxCollect lower the shown count at
        // once.
        case Goal::Ball: break;
        case Goal::Duck:
            token = MakeToken("m3game/box/wa", at, true);
            // A duck also leaves the board's own two tallies, which must drop together with the
            // goal count and not when the token lands.
            --board.m_existNutNums;
            --board.m_remainNutNums;
            delay = 0.2;
            break;
        case Goal::Cake:
        case Goal::Cloth: {
            // The hit cell may be any cell that refers to the big obstacle, so the token starts
            // from the obstacle's own m_cell. With no obstacle at the cell, the sprite name stays
            // empty and the plain goal picture is used from the hit cell.
            const Ref<Obstacle> big = board.Obstacle_Arr[cell];
            Vec2 start = at;
            std::string sprite;
            if (big) {
                start = gameControl.GetPoint(big->m_cell);
                if (type == Goal::Cake) {
                    const int left = std::clamp(big->m_level, 0, static_cast<int>(kCakeSlices.size()) - 1);
                    sprite =
                        fmt::format("m3game/box/cake_{}", kCakeSlices.at(static_cast<std::size_t>(left)));
                    // Level 3 or less moves the start by the offset: a cake at level 2 shows
                    // "cake_4" from 40 right of and 10 below its cell's point, while one at level
                    // 5 shows "cake_7" from the point itself.
                    if (big->m_level <= 3)
                        start += kBigTokenOffset;
                } else {
                    // An obstacle that is not a BigObstacle fails the cast and falls back to cloth
                    // picture 1.
                    const Ref<BigObstacle> set = big.Get() ? dynamic_cast<BigObstacle*>(big.Get()) : nullptr;
                    sprite = fmt::format("m3game/box/cloth{}", set ? set->m_collectType : 1);
                    start += kBigTokenOffset;
                }
            }
            token = sprite.empty() ? MakeToken(GoalSprite(type), at, false) : MakeToken(sprite, start, true);
            delay = 0;
            break;
        }
        case Goal::BreadMachine:
            token = MakeToken(GoalSprite(type), at, false);
            // Starts invisible, so nothing shows during the delay; the first scale step in
            // BoxCollect then makes it grow out of the machine.
            token->SetScale(0);
            delay = 0.3;
            break;
        default: token = MakeToken(GoalSprite(type), at, false); break;
        }
        BoxCollect(i, cell, token, delay);
        return true;
    }
    return false;
}

void GameAction::BoxCollect(int i, Cell cell, Ref<Node> token, double delay) {
    // Every early exit still counts the unit. Each logical unit taken off in CollectTarget needs
    // exactly one CountShown call, or the shown count would never reach 0 and the goal would not
    // be ticked.
    if (!token)
        return CountShown(i, false);

    const Ref<Image> icon = GoalIcon(i);
    if (!icon) {
        token->Destroy();
        return CountShown(i, false);
    }
    const Vec2 start = token->WorldPosition();
    const Vec2 goal = icon->GetNode().WorldPosition();
    // Columns further right fly a little longer, which spreads the landings of a row: column 0
    // takes 0.6 seconds and column 5 takes 0.7.
    const double flight = 0.6 + 0.02 * cell.x;
    const Curve way{start + Vec2{6, 15} * kWorldUnit, start + Vec2{-10, 10} * kWorldUnit, goal};
    // The token hops up 60, drops 30, then follows the curve while it swells to 2 and shrinks to 1
    // in the last 0.2 seconds. For column 5 with a delay of 0.1 it lands 1.1 to 1.25 seconds after
    // the call: 0.1 delay, up to 0.15 at random, 0.3 for the hop and 0.7 of flight. The count
    // drops before the token is tested, so it does not depend on the node still being there.
    gameControl.Play(Sequence(Wait(Looks().Float(0, 0.15F) + delay),
                              Together(ScaleTo(token, 1.4F, 0.15), MoveBy(token, {0, 60}, 0.15)),
                              MoveBy(token, {0, -30}, 0.15),
                              Together(FollowInWorld(token, way, flight).Eased(Ease::InSine),
                                       Sequence(ScaleTo(token, 2, flight - 0.2), ScaleTo(token, 1, 0.2))))
                         .Then([this, i, token] {
                             CountShown(i, true);
                             if (token)
                                 token->Destroy();
                         }));
}

void GameAction::CountShown(int i, bool landed) {
    // A reference, so the decrement is written back to the board. The text is clamped at 0, but
    // the stored count is not.
    int& shown = board.m_targetCounts2.at(static_cast<std::size_t>(i));
    --shown;
    const Ref<Text> text = GoalText(i);
    if (text)
        text->SetNumber(std::max(shown, 0));
    // The collect sound belongs to a token's landing, so units counted without a flight stay
    // silent until the one that finishes the goal.
    if (shown > 0) {
        if (landed)
            PlaySound("m_collect");
        return;
    }
    PlaySound("game_target_complete");
    if (text)
        SetActive(text, false);
    TickAction(i);
}

void GameAction::TickAction(int i) {
    const Ref<Image> icon = GoalIcon(i);
    if (!icon)
        return;
    const Ref<Node> tick = icon->GetNode().Find("gou");
    if (!tick)
        return;
    // The stamp plays over the place of the real tick and lives one second; the timer below turns
    // the icon's own tick on at the same moment, so one takes over from the other. Without a stamp
    // the tick still appears.
    if (const Ref<Node> stamp = Instantiate("m3game/effect/effects/dagou", gameControl.m_actionRoot)) {
        stamp->SetWorldPosition(tick->WorldPosition());
        stamp->SetScale(83);
        stamp->DestroyAfter(1);
    }
    gameControl.After(1, [tick] {
        if (tick)
            tick->SetActive(true);
    });
}

void GameAction::CollectBear(Cell cell) {
    // Once the level is won no festival coin is collected; CoinAction has the opposite test, so
    // for one cell at most one of the two flies.
    if (gameControl.gameFinish->isWin)
        return;
    const Ref<BaseBox> piece = board.Box_Arr[cell];
    if (piece && piece->isFestival && piece->festivalObj)
        BearAction(cell, piece->festivalObj);
}

void GameAction::BearAction(Cell cell, const Ref<Node>& image) {
    // The flying coin is a copy, because the original hangs on a piece that is being cleared. It
    // is set active by itself, as the copy may be taken from an inactive image.
    const Ref<Node> coin = image->CloneUnder(*gameControl.m_actionRoot);
    SetActive(image, false);
    coin->SetActive(true);
    coin->SetLocalPosition(gameControl.GetPoint(cell));
    coin->SetScale(0);

    // Without a counter text the coin jumps on the spot, and the festival count still goes up at
    // the end.
    const Vec2 counter = gameControl.m_bearText ? gameControl.m_bearText->GetNode().Parent().WorldPosition()
                                                : coin->WorldPosition();
    // Cell (3, 4) gives 0.6 + 0.06 + 0.04 = 0.7 seconds, with a jump height of 2 * 4 + 15 = 23, so
    // coins from higher rows arc higher.
    const double flight = 0.6 + 0.02 * cell.x + 0.01 * cell.y;
    gameControl.Play(Sequence(Wait(Looks().Float(0, 0.15F)),
                              JumpToWorld(coin, counter, static_cast<float>(2 * cell.y + 15), flight),
                              FadeTo(coin, 0, 0.1))
                         .Then([this, coin] {
                             if (coin)
                                 coin->Destroy();
                             gameControl.AddBearNum();
                         }));
    gameControl.Play(ScaleTo(coin, 2.6F, 0.2));
    gameControl.Play(ScaleTo(coin, 2, 0.2).Delayed(flight - 0.2));
}

void GameAction::CoinAction(Cell cell) {
    if (!gameControl.gameFinish->isWin)
        return;
    // Life 0 sets no timer, since the length of the flight is random and the coin is destroyed
    // when it lands.
    const Ref<Node> coin = PlayEffect("m3game/effect/effects/coinAni", cell, 0);
    // In the win bonus the place of goal 0 in the panel serves as the coin display, for both its
    // icon and its text.
    const Ref<Image> display = GoalIcon(0);
    if (!coin || !display)
        return;
    const Vec2 start = coin->WorldPosition();
    const Vec2 end = display->GetNode().WorldPosition();
    const Curve way{start + Vec2{0, 3} * kWorldUnit, end + Vec2{0, 3} * kWorldUnit, end};
    gameControl.Play(FollowInWorld(coin, way, 0.015 * cell.x + Looks().Float(0.75F, 1)).Then([this, coin] {
        // The coins are added on landing, so the total is complete only when the last flight has
        // ended. From column 4 that takes 0.81 to 1.06 seconds.
        gameControl.m_coinNum += kCoinsPerBonusSpecial;
        if (const Ref<Text> text = GoalText(0))
            text->SetNumber(gameControl.m_coinNum);
        if (coin)
            coin->Destroy();
    }));
}

Ref<Node> GameAction::MakeToken(std::string_view sprite, Vec2 at, bool atOwnSize) {
    const Ref<Node> token = Instantiate(gameControl.m_target_collect, gameControl.m_actionRoot);
    if (!token)
        return nullptr;
    token->SetLocalPosition(at);
    if (const Ref<Image> image = token->Get<Image>()) {
        // Own size suits board pictures such as cake slices, which differ in size; otherwise the
        // sprite is fitted to the size that the token template has.
        if (atOwnSize)
            image->SetSpriteAtOwnSize(sprite);
        else
            image->SetSprite(sprite);
    }
    return token;
}

void GameAction::PrepareEffects() {
    // Listed in their own folders: the whole bundle holds thousands of files, a level each among them.
    const Bundle& bundle = App().GetResources().Common();
    std::vector<std::string> paths = bundle.List(".xml", "m3game/effect");
    std::ranges::move(bundle.List(".xml", "lizi"), std::back_inserter(paths));
    // A few in each frame: all at once, they would hold the first frame of the level up.
    constexpr std::size_t kEachFrame = 2;
    // A second call drops the reading still under way, so two never run side by side.
    m_preparing.Cancel();
    // The position `next` lives in the closure and carries over between frames. With 5 paths the
    // frames read 2, 2 and 1 templates, and the task cancels itself in the frame that reaches the
    // end; an empty list ends it in its first frame.
    m_preparing = gameControl.EveryFrame([this, paths = std::move(paths), next = std::size_t{0}]() mutable {
        Bundle& common = App().GetResources().Common();
        std::vector<Sprite> pictures;
        for (const std::size_t end = std::min(next + kEachFrame, paths.size()); next < end; ++next) {
            if (const std::shared_ptr<const Template> effect = common.LoadTemplate(paths[next]))
                pictures.insert(pictures.end(), effect->Sprites().begin(), effect->Sprites().end());
        }
        App().GetHost().graphics.Preload(pictures);
        if (next == paths.size())
            m_preparing.Cancel();
    });
}

Ref<Node> GameAction::PlayEffect(std::string_view path, Cell cell, double life) {
    const Ref<Node> effect = Instantiate(path, gameControl.m_actionRoot);
    if (!effect)
        return nullptr;
    effect->SetLocalPosition(gameControl.GetPoint(cell));
    if (life > 0)
        effect->DestroyAfter(life);
    return effect;
}

void GameAction::PlayPooled(bool isLine, Cell cell, float rotation, PieceType colour) {
    const Ref<PoolManager> pools = PoolManager::Instance();
    if (!pools)
        return;
    const Ref<PoolObject> pool = isLine ? pools->lineEffPool : pools->boxEffPool;
    const Ref<Node> effect = pool ? pool->GetObject() : nullptr;
    if (!effect)
        return;
    // GetPoint gives a point local to the action layer. A pooled node need not hang under that
    // layer, so the point is turned into world space first.
    effect->SetWorldPosition(gameControl.m_actionRoot->ToWorld() * gameControl.GetPoint(cell));
    effect->rotation = rotation;
    // Set on every use, white included, because a reused effect would otherwise keep the colour of
    // the clear before.
    Tint(*effect, ColourOf(colour));
    gameControl.After(kPooledLife, [pool, effect] {
        // The node goes back to the pool and is not destroyed, so nobody else may keep or destroy
        // it after this point.
        if (pool && effect)
            pool->PutObject(effect);
    });
}

void GameAction::PlayPatch(std::string_view path, Cell cell) {
    const Ref<Node> patch = Instantiate(path, gameControl);
    if (!patch)
        return;
    // First among its siblings, so that it is drawn below the pieces.
    patch->SetSiblingIndex(0);
    patch->SetLocalPosition(gameControl.GetPoint(cell));
    gameControl.Play(Sequence(Together(FadeTo(patch, 1, 0.2), ScaleTo(patch, 1.2F, 0.2)),
                              Together(FadeTo(patch, 0, 0.1), ScaleTo(patch, 1, 0.1)))
                         .Then([patch] {
                             if (patch)
                                 patch->Destroy();
                         }));
}

void GameAction::BoxAction(Cell cell, PieceType type) {
    if (IsColour(type))
        PlayPooled(false, cell, 0, type);
}

void GameAction::RowAction(Cell cell) {
    PlayPooled(true, cell, 0, PieceType::None);
}

void GameAction::ColumnAction(Cell cell) {
    // The same pooled sweep as a row, turned by 90 degrees.
    PlayPooled(true, cell, 90, PieceType::None);
}

void GameAction::BombAction(Cell cell) {
    PlayEffect("m3game/effect/bomb/zhadna", cell, 2);
}

void GameAction::ColorAction(Cell cell) {
    PlayEffect("m3game/effect/colorLine/color_start", cell, 2);
}

void GameAction::BallBombAction(Cell cell) {
    PlayEffect("m3game/effect/qiu/qiubomb", cell, 0);
    PlayEffect("m3game/effect/qiu/balloon", cell, 2);
}

void GameAction::FloorAction(Cell cell) {
    PlayEffect("m3game/effect/effects/frame", cell, 1);
}

void GameAction::IceAction(Cell cell) {
    PlayEffect("m3game/effect/effects/ice", cell, 1);
}

void GameAction::DoJellyAction(Cell cell) {
    PlayEffect("m3game/effect/effects/fengshan", cell, 1);
}

void GameAction::ChocolateAction(Cell cell) {
    PlayEffect("lizi/chocolate", cell, 1);
}

void GameAction::GiftBoxAction(Cell cell) {
    PlayEffect("lizi/giftBox 1", cell, 1);
}

void GameAction::GiftToyAction(Cell cell, int lv) {
    PlayEffect(lv == 1 ? "lizi/chick" : "lizi/wood 1", cell, 1);
}

void GameAction::IceMachineAction(Cell cell) {
    PlayEffect("lizi/iceBox", cell, 1);
}

void GameAction::ObstacleAction(Cell cell, int type, Colour tint) {
    // The tint counts for type 1 alone; the light effect keeps its authored colours.
    if (type != 1) {
        PlayEffect("m3game/effect/effects/light", cell, 2);
        return;
    }
    if (const Ref<Node> burst = PlayEffect("m3game/effect/effects/box", cell, 2))
        Tint(*burst, tint);
}

void GameAction::WashingAction(Cell cell) {
    if (const Ref<Node> effect = PlayEffect("m3game/effect/effects/washingAni", cell, 1))
        effect->SetSiblingIndex(0);
}

void GameAction::CageAction(Cell cell) {
    PlayEffect("m3game/effect/effects/cageAni", cell, 1);
}

void GameAction::BringAction(Cell cell) {
    PlayEffect("m3game/effect/effects/transfer", cell, 2);
    PlaySound("combine1");
}

void GameAction::BuildAction(Cell cell) {
    PlayEffect("m3game/effect/effects/rocket", cell, 2);
    PlaySound("combine2");
}

void GameAction::FlyAction(Cell cell) {
    PlayEffect("m3game/effect/effects/ring", cell, 2);
}

void GameAction::FlySpark(Cell cell) {
    PlayEffect("m3game/effect/fly/airSpark", cell, 2);
}

void GameAction::ColorEnd(Cell cell) {
    PlayEffect("m3game/effect/colorLine/color_disapear", cell, 2);
}

void GameAction::GrassAction(Cell cell) {
    PlayPatch("m3game/effect/effects/grassImage", cell);
}

void GameAction::OilExtendAction(Cell cell) {
    PlayPatch("m3game/effect/effects/oilImage", cell);
}

void GameAction::TimeNumAction(Cell cell) {
    // The flag is taken and tested in one step, so further bombs ticking in the same move add no
    // flash. Both the failed load below and the end of the fade must clear it, or no flash would
    // show again.
    if (std::exchange(numAction, true))
        return;
    const Ref<Node> flash = Instantiate("m3game/effect/num_guang", gameControl);
    if (!flash) {
        numAction = false;
        return;
    }
    flash->SetLocalPosition(gameControl.GetPoint(cell));
    if (const Ref<Image> ring = flash->Get<Image>(); ring && board.Box_Arr[cell]) {
        // The ring takes the bomb's colour, lightened so that it still glows, and stays unseen until it fades
        // in.
        const Colour glow = Mix(ColourOf(board.Box_Arr[cell]->m_type), kWhite, kGlowLightness);
        // The template's own alpha is kept, as an opaque colour here would show the ring before
        // its fade starts.
        ring->colour = glow.WithAlpha(ring->colour.a);
    }
    gameControl.Play(Sequence(FadeTo(flash, 1, 0.3), FadeTo(flash, 0, 0.2)).Then([this, flash] {
        numAction = false;
        if (flash)
            flash->Destroy();
    }));
}

void GameAction::DbColorAction(Cell cell) {
    PlayFusion(PlayEffect("m3game/effect/effects/bombcol", cell, 2), "doubleColor");
    // The 0.7 seconds let the fusion of the two pieces play before the blast covers the board. The
    // cell is captured by value, as the call has returned by then.
    gameControl.After(0.7, [this, cell] { PlayEffect("m3game/effect/dbcolor/doubleColor", cell, 3); });
}

void GameAction::DbBombAction(Cell cell) {
    PlayFusion(PlayEffect("m3game/effect/effects/bombcol", cell, 2), "doubleBomb");
    gameControl.After(0.7, [this, cell] {
        PlaySound("bomb_bomb");
        PlayEffect("m3game/effect/bomb/dbzha", cell, 2);
    });
}

void GameAction::BombColAction(Cell cell) {
    // The empty name plays no clip by hand, so this pair shows whatever the template starts with.
    PlayFusion(PlayEffect("m3game/effect/effects/bombcol", cell, 2), "");
}

void GameAction::ColColAction(Cell cell) {
    PlayFusion(PlayEffect("m3game/effect/effects/bombcol", cell, 2), "doubleRocket");
}

void GameAction::RubberAction(Cell cell) {
    PlayEffect("m3game/effect/effects/bubble", cell, 1);
}

void GameAction::OilAction(Cell cell) {
    PlayEffect("lizi/po", cell, 1);
}

void GameAction::ToolAction(Cell cell, int index) {
    switch (index) {
    case 0: PlayEffect("m3game/effect/tool/hammer", cell, 1); break;
    case 1: PlayEffect("m3game/effect/tool/cross", cell, 3); break;
    case 3:
        // The pinwheel ignores the cell and stays where its template puts it, as it acts on the
        // whole board.
        if (const Ref<Node> windmill = Instantiate("m3game/effect/tool/windmill", gameControl.m_actionRoot))
            windmill->DestroyAfter(3);
        break;
    default: break;
    }
}

}  // namespace hearthside

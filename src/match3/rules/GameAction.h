#pragma once

#include <string_view>

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/level/Cell.h"
#include "framework/level/LevelCodes.h"
#include "match3/rules/GameRule.h"

namespace hearthside {

/// What a cleared piece or a broken blocker shows and counts: it takes a unit off a goal and flies its
/// token to the goal panel, plays the one-shot effects of hits, clears and combinations, flies the
/// festival coins to their counter and, in the win bonus, the coins to the coin display. It holds no
/// rule of its own: the rules decide what counts and name the goal.
///
/// Every goal has two counts: the logical one drops the moment a unit is collected, the shown one when
/// the unit's token lands. The level is decided only once both are down, so the panel never lags the win.
class GameAction : public GameRule {
public:
    using GameRule::GameRule;

    /// The colour of a wood block's splinters.
    static constexpr Colour kWoodColour = Colour::FromBytes(0xe8, 0xa8, 0x5c);

    /// Reads the templates of every effect that a level may play, a few in each frame from the next on,
    /// and starts decoding their pictures, so that the first clear of a kind costs its frame no more
    /// than the next.
    void PrepareEffects();
    /// Takes one unit of `type` collected at `cell` off the first goal of that code that is still open.
    /// False when no goal wants it; the caller then plays its own plain effect.
    bool CollectTarget(Cell cell, Goal type);
    /// Flies `token` (or nothing) to goal `i` and counts it in the panel when it lands.
    void BoxCollect(int i, Cell cell, Ref<Node> token, double delay);
    /// Stamps the tick on a finished goal.
    void TickAction(int i);

    /// Flies the festival coin of the piece at `cell` to its counter, if the piece carries one.
    void CollectBear(Cell cell);
    void BearAction(Cell cell, const Ref<Node>& image);
    /// In the win bonus: flies a coin from `cell` to the coin display and adds 2 coins.
    void CoinAction(Cell cell);

    // One-shot effects on the board, each at a cell.
    /// The colour burst of a plain piece cleared without being counted; nothing for a non-colour type.
    void BoxAction(Cell cell, PieceType type);
    void RowAction(Cell cell);
    void ColumnAction(Cell cell);
    void BombAction(Cell cell);
    void ColorAction(Cell cell);
    void BallBombAction(Cell cell);
    void FloorAction(Cell cell);
    void IceAction(Cell cell);
    void DoJellyAction(Cell cell);
    void ChocolateAction(Cell cell);
    void GiftBoxAction(Cell cell);
    /// `lv` is the toy box's level before the hit: its last one lets the chick out.
    void GiftToyAction(Cell cell, int lv);
    void IceMachineAction(Cell cell);
    /// Type 1 is the burst of a broken blocker, in the colour of what broke; any other type the lamp's light.
    void ObstacleAction(Cell cell, int type, Colour tint = kWoodColour);
    void WashingAction(Cell cell);
    void CageAction(Cell cell);
    /// A piece made special by a booster, a tool, a revive or a video.
    void BringAction(Cell cell);
    /// A special made by combining.
    void BuildAction(Cell cell);
    void FlyAction(Cell cell);
    void FlySpark(Cell cell);
    void ColorEnd(Cell cell);
    void GrassAction(Cell cell);
    void OilExtendAction(Cell cell);
    /// The flash of a time bomb's count, in the bomb's colour; one at a time.
    void TimeNumAction(Cell cell);
    void DbColorAction(Cell cell);
    void DbBombAction(Cell cell);
    void BombColAction(Cell cell);
    void ColColAction(Cell cell);
    void RubberAction(Cell cell);
    void OilAction(Cell cell);
    /// 0 hammer, 1 cross drill, 3 pinwheel (also the reshuffle of a dead board); others nothing.
    void ToolAction(Cell cell, int index);

    /// The icon and the count of goal `i` in the panel; null when the panel has none.
    Ref<Image> GoalIcon(int i) const;
    Ref<Text> GoalText(int i) const;

    /// The time-bomb flash is on screen.
    bool numAction = false;

private:
    /// Makes an effect template under the effect layer at the cell; it is destroyed after `life` seconds
    /// unless that is 0 or less.
    Ref<Node> PlayEffect(std::string_view path, Cell cell, double life);
    /// One of the two pooled effects, back in its pool after a second.
    void PlayPooled(bool isLine, Cell cell, float rotation, PieceType colour);
    /// A patch of new grass or oil that swells in and fades under the pieces.
    void PlayPatch(std::string_view path, Cell cell);
    /// The goal token, a copy of the token template showing `sprite`.
    Ref<Node> MakeToken(std::string_view sprite, Vec2 at, bool atOwnSize);
    /// One unit more shown as collected; `landed` when its token has just reached the panel.
    void CountShown(int i, bool landed);

    TaskHandle m_preparing;
};

}  // namespace hearthside

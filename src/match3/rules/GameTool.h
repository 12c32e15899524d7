#pragma once

#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/level/LevelCodes.h"
#include "match3/rules/GameRule.h"

namespace hearthside {

class BaseBox;

/// The pre-level boosters and the in-level tools: it places the level's gifts and boosters on free plain
/// pieces, keeps the tool bar's counts, charges a tool when it is used and makes the video's special.
/// Arming a tool and using it on a cell are the controller's, which owns the input.
class GameTool : public GameRule {
public:
    static constexpr int kTools = 4;
    /// The level from which each in-level tool can be used.
    static constexpr std::array<int, kTools> kToolUnlock{12, 24, 27, 32};
    /// The level from which each pre-level booster is charged; at that level itself it is free.
    static constexpr std::array<int, 3> kBoosterUnlock{14, 18, 22};

    /// Takes the tool bar from the controller and fills it in.
    explicit GameTool(GameControl& control);

    /// The free plain pieces: colour pieces without a special, ice, cover, cage or bubble cover, on available
    /// cells, bottom row first.
    std::vector<Ref<BaseBox>> InitBoxList() const;
    /// The same without the pieces that carry a bubble.
    std::vector<Ref<BaseBox>> InitNotBubbleBoxList() const;
    /// Takes a random entry out of the list; none when it is empty.
    Ref<BaseBox> GetBoxByList(std::vector<Ref<BaseBox>>& list) const;
    /// The count of moves reached ten: the video button offers its special.
    void OfferVideoSpecial();
    /// The gifts and boosters of the level start. Input opens when they are placed, once the board has
    /// come to rest.
    void InitBringBoost();

    /// Charges one of in-level tool `i`, unless the tutorial gives it.
    void UseTool(int i);
    /// The two moves of a win streak fly to the move counter.
    void Add2Step();
    /// The video's reward: a random plain piece becomes a flying clear.
    void VideoGetColor();
    /// Takes the counts from the wallet again, after a purchase or a reward.
    void BuyCallBack();
    /// Puts a tool button that has been lifted elsewhere back in its place on the tool bar.
    void ReturnToolButton(int i);

    /// The counts shown on the bar, of tool slots 3 to 6.
    std::array<int, kTools> toolNums{};
    std::array<Ref<Image>, kTools> toolIcon;
    std::array<Ref<Image>, kTools> toolAdd;
    std::array<Ref<Text>, kTools> toolText;
    int gameLevel = 0;

private:
    void InitTool();
    void ShowCount(int i);
    /// Makes the piece special `type` at `seconds` from now, with its flash.
    void PlaceGift(const Ref<BaseBox>& piece, SpecialType type, double seconds);

    /// Where each tool button stands on the bar.
    std::array<Vec2, kTools> m_homePositions{};
    std::array<int, kTools> m_homeIndexes{};
};

}  // namespace hearthside

#pragma once

#include "engine/core/Signal.h"
#include "match3/screens/ToolSlots.h"

namespace hearthside {

/// The level's number and the three boosters to take into it, on the start popup and on the lose
/// screen. It only records the choice, in `Global::bringBoosts`: the level charges what it places.
class BoosterRow : public Component {
public:
    static void Describe(Schema& schema);

    /// Shows the current level and the player's stock, with nothing chosen.
    void Show();
    void LabelAsFree(int index);
    Node& ButtonOf(int index) const { return m_toolBgs.at(index)->GetNode(); }

    void OnToolClick(int index);
    /// Raised by a tap on a booster that is not locked.
    Signal<> tapped;

private:
    enum Look { kNormalLook, kChosenLook, kLockedLook };

    void BuyCallBack(int index);
    void SetChosen(int index, bool isChosen);

    Ref<Text> m_textLevel;
    std::vector<Ref<Image>> m_toolBgs;
    std::vector<Ref<Image>> m_toolIcon;
    std::vector<Ref<Image>> m_toolAdd;
    std::vector<Ref<Text>> m_toolText;
    /// By `ToolBadge` and by `Look`.
    std::vector<Sprite> m_addSp;
    std::vector<Sprite> m_toolBgSp;

    std::array<int, kBoosterCount> m_toolNums{};
    std::array<bool, kBoosterCount> m_isUse{};
    int m_gameLevel = 0;
};

}  // namespace hearthside

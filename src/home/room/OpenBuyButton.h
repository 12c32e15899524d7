#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "home/room/BuyPanel.h"
#include "home/room/StepObj.h"

namespace hearthside {

/// The round button on an item's spot. As a buy button it opens the purchase bubble of a step that can be
/// bought now; as a restyle button, shown in the decorate mode, it opens the style bar.
class OpenBuyButton : public Component {
public:
    static void Describe(Schema& schema);

    Ref<Button> btn_OpenBuy;
    /// The bubble that it has opened, kept for the next tap.
    Ref<BuyPanel> buyPanel;
    /// A buy button's position in the frontier.
    int index = 0;

    /// These move it onto the item.
    void InitBuy(int frontierIndex, StepObj& item);
    void InitRestyle(StepObj& item);

    /// Shows a buy button's ring if the player can afford its step.
    void SetEnoughCost();
    /// Shows on a restyle button whether its step is bought, and whether a style is still locked.
    void ShowRecord(const StepData& record);

protected:
    void OnDestroy() override;

private:
    void MoveOnto(StepObj& item);
    void OnOpenBuyClick();

    Ref<Node> m_mask;
    Ref<Node> m_ani_Quan;
    Ref<Node> m_hammer;
    Ref<Image> m_image;
    Ref<Text> m_text_num;
    Sprite m_sp_Lock;
    Sprite m_sp_Refresh;
    bool m_isUseMask = false;
    Ref<StepObj> m_stepObj;
};

}  // namespace hearthside

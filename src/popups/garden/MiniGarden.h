#pragma once

#include <array>

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/config/Reward.h"
#include "framework/ui/Popup.h"

namespace hearthside {

/// The mini garden: milk buys three tiers of rewards in turn. Milk fills the open tiers in order, so
/// with the first two open the second needs the first one's milk and its own. Once the third is
/// claimed all three open again.
class MiniGarden : public Popup {
public:
    static constexpr int kTiers = 3;
    static constexpr std::array<int, kTiers> numofmilk{5, 10, 15};

    static void Describe(Schema& schema);
    static RewardDict TierReward(int index);

    /// Claims a tier.
    void UpdateMilkNum(int index);

    void OnCloseClick() override;

protected:
    void OnStart() override;

private:
    void LayOutTiers();

    void OnShowClick(int index);
    void OnMakeClick(int index);
    void OnHelpClick();
    void OnStartClick();
    void OnPackClick();

    Ref<Text> m_milkNum;
    std::vector<Ref<Text>> m_reawdNum;
    std::vector<Ref<Button>> m_showButtons;
    std::vector<Ref<Button>> m_makeButtons;
    std::vector<Ref<Node>> m_imgReawd;
    std::vector<Sprite> m_imgColor;
    std::vector<Sprite> m_imgBlack;
    Ref<Node> m_packBtn;

    int m_milknum = 0;
    std::array<bool, kTiers> m_isCanget{};
    bool m_isClick = false;
};

}  // namespace hearthside

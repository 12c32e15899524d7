#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/save/SingleData.h"
#include "popups/season/SeasonTable.h"

namespace hearthside {

/// One reward cell of the season's track, free or paid, or the starting gift. It is claimed once, and
/// what it gives goes through the reward popup.
class PassItem : public Component {
public:
    static void Describe(Schema& schema);

    void InitFree(const PassReward& config, int index);
    void InitGold(const PassReward& config, int index);
    /// A claimed cell shows its tick; any other shows its claim button.
    void SetClaim(bool isClaim);
    void SetUnLock();

    const Ref<Button>& ClaimButton() const { return m_btnClaim; }

    /// "x50", or minutes of unlimited lives, "30min".
    static std::string AmountText(RewardCode code, float amount);

private:
    void Init(const PassReward& config, int index, void (PassItem::*claim)());
    void OnClaimFree();
    void OnClaimGold();
    void OnClainFirst();
    void Claim(std::vector<int> SingleData::*list, int level, const RewardDict& reward);

    Ref<Image> m_imgIcon;
    Ref<Button> m_btnClaim;
    Ref<Text> m_textNum;
    Ref<Node> m_objLock;
    Ref<Node> m_spGou;
    /// The pass level, from 1.
    int m_index = 0;
    PassReward m_rewordConfig;
};

}  // namespace hearthside

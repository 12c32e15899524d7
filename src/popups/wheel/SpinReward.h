#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/config/Reward.h"
#include "services/ads/RewardedAdListener.h"

namespace hearthside {

/// The spin wheel's result: the prize is the player's the moment it shows, and a video grants it a
/// second time. The wheel applies its prizes itself and asks for no save, so they reach the file with
/// the next save of any screen.
class SpinReward : public Component, public RewardedAdListener {
public:
    static void Describe(Schema& schema);

    /// Shows and grants one prize. `action` runs 1.5 s after the popup has gone.
    void InitReward(RewardCode type, float num, Callback action);
    static void SaveData(RewardCode type, float num);

    /// Runs at once, without the pause of other screens' grants.
    void onCompleteCallBack() override;

protected:
    void OnStart() override;
    void VideoSuccess() override;

private:
    void OnClaimEvent();
    void OnVideoEvent();
    void Finish();
    void Burst();
    void AddToDict(RewardCode type, float num);

    Ref<Node> m_reward;
    Ref<Button> m_claimBtn;
    Ref<Button> m_videoBtn;
    std::vector<Sprite> m_rewardSps;

    RewardDict m_rewardDict;
    Callback m_action;
    RewardCode m_type = RewardCode::Diamond;
    float m_num = 0;
    bool m_isClick = false;
};

}  // namespace hearthside

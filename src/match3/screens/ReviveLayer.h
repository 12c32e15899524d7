#pragma once

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/config/Reward.h"
#include "framework/ui/Popup.h"
#include "services/ads/RewardedAdListener.h"

namespace hearthside {

/// Offers more moves when they have run out: for diamonds, for a video, or with the gold pass. It
/// only takes the payment; what follows is its opener's business.
class ReviveLayer : public Popup, public RewardedAdListener {
public:
    static void Describe(Schema& schema);

    /// What follows a paid revive, a video revive, and giving up.
    void Init(Callback callBack, Callback videoCallBack, Callback closeCallBack);
    /// The revives of each sort that this attempt has had.
    void SetReviveNum(int reviveNum, int videoNum);
    /// The festival coins that giving up would forfeit.
    void SetBearNum(int num);

    void OnCloseClick() override;
    void VideoSuccess() override;

protected:
    void OnStart() override;

private:
    void OnPlayOnClick();
    void OnFreeClick();
    void OnLearnMoreClick();
    void OnBuyGoldSuccess();
    void OnGetReward(const RewardDict& reward);
    void CloseWith(const Callback& outcome);

    Ref<Node> m_btnPlay;
    Ref<Node> m_btnFree;
    Ref<Image> m_imageIcon;
    Ref<Text> m_textDiamond;
    Ref<Text> m_priceText;
    Ref<Node> m_reviveTipObj;
    /// By the number of paid revives so far.
    std::vector<Sprite> m_iconSps;
    std::vector<int> m_prices;

    Callback m_callBack;
    Callback m_videoCallBack;
    Callback m_closeCallBack;
    int m_reviveNum = 0;
    /// -1 once the player has been warned of losing them.
    int m_bearNum = 0;
};

}  // namespace hearthside

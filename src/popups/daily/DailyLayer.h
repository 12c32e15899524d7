#pragma once

#include "engine/time/Routine.h"
#include "engine/widgets/Image.h"
#include "framework/config/Reward.h"
#include "framework/ui/Popup.h"
#include "popups/daily/DailyDays.h"
#include "services/ads/RewardedAdListener.h"

namespace hearthside {

/// The daily calendar: one claim for each trusted day, doubled by a video, and a bar of claims with gift
/// boxes along it.
///
/// A claim uses the day up at once but is paid out in steps, between animations. So that none of it is
/// lost, the close button waits for the last step, and a calendar that is destroyed pays what it owes.
class DailyLayer : public Popup, public RewardedAdListener {
public:
    static void Describe(Schema& schema);

protected:
    void OnStart() override;
    void OnDestroy() override;
    void VideoSuccess() override;

private:
    void OnClaimClick() { Claim(1); }
    void OnVideoClick();
    void OnCloseEvent();

    void InitUi(bool isGetReward);
    void HideClaimButtons();
    void Claim(int factor);
    void GetReward();
    Routine AddUpDailyGift();
    void CountClaim();
    void ShowBoxOpen(int box);
    float BarFill() const;
    void CloseIfWanted();

    Ref<Node> m_btnClaim;
    Ref<Node> m_btnDouble;
    Ref<DailyDays> m_days;
    Ref<Image> m_loadBar;
    std::vector<Ref<Image>> m_imgGiftBoxes;
    std::vector<Sprite> m_giftBoxOpenSps;

    /// The day of the cycle that is today's or was claimed last, and the claims on the bar.
    int m_curIndex = 0;
    int m_totalNum = 0;

    /// What a claim still owes: the day's reward, its step on the bar, and the box that this reaches.
    std::optional<RewardDict> m_owedReward;
    bool m_owesStep = false;
    std::optional<int> m_giftIndex;
    bool m_wantsToClose = false;
};

}  // namespace hearthside

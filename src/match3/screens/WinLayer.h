#pragma once

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/config/Reward.h"
#include "services/ads/RewardedAdListener.h"

namespace hearthside {

/// The last screen of a won level. The win is committed as soon as the screen is made, so that no way
/// of leaving it can lose the win; all that follows is show, and the offer of a video.
class WinLayer : public Component, public RewardedAdListener {
public:
    static void Describe(Schema& schema);

    /// Commits the win, with the coins that it pays.
    void SetCoinNum(int num);
    /// The festival coins won, which the video doubles.
    void SetBearNum(int num);

    void VideoSuccess() override;

protected:
    void OnStart() override;

private:
    void ShowPrize();
    void AddMilk();
    void OnJumpScene();
    void OnVideoClick();
    void FlyCoins();
    void HideButtons();
    Ref<Node> Find(std::string_view path) const { return GetNode().Find(path); }

    Ref<Node> m_winCoin;
    Ref<Node> m_videoBtn;
    Ref<Text> m_textCoin;
    Ref<Text> m_textDiamond;
    Ref<Text> m_textGetCoin;
    Ref<Text> m_textMilk;
    Sprite m_videoTipSp;

    /// The gold that is shown while the coins fly.
    int m_preCoin = 0;
    int m_bearNum = 0;
    Vec2 m_diamondPos{};
    bool m_isTouch = false;
    bool m_isWatchVideo = false;
};

}  // namespace hearthside

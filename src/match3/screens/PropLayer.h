#pragma once

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/ui/Popup.h"
#include "services/ads/RewardedAdListener.h"

namespace hearthside {

/// Sells one or three of a booster or tool for diamonds, and offers a few diamonds for a video.
class PropLayer : public Popup, public RewardedAdListener {
public:
    static void Describe(Schema& schema);
    static void Open(const NodeRef& parent, int index, Callback action);

    /// `index` is the tool slot, and `action` runs after a purchase.
    void InitTool(int index, Callback action);

    void VideoSuccess() override;

protected:
    void OnStart() override;

private:
    void OnBuyOneClick();
    void OnBuyThreeClick();
    void OnVideoClick();
    void Buy(int count, int price, std::string_view entry);

    Ref<Text> m_textTitle;
    Ref<Text> m_textDetail;
    std::vector<Ref<Image>> m_icons;
    Ref<Text> m_textBuy1;
    Ref<Text> m_textBuy3;
    Ref<Text> m_textOff;
    Ref<Text> m_textDiamond;
    Ref<Node> m_btnFree;
    Ref<Node> m_ropeAni;

    int m_index = 0;
    Callback m_action;
};

}  // namespace hearthside

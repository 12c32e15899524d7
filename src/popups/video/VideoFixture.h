#pragma once

#include "engine/widgets/Text.h"
#include "popups/video/DiamondsOrVideo.h"

namespace hearthside {

/// Offers a locked furniture style for diamonds or for a video.
class VideoFixture : public DiamondsOrVideo {
public:
    static void Describe(Schema& schema);

    /// `action` unlocks the style; it runs once that is paid for or watched for.
    void SetAction(Callback action) { m_callBack = std::move(action); }

    void OnCloseClick() override;

protected:
    void OnStart() override;
    void VideoSuccess() override;

private:
    void OnBuyClick();
    void OnVideoClick();
    void Unlock(std::string_view paidWith);

    Ref<Text> m_price;
    Callback m_callBack;
};

}  // namespace hearthside

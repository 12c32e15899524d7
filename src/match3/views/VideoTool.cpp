/*
 * Offers a rewarded video: a click asks for it, and `VideoSuccess` hides the button and runs the
 * callback that `SetCallback` stored.
 */
#include "match3/views/VideoTool.h"

#include "engine/scene/Schema.h"
#include "match3/GameControl.h"
#include "services/analytics/VendorAnalyticsSdk.h"

namespace hearthside {
namespace {

const Registration<VideoTool> kRegistration("VideoTool");

}  // namespace

void VideoTool::Describe(Schema& schema) {
    schema.Handler("OnVideoClick", &VideoTool::OnVideoClick);
}

void VideoTool::OnVideoClick() {
    const Ref<GameControl> control = GameControl::Live();
    // Without a live level, or while its `ControlTouch` is off, a click does nothing and isn't
    // counted.
    if (!control || !control->ControlTouch)
        return;
    ShowVideo("level_freerocket");
    VendorAnalyticsSdk::Event("game_color_ad_click");
}

void VideoTool::VideoSuccess() {
    VendorAnalyticsSdk::Event("game_color_ad_get");
    GetNode().SetActive(false);
    // The offer is granted once.
    if (Callback granted = std::exchange(callback, {}))
        granted();
}

}  // namespace hearthside

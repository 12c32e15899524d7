#pragma once

#include "engine/scene/Node.h"
#include "services/ads/RewardedAdListener.h"

namespace hearthside {

/// The level's video button: offered when ten moves are left, it makes a flying clear after a video.
class VideoTool : public Component, public RewardedAdListener {
public:
    static void Describe(Schema& schema);

    void OnVideoClick();
    void SetCallback(Callback action) { callback = std::move(action); }
    void VideoSuccess() override;

    /// Runs when the reward is granted.
    Callback callback;
};

}  // namespace hearthside

#pragma once

#include <string_view>

#include "engine/core/Object.h"

namespace hearthside {

/// Mixed into a screen that offers a rewarded video: it calls `ShowVideo`, and makes its grant in
/// `VideoSuccess`. It hears nothing of a video that is closed early.
class RewardedAdListener {
public:
    /// The player has earned the reward. `VideoSuccess` follows in a moment, during which the game stays
    /// paused and takes no input, so that the screen cannot go before it has made the grant.
    virtual void onCompleteCallBack();

    /// The object that this is mixed into.
    Object& Owner() { return dynamic_cast<Object&>(*this); }

protected:
    virtual ~RewardedAdListener() = default;

    /// The entry names the placement for the analytics.
    void ShowVideo(std::string_view reward_ads_entry);
    virtual void VideoSuccess() = 0;
};

}  // namespace hearthside

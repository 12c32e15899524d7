#pragma once

#include "framework/ui/Popup.h"
#include "services/ads/RewardedAdListener.h"

namespace hearthside {

/// The base of a popup that offers something for diamonds or for a video.
class DiamondsOrVideo : public Popup, public RewardedAdListener {
protected:
    /// Takes the diamonds and tells of the change. A player who has too few gets the shop instead.
    bool TryToPay(int price);
};

}  // namespace hearthside

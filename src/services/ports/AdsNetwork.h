#pragma once

#include <string>

#include "engine/core/Result.h"
#include "services/ports/Port.h"

namespace hearthside {

enum class AdFormat { Rewarded, Interstitial, AppOpen };

/// What becomes of one show: either `failedToShow`, or `opened` and at last `closed`.
struct AdEvents {
    Callback opened = [] {};
    Callback impression = [] {};
    Callback rewardEarned = [] {};
    Callback closed = [] {};
    std::function<void(const std::string& message)> failedToShow = [](const std::string&) {};
};

/// A loaded ad. It shows once, and may be dropped while it is showing.
class Ad {
public:
    virtual ~Ad() = default;

    virtual bool CanShow() const = 0;
    /// The game takes no input and its time stands still until the ad is closed.
    virtual void Show(AdEvents events) = 0;
};

class AdsNetwork {
public:
    using Loaded = Result<std::shared_ptr<Ad>>;

    virtual ~AdsNetwork() = default;

    virtual void Initialize(Callback done) = 0;
    virtual void Load(AdFormat format, const std::string& unitId,
                      std::function<void(const Loaded&)> done) = 0;
};

}  // namespace hearthside

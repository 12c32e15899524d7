#pragma once

#include "services/ads/AdSlot.h"

namespace hearthside {

/// A slot for a rewarded video. The best-paying unit is the least often filled, so each of its failures
/// in a row doubles the number of times that the slots skip it.
class RewardAdInstance : public AdSlot {
public:
    RewardAdInstance();

    void LoadAd(CacheRun run) override;
    void Show(Callback rewardEarned);

private:
    void Reset() override;
    void OnLoaded(CacheRun run) override;
    void OnLoadFailed(CacheRun run) override;
    void CountFailure();
};

}  // namespace hearthside

#pragma once

#include "services/ads/AdSlot.h"

namespace hearthside {

/// The slot for an interstitial, which loads the next one as soon as the last has been shown.
class InterstitialAdInstance : public AdSlot {
public:
    InterstitialAdInstance();

    void LoadAd(CacheRun run) override;
    void Show();

private:
    void Reset() override { adIndex = 0; }
    void OnLoaded(CacheRun run) override;
    void OnLoadFailed(CacheRun run) override;
    void Reload();
};

}  // namespace hearthside

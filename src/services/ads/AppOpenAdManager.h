#pragma once

#include "engine/core/DateTime.h"
#include "services/ports/AdsNetwork.h"

namespace hearthside {

/// Holds one app-open ad, which stays good for four hours. It has no retry of its own: being asked for an
/// ad that it lacks starts the next load.
class AppOpenAdManager : public BaseSingleton<AppOpenAdManager> {
public:
    void LoadAd();
    bool IsAdAvailable() const;
    void ShowAdIfAvailable();

private:
    void Replace();

    std::shared_ptr<Ad> m_ad;
    /// In UTC.
    DateTime m_loadTime;
};

}  // namespace hearthside

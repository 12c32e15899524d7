#pragma once

#include "engine/core/Registry.h"

namespace hearthside {

/// The country gate: attribution runs only for players whose address and device are both in one of a list
/// of countries. The first verdict is stored and holds for good.
class IPUtils : public BaseSingleton<IPUtils> {
public:
    static bool HasVerdict();
    /// Whether the stored verdict allows attribution.
    static bool IsInListedCountry();

    /// Looks the country up and stores the verdict; a failure stores none, so the next run tries again.
    /// `action` follows, unless the answer was nonsense or `owner` is gone.
    static void GetWANIpStr(const Ref<Object>& owner, Callback action);

    /// Attribution is allowed, and has been started in this run.
    bool hasInitAdjust = false;
};

}  // namespace hearthside

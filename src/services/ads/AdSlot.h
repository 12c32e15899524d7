#pragma once

#include <span>

#include "engine/scene/Component.h"
#include "services/analytics/TalloSdk.h"
#include "services/ports/AdsNetwork.h"

namespace hearthside {

/// Holds one ad ready. It tries its units in order and, when the last has failed, starts over a minute later.
class AdSlot : public Component {
public:
    /// For the log.
    std::string Name;

    virtual void LoadAd(CacheRun run) = 0;
    bool CanShow() const { return m_ad && m_ad->CanShow(); }

protected:
    /// `units` are the settings that hold the unit ids.
    AdSlot(AdFormat format, std::span<const std::string_view> units) : m_format(format), m_units(units) {}

    void OnCreate() override { Reset(); }

    /// Chooses the unit that the next load starts from.
    virtual void Reset() = 0;
    virtual void OnLoaded(CacheRun run) = 0;
    virtual void OnLoadFailed(CacheRun run) = 0;

    /// Drops the ad that it holds and asks for one of the current unit.
    void Request(CacheRun run);
    /// False after the last unit.
    bool TryNextUnit();
    void StartOverLater();
    /// `text`, followed by which slot and unit it is about.
    std::string About(std::string_view text) const;

    std::shared_ptr<Ad> m_ad;
    std::size_t adIndex = 0;
    bool IsAdLoading = false;

private:
    AdFormat m_format;
    std::span<const std::string_view> m_units;
};

}  // namespace hearthside

/*
 * Runs the loading shared by the ad slots. `Request` loads the current unit and passes the answer
 * to `OnLoaded` or `OnLoadFailed`, where a derived slot can move to the next unit or start over
 * after a pause.
 */
#include "services/ads/AdSlot.h"

#include "engine/Application.h"

namespace hearthside {
namespace {

constexpr double kRetryDelay = 60;

}  // namespace

void AdSlot::Request(CacheRun run) {
    m_ad.reset();
    IsAdLoading = true;
    const auto onAnswer = [this, run](const AdsNetwork::Loaded& loaded) {
        // Cleared before the hooks run, because a failed load may call `LoadAd` again at once, and
        // the slots refuse that while the flag is set.
        IsAdLoading = false;
        m_ad = loaded ? *loaded : nullptr;
        if (m_ad)
            OnLoaded(run);
        else
            OnLoadFailed(run);
    };
    Port<AdsNetwork>().Load(m_format, App().Config().Setting(m_units[adIndex]), WhileAlive(onAnswer));
}

bool AdSlot::TryNextUnit() {
    if (adIndex + 1 == m_units.size())
        return false;
    ++adIndex;
    LoadAd(CacheRun::Another);
    return true;
}

void AdSlot::StartOverLater() {
    After(kRetryDelay, [this] { LoadAd(CacheRun::Another); });
}

std::string AdSlot::About(std::string_view text) const {
    return fmt::format("{}{}单元:{}", text, Name, adIndex);
}

}  // namespace hearthside

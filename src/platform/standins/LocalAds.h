#pragma once

#include "platform/standins/Sheet.h"
#include "platform/standins/StandIn.h"
#include "services/ports/AdsNetwork.h"

namespace hearthside {

/// Every ad is a card that counts down and then closes by itself. Closing it sooner earns nothing.
/// Steps that can fail: "start" (it never answers), "load", the id of one unit, and "show".
class LocalAds : public StandIn, public AdsNetwork {
public:
    static constexpr std::string_view kCard = "StandIns/AdCard";
    static constexpr int kSeconds = 3;

    LocalAds() : StandIn("ads") {}

    void Initialize(Callback done) override;
    void Load(AdFormat format, const std::string& unitId, std::function<void(const Loaded&)> done) override;

private:
    class LoadedAd;

    void Show(AdFormat format, const std::string& unitId, const AdEvents& events);

    Ref<Sheet> m_card;
};

}  // namespace hearthside

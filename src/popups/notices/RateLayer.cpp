#include "engine/Application.h"
#include "framework/sound/AudioManager.h"
#include "framework/ui/Popup.h"
#include "services/analytics/VendorAnalyticsSdk.h"

namespace hearthside {
namespace {

/// Asks for a rating. Five stars lead to the store page, and the question is not put again.
class RateLayer : public Popup {
public:
    static void Describe(Schema& schema) {
        Popup::Describe(schema);
        schema.Handler("OnRateBadStar", &RateLayer::OnRateBadStar);
        schema.Handler("OnRateGoodStar", &RateLayer::OnRateGoodStar);
    }

protected:
    void OnStart() override {
        Popup::OnStart();
        PopIn("bg/1to4star", 0.2);
        PopIn("bg/5star", 0.3);
    }

private:
    void OnRateBadStar() {
        PlayButtonSound();
        Close();
    }

    void OnRateGoodStar() {
        Prefs().Set("rate", 1);
        PlayButtonSound();
        VendorAnalyticsSdk::openAPPinMarket();
        Close();
    }
};

const Registration<RateLayer> kRegistration("RateLayer");

}  // namespace
}  // namespace hearthside

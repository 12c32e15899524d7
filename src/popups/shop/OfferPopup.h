#pragma once

#include "framework/ui/Popup.h"
#include "popups/shop/Catalogue.h"

namespace hearthside {

/// The base of a screen that sells. Its template's buy buttons name their products and call `Buy`.
class OfferPopup : public Popup {
public:
    /// Asks the store. Only a completed purchase comes back, as `BuyGoods`.
    void Buy(const StoreProduct& product);

protected:
    virtual void BuyGoods(const StoreProduct& product) = 0;

    /// Hands a bought product over through the reward popup, reports it and closes. `afterReward` runs
    /// when the player closes that popup, by which time this screen is gone.
    void Grant(const StoreProduct& product, Callback afterReward = {});
    /// Runs in `Grant` once the reward popup is open and this screen is closing, before the purchase's
    /// level is reported.
    virtual void OnGranted() {}
    static void ReportPurchase(const StoreProduct& product);
    /// Tells the vendor analytics at which level `what` was bought, and the level of the install's first
    /// purchase.
    static void ReportLevelOfPurchase(std::string_view what);
};

}  // namespace hearthside

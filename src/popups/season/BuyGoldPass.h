#pragma once

#include "popups/ReturningPage.h"
#include "popups/shop/OfferPopup.h"

namespace hearthside {

/// A page that sells the gold pass, opened from the season's track or from the revive popup. Both of
/// those close on `ON_BUY_GOLDPASS`.
class BuyGoldPass : public OfferPopup, public ReturningPage {
public:
    static void Describe(Schema& schema);

protected:
    void BuyGoods(const StoreProduct& product) override;

private:
    void OnClose();
};

}  // namespace hearthside

#pragma once

#include "popups/shop/Catalogue.h"

namespace hearthside {

/// A button that shows a product's price and has the `OfferPopup` above it sell that product.
class BuyButton : public Component {
public:
    static void Describe(Schema& schema);

    StoreProduct product;

protected:
    void OnCreate() override;

private:
    void OnBuyClick();
};

}  // namespace hearthside

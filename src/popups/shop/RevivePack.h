#pragma once

#include "popups/shop/OfferPopup.h"

namespace hearthside {

/// The second chance after a failed level: either of its two packs also lets the level go on.
class RevivePack : public OfferPopup {
public:
    void Init(Callback onBought, Callback onClosed);

    void OnCloseClick() override;

protected:
    void BuyGoods(const StoreProduct& product) override;
    void OnGranted() override;

private:
    Callback m_callBack;
    Callback m_closeCallBack;
};

}  // namespace hearthside

#pragma once

#include "popups/shop/OfferPopup.h"

namespace hearthside {

/// The timed packs. The numbers are saved, and are the packs' rows in "PackSell/PackConfig".
enum class PackId { Epic, Lucky, Value, Warm, Merry };

/// The resource path of a pack's popup; empty for a number that is no pack's.
std::string_view PackTemplate(PackId pack);

/// One of the timed packs that the home screen offers.
class PackLayer : public OfferPopup {
public:
    static void Describe(Schema& schema);

    void OnCloseClick() override;

protected:
    void BuyGoods(const StoreProduct& product) override;

private:
    PackId m_packIndex = PackId::Epic;
};

}  // namespace hearthside

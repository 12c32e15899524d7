#include "engine/Application.h"
#include "engine/core/Log.h"
#include "popups/holiday/CountdownOffer.h"

namespace hearthside {
namespace {

constexpr std::string_view kBoughtKey = "limited_buy_bear";

/// Festival coins for a player who is short of them in the holiday room. The first product is a bargain
/// that the offer shows only until it has been bought once; then "bg/Image3" shows the other in its place.
class BabyPack2 : public CountdownOffer {
protected:
    void OnStart() override {
        CountdownOffer::OnStart();
        const bool bought = Prefs().Has(kBoughtKey);
        SetActive(Find("bg/Image1"), !bought);
        SetActive(Find("bg/Image2"), !bought);
        SetActive(Find("bg/Image3"), bought);
    }

    void BuyGoods(const StoreProduct& product) override {
        ReportPurchase(product);
        const int number = NumberOf(product);
        Log("-----内购成功{}:", number);
        if (number == 1)
            Prefs().Set(kBoughtKey, 1);
        GrantAtLevel(product);
    }
};

const Registration<BabyPack2> kRegistration("BabyPack2");

}  // namespace
}  // namespace hearthside

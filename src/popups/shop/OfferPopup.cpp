/*
 * Takes a sale from the buy button to the reward. `Buy` hands the product to the store, whose
 * callback enters the subclass's `BuyGoods`; the screens here then call `Grant`, which opens the
 * reward popup, reports and closes. The purchase report follows the product's `Reporting`, while
 * the level report depends only on whether the product has a pack.
 */
#include "popups/shop/OfferPopup.h"

#include "engine/Application.h"
#include "framework/core/Global.h"
#include "framework/language/LanguageMgr.h"
#include "framework/save/SaveManager.h"
#include "framework/sound/AudioManager.h"
#include "popups/reward/RewardLayer.h"
#include "services/analytics/SocialEvents.h"
#include "services/analytics/TalloSdk.h"
#include "services/analytics/VendorAnalyticsSdk.h"
#include "services/store/Store.h"

namespace hearthside {
namespace {

constexpr std::string_view kFirstPurchaseKey = "first_puchase";

void RemoveAds(Reporting reporting) {
    Wallet().removeAds = true;
    if (reporting != Reporting::None)
        TalloSdk::Instance().SetRemoveAds();
}

}  // namespace

void OfferPopup::Buy(const StoreProduct& product) {
    // The callback holds its own copy of the product, so it does not rely on the caller's object
    // when the store answers.
    Store::Buy(this, Product{std::string(product.id), product.price, Translate(product.title)},
               [this, product](const Product&) { BuyGoods(product); });
}

void OfferPopup::Grant(const StoreProduct& product, Callback afterReward) {
    PlaySound("ui_purchase");
    if (product.removesAds)
        RemoveAds(product.reporting);
    if (product.reporting == Reporting::BeforeReward)
        ReportPurchase(product);
    // The reward popup goes under the parent, not under this node, so that it outlasts this
    // screen.
    RewardLayer::Open(GetNode().Parent(), product.Contents(), std::move(afterReward));
    if (product.reporting == Reporting::AfterReward)
        ReportPurchase(product);
    Close();
    OnGranted();
    if (product.pack)
        ReportLevelOfPurchase(product.pack->Load().ids);
}

void OfferPopup::ReportLevelOfPurchase(std::string_view what) {
    VendorAnalyticsSdk::Event("puchase_pack_level", what, Globals().curLevel);
    // Only the presence of the key is tested, not the value stored under it.
    if (Prefs().Has(kFirstPurchaseKey))
        return;
    Prefs().Set(kFirstPurchaseKey, 1);
    VendorAnalyticsSdk::Event("purchase_first_level", "level", Globals().curLevel);
}

void OfferPopup::ReportPurchase(const StoreProduct& product) {
    TalloSdk::Instance().SetPurchasingEvent(product.id, product.price);
    SocialEvents::LogPurchase(product.price);
}

}  // namespace hearthside

/*
 * Writes the product's price on the button when it is created, and on a click passes the product
 * to the nearest OfferPopup, which it finds by walking up the parents.
 */
#include "popups/shop/BuyButton.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "framework/sound/AudioManager.h"
#include "popups/shop/OfferPopup.h"
#include "services/store/Store.h"

namespace hearthside {
namespace {

const Registration<BuyButton> kRegistration("BuyButton");

// The root is its own parent, and that ends the recursion. The result is empty when neither the
// node nor anything above it holds an OfferPopup.
Ref<OfferPopup> OfferAround(const Node& node) {
    const Ref<OfferPopup> offer = node.Get<OfferPopup>();
    const bool isRoot = &node.Parent() == &node;
    return offer || isRoot ? offer : OfferAround(node.Parent());
}

}  // namespace

void BuyButton::Describe(Schema& schema) {
    schema.Field("product", &BuyButton::product);
}

void BuyButton::OnCreate() {
    GetNode().Get<Text>("Text")->SetText(Store::PriceText(product.price));
    GetNode().Get<Button>()->clicked.Connect(this, [this] { OnBuyClick(); });
}

void BuyButton::OnBuyClick() {
    PlayButtonSound();
    OfferAround(GetNode())->Buy(product);
}

}  // namespace hearthside

/*
 * Reads the saved reserve when it opens and derives the whole screen from that one total: the bar,
 * the text, the box picture and which of the two buttons stays. A purchase grants the same total
 * as diamonds, empties the reserve and has the home screen hide its button.
 */
#include "engine/Application.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/language/LanguageMgr.h"
#include "framework/ui/Utils.h"
#include "popups/HomeScreen.h"
#include "popups/shop/GoldReserve.h"
#include "popups/shop/OfferPopup.h"

namespace hearthside {
namespace {

/// Shows how full the gold reserve is and, once it is full enough, sells what it holds.
class ReserveLayer : public OfferPopup {
public:
    static void Describe(Schema& schema) {
        Popup::Describe(schema);
        schema.Field("img_bar", &ReserveLayer::m_imgBar);
        schema.Field("img_reserveBox", &ReserveLayer::m_imgReserveBox);
        schema.Field("text_total", &ReserveLayer::m_textTotal);
        schema.Field("text_detail", &ReserveLayer::m_textDetail);
        schema.Field("spr_reserveBox", &ReserveLayer::m_sprReserveBox);
        schema.Field("buyBtn", &ReserveLayer::m_buyBtn);
        schema.Field("okBtn", &ReserveLayer::m_okBtn);
        schema.Handler("OnGoClick", &Popup::OnCloseClick);
    }

protected:
    void OnStart() override {
        Popup::OnStart();
        m_total = Prefs().GetInt(GoldReserve::kPreference);
        m_textTotal->SetNumber(m_total);
        // The cast keeps the fraction: 300 of 500 fills 0.6 of the bar, where integer division
        // would give 0.
        m_imgBar->fill = static_cast<float>(m_total) / GoldReserve::kCapacity;

        const bool canBuy = m_total >= GoldReserve::kLeastToBuy;
        SetActive(canBuy ? m_okBtn : m_buyBtn, false);
        Utils::popScale(canBuy ? m_buyBtn : m_okBtn, 0.2);
        // The stage picks both the text and the picture. A total of 299 gives 0, 300 gives 1 and
        // 500 gives 2, so the text keys run from gold_guide1 to gold_guide3 and `m_sprReserveBox`
        // needs three sprites.
        const int stage = m_total >= GoldReserve::kCapacity ? 2 : canBuy ? 1 : 0;
        m_textDetail->SetText(Translate(fmt::format("gold_guide{}", stage + 1)));
        m_imgReserveBox->sprite = m_sprReserveBox.at(stage);
    }

    void BuyGoods(const StoreProduct& product) override {
        // The amount differs from player to player, so it is written into a copy of the product.
        // `Grant` uses the product only during the call, so a local copy is enough.
        StoreProduct filled = product;
        filled.reward = {{RewardCode::Diamond, static_cast<float>(m_total)}};
        Grant(filled);
        Prefs().Set(GoldReserve::kPreference, 0);
        if (const auto home = HomeScreen::Current())
            home->HideReserveButton();
    }

private:
    Ref<Image> m_imgBar;
    Ref<Image> m_imgReserveBox;
    Ref<Text> m_textTotal;
    Ref<Text> m_textDetail;
    /// Nearly empty, part full, full.
    std::vector<Sprite> m_sprReserveBox;
    Ref<Node> m_buyBtn;
    Ref<Node> m_okBtn;
    int m_total = 0;
};

const Registration<ReserveLayer> kRegistration("ReserveLayer");

}  // namespace
}  // namespace hearthside

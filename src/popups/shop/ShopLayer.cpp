#include "engine/Application.h"
#include "engine/animation/Tweens.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "framework/save/SaveManager.h"
#include "framework/sound/AudioManager.h"
#include "framework/ui/Utils.h"
#include "popups/shop/OfferPopup.h"
#include "services/analytics/VendorAnalyticsSdk.h"

namespace hearthside {
namespace {

constexpr int kLastLevelWithoutVideoOffer = 4;
constexpr double kDelayBetweenOffers = 0.06;
constexpr float kLayoutHeight = 720;

/// The diamond shop: a first page of a few offers, and behind "More" the whole list.
class ShopLayer : public OfferPopup {
public:
    static void Describe(Schema& schema) {
        Popup::Describe(schema);
        schema.Field("text_Coin", &ShopLayer::m_textCoin);
        schema.Field("text_Diamond", &ShopLayer::m_textDiamond);
        schema.Field("panel1", &ShopLayer::m_panel1);
        schema.Field("panel2", &ShopLayer::m_panel2);
        schema.Handler("OnMoreClick", &ShopLayer::OnMoreClick);
    }

    void OnCloseClick() override {
        Popup::OnCloseClick();
        if (Wallet().gameLevel > kLastLevelWithoutVideoOffer)
            OpenBeside("Prefabs/VideoCoin");
    }

protected:
    void OnStart() override {
        Utils::FitWide({Find("bg")});
        m_panel1->GetNode().sizeDelta.x = kCanvasWidth / Utils::WideFactor();
        HangAwningFromTheTop();
        m_textCoin->SetNumber(Wallet().gold);
        m_textDiamond->SetNumber(Wallet().diamond);
        PopInOffers(*m_panel2);
        VendorAnalyticsSdk::Event("shop_1_show");
    }

    void BuyGoods(const StoreProduct& product) override {
        Log("product id: {}", product.id);
        Grant(product);
    }

private:
    /// The screen is laid out for 720 units; on a taller one the awning would leave a strip of the wall
    /// showing above it, so it and its bar move up to the top edge.
    void HangAwningFromTheTop() {
        const float spare = (App().GetStage().CanvasSize().y - kLayoutHeight) / 2;
        if (const NodeRef top = Find("bg/top"); top && spare > 0)
            top->anchoredPosition.y += spare;
    }

    void OnMoreClick() {
        PlayButtonSound();
        SetActive(m_panel1, true);
        SetActive(m_panel2, false);
        PopInOffers(*m_panel1->content);
        VendorAnalyticsSdk::Event("shop_2_show");
    }

    void PopInOffers(const Node& page) {
        for (const Ref<Node>& offer : page.Children()) {
            offer->SetScale(0.6F);
            offer->alpha = 0;
            Play(Sequence(Wait(kDelayBetweenOffers * offer->SiblingIndex()),
                          Together(ScaleTo(offer, 1.1F, 0.2), FadeGroupTo(offer, 1, 0.2)),
                          ScaleTo(offer, 1, 0.1)));
        }
    }

    Ref<Text> m_textCoin;
    Ref<Text> m_textDiamond;
    /// The whole list, and the first page.
    Ref<ScrollView> m_panel1;
    Ref<Node> m_panel2;
};

const Registration<ShopLayer> kRegistration("ShopLayer");

}  // namespace
}  // namespace hearthside

/*
 * Shows how many days the garden's event has left and grants whichever bundle is bought; the two
 * differ here only in the line they log.
 */
#include "engine/Application.h"
#include "engine/widgets/Text.h"
#include "framework/core/Global.h"
#include "framework/language/LanguageMgr.h"
#include "popups/shop/OfferPopup.h"

namespace hearthside {
namespace {

constexpr std::string_view kSecondBundle = "mini_pack2";

/// The mini garden's offer: two bundles with milk, until the event's last day.
class MiniPack : public OfferPopup {
public:
    static void Describe(Schema& schema) {
        Popup::Describe(schema);
        schema.Field("timeText", &MiniPack::m_timeText);
    }

protected:
    void OnStart() override {
        Popup::OnStart();
        // Worked out once, on opening. With a last day of 200, day 198 shows 2 and day 200 itself
        // shows 0.
        m_timeText->SetText(
            Translate("days_left", std::to_string(Globals().MiniOverDay - Now().DayOfYear())));
    }

    void BuyGoods(const StoreProduct& product) override {
        Log("{}", product.id == kSecondBundle ? "-----内购成功2:" : "-----内购成功1:");
        Grant(product);
    }

private:
    Ref<Text> m_timeText;
};

const Registration<MiniPack> kRegistration("MiniPack");

}  // namespace
}  // namespace hearthside

#include "popups/HomeScreen.h"
#include "popups/holiday/CountdownOffer.h"

namespace hearthside {
namespace {

constexpr int kEndDay = 135;

/// The mother's day offer. Once bought, its button leaves the home screen's side bar.
class MomoDay : public CountdownOffer {
public:
    MomoDay() : CountdownOffer(kEndDay) {}

    /// The countdown is the template's "bg/Text".
    static void Describe(Schema& schema) { Popup::Describe(schema); }

protected:
    void OnStart() override {
        m_timeText = Find("bg/Text")->Get<Text>();
        CountdownOffer::OnStart();
    }

    void BuyGoods(const StoreProduct& product) override {
        CountdownOffer::BuyGoods(product);
        if (const Ref<HomeScreen> home = HomeScreen::Current())
            home->HideMomoButton();
    }
};

const Registration<MomoDay> kRegistration("MomoDay");

}  // namespace
}  // namespace hearthside

#include "engine/Application.h"
#include "engine/core/Log.h"
#include "framework/language/LanguageMgr.h"
#include "framework/sound/AudioManager.h"
#include "framework/ui/Utils.h"
#include "popups/HomeScreen.h"
#include "popups/holiday/CountdownOffer.h"

namespace hearthside {
namespace {

constexpr std::string_view kBoughtKey = "buy_festival_room2";
constexpr int kEndDay = 365;

/// Sells the holiday room's own style, and shows it off: the offer's "show" is a preview of the room,
/// which a tap puts away again. What it gives is a flag that the side bar and the style bar read.
class HalloweenPack : public CountdownOffer {
public:
    HalloweenPack() : CountdownOffer(kEndDay) {}

    static void Describe(Schema& schema) {
        DescribeWithCountdown(schema, "dayText");
        schema.Handler("OnLookClick", &HalloweenPack::OnLookClick);
        schema.Handler("OnShowClick", &HalloweenPack::OnShowClick);
    }

    void OnCloseClick() override {
        PlaySound("button3");
        CloseAndShowNext();
    }

protected:
    /// The preview, like the offer, is as large as a wide screen has room for.
    void OnStart() override {
        CountdownOffer::OnStart();
        Utils::FitWide({Find("show")});
    }

    /// The flag is kept the moment the store says so, whatever becomes of the screen.
    void BuyGoods(const StoreProduct& product) override {
        ReportPurchase(product);
        ReportLevelOfPurchase(product.id);
        Log("-----内购成功 0000000000:{}", Translate(product.title));
        Prefs().Set(kBoughtKey, 1);
        After(0.1, [this] { BuySuccess(); });
    }

private:
    void BuySuccess() {
        PlaySound("ui_purchase");
        ShowPreview(true);
    }

    void OnLookClick() {
        PlaySound("button3");
        ShowPreview(true);
    }

    /// A tap anywhere on the offer while the preview shows. Once the style is bought, the offer has done
    /// its work.
    void OnShowClick() {
        if (!Find("show")->IsActive())
            return;
        PlaySound("button3");
        ShowPreview(false);
        if (!Prefs().Has(kBoughtKey))
            return;
        if (const auto home = HomeScreen::Current())
            home->HideBabyButton();
        Close();
    }

    void ShowPreview(bool show) const {
        SetActive(Find("show"), show);
        SetActive(Find("bg"), !show);
    }
};

const Registration<HalloweenPack> kRegistration("HalloweenPack");

}  // namespace
}  // namespace hearthside

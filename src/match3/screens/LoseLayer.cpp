#include "framework/core/Global.h"
#include "framework/overlays/Loading.h"
#include "framework/save/SaveManager.h"
#include "framework/sound/AudioManager.h"
#include "framework/ui/Popup.h"
#include "framework/ui/Utils.h"
#include "match3/screens/BoosterRow.h"
#include "match3/screens/Forfeit.h"
#include "services/ads/Interstitials.h"
#include "services/ads/RewardedAdListener.h"
#include "services/analytics/VendorAnalyticsSdk.h"

namespace hearthside {
namespace {

/// The end of a lost level. It takes the loss's cost as it starts, and offers a retry, a retry with a free
/// colour clear for a video, or the way home.
class LoseLayer : public Popup, public RewardedAdListener {
public:
    static void Describe(Schema& schema) {
        Popup::Describe(schema);
        schema.Field("row", &LoseLayer::m_row);
        schema.Handler("OnPlayClick", &LoseLayer::OnPlayClick);
        schema.Handler("OnVideoClick", &LoseLayer::OnVideoClick);
    }

protected:
    void OnStart() override {
        Popup::OnStart();
        Find("girlAni")->scale *= Utils::WideFactor();
        m_row->Show();
        ForfeitLevel();
        PlaySound("ui_lose");
        VendorAnalyticsSdk::FailLevel(Globals().curLevel);
        After(0.3, Interstitials::AfterLoss);
    }

private:
    void OnPlayClick() {
        if (!PressRetry())
            return;
        m_isTouch = true;
        GoToScene("game");
    }

    void OnVideoClick() {
        if (!PressRetry())
            return;
        ShowVideo("get_outertools");
        VendorAnalyticsSdk::Event("lose_ad_click");
    }

    void VideoSuccess() override {
        VendorAnalyticsSdk::Event("lose_ad_get");
        Globals().freeBoosts = true;
        GoToScene("game");
    }

    void OnCloseClick() override {
        if (std::exchange(m_isTouch, true))
            return;
        PlaySound("button3");
        Globals().bringBoosts = {};
        GoToScene("Main");
    }

    /// Whether the retry may go ahead. Without a life the lives are offered instead.
    bool PressRetry() {
        if (m_isTouch)
            return false;
        PlayButtonSound();
        const bool hasLife = !SaveManager::Instance().IsNoEnoughLife();
        if (!hasLife)
            OpenBeside("Prefabs/LifeLayer");
        return hasLife;
    }

    Ref<BoosterRow> m_row;
    bool m_isTouch = false;
};

const Registration<LoseLayer> kRegistration("LoseLayer");

}  // namespace
}  // namespace hearthside

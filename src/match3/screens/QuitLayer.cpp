/*
 * Confirms leaving a level: cancelling uses the close handler inherited from Popup, while quitting
 * forfeits the level and goes to the main scene. Quitting runs once per popup, since m_isTouch
 * stays set after the first tap.
 */
#include "engine/Application.h"
#include "framework/overlays/Loading.h"
#include "framework/sound/AudioManager.h"
#include "framework/ui/Popup.h"
#include "match3/screens/Forfeit.h"
#include "services/ads/Interstitials.h"
#include "services/analytics/TalloSdk.h"

namespace hearthside {
namespace {

/// Asks whether to leave the level, which costs as much as losing it.
class QuitLayer : public Popup {
public:
    static void Describe(Schema& schema) {
        Popup::Describe(schema);
        schema.Handler("OnCancelClick", &QuitLayer::OnCloseClick);
        schema.Handler("OnQuitClick", &QuitLayer::OnQuitClick);
    }

protected:
    void OnStart() override {
        Popup::OnStart();
        PopIn("bg/play", 0.2);
        PopIn("bg/quit", 0.3);
    }

private:
    void OnQuitClick() {
        if (std::exchange(m_isTouch, true))
            return;
        Interstitials::AfterQuit();
        ForfeitLevel();
        PlayButtonSound();
        GoToScene("Main");
        // The time scale belongs to the application and not to the scene, so a changed value would
        // otherwise carry over into the main scene.
        App().timeScale = 1;
        TalloSdk::Instance().SetLevelEndEvent("quit");
    }

    bool m_isTouch = false;
};

const Registration<QuitLayer> kRegistration("QuitLayer");

}  // namespace
}  // namespace hearthside

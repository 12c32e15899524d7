#include "engine/scene/Schema.h"
#include "engine/widgets/Text.h"
#include "framework/language/LanguageMgr.h"
#include "framework/save/SaveManager.h"
#include "services/analytics/TalloSdk.h"

namespace hearthside {
namespace {

/// The lives on the home screen's top bar: their count, or a sign while they are unlimited, and the time
/// until the next one. It also runs their clock while it is shown; elsewhere the stored times carry it,
/// and its next start credits what came due meanwhile.
class LifeMgr : public Component {
public:
    static void Describe(Schema& schema) {
        schema.Field("timeTxt", &LifeMgr::m_timeTxt);
        schema.Field("lifeTxt", &LifeMgr::m_lifeTxt);
        schema.Field("unlimitObj", &LifeMgr::m_unlimitObj);
    }

protected:
    void OnStart() override {
        SaveManager::Instance().RecountLives();
        Tick();
        Every(1, 1, [this] { Tick(); });
    }

private:
    void Tick() {
        Lives lives = SaveManager::Instance().LivesNow();
        if (lives.Tick())
            TalloSdk::Instance().GetLifeEvent("countdown");
        SetActive(m_unlimitObj, lives.IsUnlimited());
        SetActive(m_lifeTxt, !lives.IsUnlimited());
        m_lifeTxt->SetNumber(lives.Count());
        m_timeTxt->SetText(!lives.IsUnlimited() && lives.IsFull() ? Translate("lives_full")
                                                                  : lives.TimeText());
    }

    Ref<Text> m_timeTxt;
    Ref<Text> m_lifeTxt;
    Ref<Node> m_unlimitObj;
};

const Registration<LifeMgr> kRegistration("LifeMgr");

}  // namespace
}  // namespace hearthside

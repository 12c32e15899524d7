#include "framework/core/Global.h"
#include "framework/language/LanguageMgr.h"
#include "framework/overlays/Loading.h"
#include "framework/save/SaveManager.h"
#include "framework/sound/AudioManager.h"
#include "framework/ui/Popup.h"
#include "services/cloud/CloudSdk.h"

namespace hearthside {
namespace {

/// Forgets what this run has derived from the old records, so that the new game is a new game.
void ForgetPlayer() {
    Global& global = Globals();
    global.curLevel = Wallet().gameLevel;
    global.difficulty = 0;
    global.bringBoosts = {};
    global.freeBoosts = false;
    global.playNext = false;
    global.backToMain = false;
    global.popSaveBoxLayer = false;
    global.isFestivalRoom = false;
    global.OpenFestivalActive = false;
    global.OpenPassSwitch = false;
    SaveManager::Instance().Max_Life = Lives::kMax;
    LanguageMgr::Instance().LoadLanguage();
}

/// Asks before it deletes the player's progress, here and in the cloud. The preferences and the chosen
/// language stay.
class ContactUs : public Popup {
public:
    static void Describe(Schema& schema) {
        schema.Handler("OnKnowEvent", &ContactUs::OnKnowEvent);
        schema.Handler("OnClearDataEvent", &ContactUs::OnClearDataEvent);
    }

private:
    void OnKnowEvent() {
        PlayButtonSound();
        Close();
    }

    void OnClearDataEvent() {
        PlayButtonSound();
        if (std::exchange(m_isClick, true))
            return;
        // The player who chose a language keeps it: the new game is in a language they read.
        const int language = Single().languageId;
        SaveManager::Instance().ResetGameData();
        Single().languageId = language;
        ForgetPlayer();
        CloudSdk::UpdateUserData();
        GoToScene("Start");
    }

    /// The deletion has started.
    bool m_isClick = false;
};

const Registration<ContactUs> kRegistration("ContactUs");

}  // namespace
}  // namespace hearthside

#include "engine/Application.h"
#include "framework/sound/AudioManager.h"
#include "popups/settings/SetLanguage.h"

namespace hearthside {
namespace {

/// The home screen's settings. Its music and sound buttons are `AudioSwitches`.
class SettingLayer : public Popup {
public:
    static void Describe(Schema& schema) {
        Popup::Describe(schema);
        schema.Handler("OnQuit2Click", &SettingLayer::OnQuit2Click);
        schema.Handler("OnLanguageClick", &SettingLayer::OnLanguageClick);
        schema.Handler("OnDeleteBtnClick", &SettingLayer::OnDeleteBtnClick);
    }

protected:
    /// It pops in whenever it is shown, for it also comes back from the language picker.
    void OnEnable() override {
        Popup::OnStart();
        PopIn("bg/play", 0.2);
    }
    void OnStart() override {}

private:
    void OnQuit2Click() {
        PlayButtonSound();
        LoadScene("Start");
    }

    void OnLanguageClick() {
        PlayButtonSound();
        GetNode().SetActive(false);
        OpenBeside<SetLanguage>("Prefabs/SetLanguage")->SetPreObj(GetNode());
    }

    void OnDeleteBtnClick() {
        Close();
        PlayButtonSound();
        OpenBeside("Prefabs/ContactUs");
    }
};

const Registration<SettingLayer> kRegistration("SettingLayer");

}  // namespace
}  // namespace hearthside

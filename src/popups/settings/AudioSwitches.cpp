#include "engine/Application.h"
#include "engine/scene/Schema.h"
#include "engine/widgets/Image.h"
#include "framework/sound/AudioManager.h"

namespace hearthside {
namespace {

/// The music and sound switches, which the settings popup and the settings fan share.
class AudioSwitches : public Component {
public:
    static void Describe(Schema& schema) {
        schema.Field("musicBtn", &AudioSwitches::m_musicBtn);
        schema.Field("soundBtn", &AudioSwitches::m_soundBtn);
        schema.Field("musicSprites", &AudioSwitches::m_musicSprites);
        schema.Field("soundSprites", &AudioSwitches::m_soundSprites);
        schema.Handler("OnMusicClick", &AudioSwitches::OnMusicClick);
        schema.Handler("OnSoundClick", &AudioSwitches::OnSoundClick);
    }

protected:
    void OnStart() override {
        // Two sets of switches can be in one scene, and each must show what the other did.
        EveryFrame([this] { ShowSwitches(); });
        ShowSwitches();
    }

private:
    void OnMusicClick() { Toggle(AudioManager::Instance().isMusic, "is_music"); }
    void OnSoundClick() { Toggle(AudioManager::Instance().isSound, "is_sound"); }

    void Toggle(bool& isOn, std::string_view preference) {
        PlayButtonSound();
        isOn = !isOn;
        Prefs().Set(preference, isOn ? 1 : 0);
        ShowSwitches();
    }

    void ShowSwitches() {
        const AudioManager& audio = AudioManager::Instance();
        m_musicBtn->sprite = m_musicSprites.at(audio.isMusic ? 0 : 1);
        m_soundBtn->sprite = m_soundSprites.at(audio.isSound ? 0 : 1);
    }

    Ref<Image> m_musicBtn;
    Ref<Image> m_soundBtn;
    /// On, then off.
    std::vector<Sprite> m_musicSprites;
    std::vector<Sprite> m_soundSprites;
};

const Registration<AudioSwitches> kRegistration("AudioSwitches");

}  // namespace
}  // namespace hearthside

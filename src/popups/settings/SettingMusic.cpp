/*
 * Asks for its scene's piece on creation and names itself as the asker, so the request lapses when
 * the component is gone.
 */
#include "engine/scene/Schema.h"
#include "popups/settings/BackgroundMusic.h"

namespace hearthside {
namespace {

/// Gives a scene its music.
class SettingMusic : public Component {
public:
    static void Describe(Schema& schema) { schema.Field("music", &SettingMusic::m_music); }

protected:
    void OnCreate() override { BackgroundMusic::Instance().Request(this, m_music); }

private:
    std::string m_music;
};

const Registration<SettingMusic> kRegistration("SettingMusic");

}  // namespace
}  // namespace hearthside

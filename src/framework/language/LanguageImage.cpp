#include "engine/scene/Schema.h"
#include "engine/widgets/Image.h"
#include "framework/save/SaveManager.h"

namespace hearthside {
namespace {

/// Gives its image the picture of the player's language; a language without one keeps the authored picture.
class LanguageImage : public Component {
public:
    static void Describe(Schema& schema) { schema.Field("sprites", &LanguageImage::m_sprites); }

protected:
    void OnStart() override {
        if (const int id = Single().languageId; id >= 0 && id < std::ssize(m_sprites) && m_sprites[id])
            GetNode().Get<Image>()->SetSpriteAtOwnSize(m_sprites[id]);
    }

private:
    std::vector<Sprite> m_sprites;
};

const Registration<LanguageImage> kRegistration("LanguageImage");

}  // namespace
}  // namespace hearthside

#include "engine/scene/Schema.h"
#include "engine/widgets/Image.h"
#include "framework/core/Global.h"

namespace hearthside {
namespace {

/// Gives its image another picture for a hard level, and a third for a super hard one.
class DifficultyImage : public Component {
public:
    static void Describe(Schema& schema) { schema.Field("sps", &DifficultyImage::m_sps); }

protected:
    void OnStart() override {
        if (const int difficulty = Globals().difficulty; difficulty > 0 && difficulty <= std::ssize(m_sps))
            GetNode().Get<Image>()->sprite = m_sps[difficulty - 1];
    }

private:
    std::vector<Sprite> m_sps;
};

const Registration<DifficultyImage> kRegistration("DifficultyImage");

}  // namespace
}  // namespace hearthside

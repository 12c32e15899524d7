#include "engine/scene/Schema.h"
#include "engine/widgets/Image.h"
#include "popups/streak/Streak.h"

namespace hearthside {
namespace {

/// A stocking that is as full as the streak is long, and hidden when there is none.
class StreakIcon : public Component {
public:
    static void Describe(Schema& schema) { schema.Field("iconSp", &StreakIcon::m_iconSp); }

protected:
    void OnStart() override {
        if (const int step = StreakStep(); step > 0)
            GetNode().Get<Image>()->sprite = m_iconSp.at(step - 1);
        else
            GetNode().SetActive(false);
    }

private:
    std::vector<Sprite> m_iconSp;
};

const Registration<StreakIcon> kRegistration("StreakIcon");

}  // namespace
}  // namespace hearthside

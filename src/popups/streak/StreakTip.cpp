#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Schema.h"
#include "framework/ui/Utils.h"
#include "popups/streak/Streak.h"

namespace hearthside {
namespace {

/// The stocking that shows off the streak's gifts, after a win and at a level's start. Its opener removes it.
class StreakTip : public Component {
public:
    static void Describe(Schema& schema) { schema.Field("rewardAni", &StreakTip::m_rewardAni); }

protected:
    void OnStart() override {
        Utils::popScale(this);
        if (const int step = StreakStep(); step > 0)
            m_rewardAni->PlayClip(fmt::format("animation{}_1", step), false);
        else
            GetNode().SetActive(false);
    }

private:
    Ref<ClipPlayer> m_rewardAni;
};

const Registration<StreakTip> kRegistration("StreakTip");

}  // namespace
}  // namespace hearthside

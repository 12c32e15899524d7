#include "engine/Application.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Schema.h"
#include "engine/widgets/Button.h"
#include "framework/sound/AudioManager.h"

namespace hearthside {
namespace {

/// Makes the button it sits on open the win-streak popup, wherever it is placed.
class StreakBtnCtrl : public Component {
protected:
    void OnStart() override {
        if (const Ref<Button> button = GetNode().Get<Button>()) {
            button->clicked.Connect(this, [] {
                PlayButtonSound();
                Instantiate("Prefabs/Liansheng", Canvas());
            });
        }
    }
};

const Registration<StreakBtnCtrl> kRegistration("StreakBtnCtrl");

}  // namespace
}  // namespace hearthside

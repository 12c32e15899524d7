#include "framework/sound/AudioManager.h"
#include "framework/ui/Popup.h"
#include "popups/LevelStart.h"

namespace hearthside {
namespace {

/// Tells a player who is short of coins that levels earn them, and leads to the next one.
class MoreGold : public Popup {
public:
    static void Describe(Schema& schema) {
        Popup::Describe(schema);
        schema.Handler("OnGoClick", &MoreGold::OnGoClick);
    }

protected:
    void OnStart() override {
        Popup::OnStart();
        PopIn("bg/play", 0.2);
    }

private:
    void OnGoClick() {
        Close();
        if (IsPastLastLevel())
            PlaySound("button3");
        OpenLevelStart(GetNode().Parent());
    }
};

const Registration<MoreGold> kRegistration("MoreGold");

}  // namespace
}  // namespace hearthside

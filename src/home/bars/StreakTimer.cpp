/*
 * Decides at the start whether the badge may stay, and opens the streak popup when it is tapped.
 */
#include "home/bars/StreakTimer.h"

#include "engine/resources/Resources.h"
#include "engine/scene/Schema.h"
#include "framework/core/Global.h"
#include "framework/save/SaveManager.h"
#include "framework/sound/AudioManager.h"

namespace hearthside {
namespace {

const Registration<StreakTimer> kRegistration("StreakTimer");

}  // namespace

void StreakTimer::Describe(Schema& schema) {
    schema.Handler("OnStreakClick", &StreakTimer::OnStreakClick);
}

// The level must be above `OpenStreakLv`, not equal to it. Otherwise -1 replaces the saved count
// and the badge is hidden; a pass leaves both untouched.
void StreakTimer::Show() {
    if (Single().winStreakOpen && Globals().curLevel > Global::OpenStreakLv)
        return;
    Single().winCount = -1;
    GetNode().SetActive(false);
}

void StreakTimer::OnStreakClick() {
    PlayButtonSound();
    Instantiate("Prefabs/Liansheng", GetNode().Ancestor(2));
}

}  // namespace hearthside

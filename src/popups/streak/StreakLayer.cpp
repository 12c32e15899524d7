/*
 * Swaps in the pictures of the steps already won, and runs the callback whichever button closes
 * the popup. The go button also opens the level start.
 */
#include "popups/streak/StreakLayer.h"

#include "framework/sound/AudioManager.h"
#include "popups/LevelStart.h"
#include "popups/streak/Streak.h"

namespace hearthside {
namespace {

const Registration<StreakLayer> kRegistration("StreakLayer");

}  // namespace

void StreakLayer::Describe(Schema& schema) {
    Popup::Describe(schema);
    schema.Field("rewards", &StreakLayer::m_rewards);
    schema.Field("itemSps", &StreakLayer::m_itemSps);
    schema.Handler("OnGoClick", &StreakLayer::OnGoClick);
}

void StreakLayer::OnStart() {
    Popup::OnStart();
    PopIn("bg/play", 0.2);
    // Two wins change the pictures of steps 0 and 1; five wins stop after step 2, so three entries
    // in both lists are enough. Without wins the template's pictures stay.
    for (int step = 0; step < std::min(Single().winCount, kStreakSteps); ++step)
        m_rewards.at(step)->sprite = m_itemSps.at(step);
}

void StreakLayer::OnGoClick() {
    CloseAndShowNext();
    if (IsPastLastLevel())
        PlaySound("button3");
    // Opened under the parent, so that it is not a child of the popup that is closing.
    OpenLevelStart(GetNode().Parent());
    RunCallback();
}

void StreakLayer::OnCloseClick() {
    PlaySound("button3");
    CloseAndShowNext();
    RunCallback();
}

void StreakLayer::RunCallback() const {
    if (m_callBack)
        m_callBack();
}

}  // namespace hearthside

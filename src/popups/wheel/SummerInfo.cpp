/*
 * Shows the info page and handles its two ways out. Closing brings back the page before it, while
 * going on drops that page and opens the level start under the same parent.
 */
#include "popups/wheel/SummerInfo.h"

#include "engine/scene/Schema.h"
#include "framework/sound/AudioManager.h"
#include "framework/ui/Utils.h"
#include "popups/LevelStart.h"

namespace hearthside {
namespace {

const Registration<SummerInfo> kRegistration("SummerInfo");

}  // namespace

void SummerInfo::Describe(Schema& schema) {
    schema.Handler("OnClose", &SummerInfo::OnClose);
    schema.Handler("OnGoClick", &SummerInfo::OnGoClick);
}

void SummerInfo::OnStart() {
    Utils::popScale(Find("bg"), 0, Utils::WideFactor());
}

void SummerInfo::OnClose() {
    ShowPreObj();
    PlaySound("button3");
    Close();
}

void SummerInfo::OnGoClick() {
    // When coins are short the wheel creates this page directly and destroys itself, so there may
    // be no earlier page.
    if (m_preObj)
        m_preObj->Destroy();
    Close();
    PlaySound("button3");
    OpenLevelStart(GetNode().Parent());
}

}  // namespace hearthside

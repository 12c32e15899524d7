/*
 * Serves as a signpost to the event: its buttons lead to the level, the offer, the holiday room or
 * the wheel, and close the popup as they do. Closing it without a choice runs the callback, if one
 * is set, and then empties the UI list.
 */
#include "popups/holiday/HappyChildrenDay.h"

#include "framework/core/Global.h"
#include "framework/sound/AudioManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/Utils.h"
#include "popups/HomeScreen.h"

namespace hearthside {
namespace {

const Registration<HappyChildrenDay> kRegistration("HappyChildrenDay");

constexpr double kPopInDelay = 0.2;

}  // namespace

void HappyChildrenDay::Describe(Schema& schema) {
    Popup::Describe(schema);
    schema.Handler("OnGoClick", &HappyChildrenDay::OnGoClick);
    schema.Handler("OnGoPackClick", &HappyChildrenDay::OnGoPackClick);
    schema.Handler("OnGoRoomClick", &HappyChildrenDay::OnGoRoomClick);
    schema.Handler("OnWheelClick", &HappyChildrenDay::OnWheelClick);
}

void HappyChildrenDay::OnStart() {
    // It comes in a little after whatever opened it.
    Utils::popScale(Find("bg"), kPopInDelay, Utils::WideFactor());
}

void HappyChildrenDay::OnCloseClick() {
    PlaySound("button3");
    // Copied before `Close`, so that running it does not depend on the popup's own member
    // afterwards.
    const Callback then = callBack;
    Close();
    if (then)
        then();
    UIManager::Instance().ClearUIList();
}

void HappyChildrenDay::OnGoClick() {
    // Makes the same choice as `OpenLevelStart`: the notice appears only once the level is above
    // `MaxLevel`.
    OpenBeside(Globals().curLevel > Global::MaxLevel ? "Prefabs/ComingSoon" : "Prefabs/StartLayer");
    Close();
}

void HappyChildrenDay::OnGoPackClick() {
    PlaySound("button");
    OpenBeside("PackSell/babyDay");
    Close();
}

void HappyChildrenDay::OnGoRoomClick() {
    PlaySound("button");
    Close();
    // Without a current home screen there is nothing to jump in, and the popup just closes.
    if (const Ref<HomeScreen> home = HomeScreen::Current())
        home->JumpToFestivalScene();
}

void HappyChildrenDay::OnWheelClick() {
    PlaySound("button");
    OpenBeside("summer/SummerTime");
    Close();
}

}  // namespace hearthside

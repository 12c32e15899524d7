/*
 * Opens a popup by popping its "bg" in and closes it by destroying its node, with an event for
 * popups that wait in a queue.
 */
#include "framework/ui/Popup.h"

#include "framework/core/EventMgr.h"
#include "framework/sound/AudioManager.h"
#include "framework/ui/Utils.h"

namespace hearthside {
namespace {

const Registration<Popup> kRegistration("Popup");

}  // namespace

void Popup::Describe(Schema& schema) {
    schema.Handler("OnCloseClick", &Popup::OnCloseClick);
}

void Popup::OnStart() {
    Utils::popScale(Find("bg"), 0, Utils::WideFactor());
}

void Popup::OnCloseClick() {
    PlaySound("button3");
    Close();
}

void Popup::PopIn(std::string_view path, double delay) const {
    Utils::popScale(Find(path), delay);
}

void Popup::CloseAndShowNext() {
    Close();
    // The listener casts to exactly `Ref<Node>`, so no other type would do.
    Raise(EventType::ON_NEXT_UI, Ref<Node>(GetNode()));
}

}  // namespace hearthside

/*
 * Runs the popup's two buttons. Both play a sound and close it, but only OnOkEvent first runs
 * okAction, which the opener sets and which may be empty.
 */
#include "services/login/ReloginLayer.h"

#include "framework/sound/AudioManager.h"

namespace hearthside {
namespace {

const Registration<ReloginLayer> kRegistration("ReloginLayer");

}  // namespace

void ReloginLayer::Describe(Schema& schema) {
    schema.Handler("OnOkEvent", &ReloginLayer::OnOkEvent);
    schema.Handler("OnCloseEvent", &ReloginLayer::OnCloseEvent);
}

void ReloginLayer::OnOkEvent() {
    PlaySound("button");
    if (okAction)
        okAction();
    Close();
}

void ReloginLayer::OnCloseEvent() {
    PlaySound("button");
    Close();
}

}  // namespace hearthside

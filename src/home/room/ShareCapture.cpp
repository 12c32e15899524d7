/*
 * Offers the shown picture for sharing and leaves by one path, whether the share answers or the
 * player closes the popup. Leave closes the popup and then raises the event that takes the game
 * on.
 */
#include "home/room/ShareCapture.h"

#include "engine/scene/Schema.h"
#include "framework/core/EventMgr.h"
#include "framework/sound/AudioManager.h"
#include "services/share/PhotoShare.h"

namespace hearthside {
namespace {

const Registration<ShareCapture> kRegistration("ShareCapture");

}  // namespace

void ShareCapture::Describe(Schema& schema) {
    Popup::Describe(schema);
    schema.Field("photo", &ShareCapture::m_image);
    schema.Field("isCamera", &ShareCapture::m_isCamera);
    schema.Handler("OnGoClick", &ShareCapture::OnGoClick);
}

void ShareCapture::OnGoClick() {
    PlaySound("button3");
    PhotoShare::sharePhoto(this, "Screenshot.png",
                           [this](const std::string& result) { ShareCallback(result); });
}

void ShareCapture::ShareCallback(const std::string& result) {
    // The result is logged and not examined, so a share that fails or is called off leads on just
    // as a finished one does.
    Log("{}", result);
    Leave();
}

void ShareCapture::OnCloseClick() {
    PlaySound("button3");
    Leave();
}

void ShareCapture::Leave() {
    // The share may answer in the very frame in which the player closes the popup.
    if (GetNode().IsDoomed())
        return;
    Close();
    Raise(m_isCamera ? EventType::CUT_SCREEN_BACK : EventType::ON_NEXT_ROOM);
}

}  // namespace hearthside

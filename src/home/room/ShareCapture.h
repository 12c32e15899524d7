#pragma once

#include "engine/widgets/Image.h"
#include "framework/ui/Popup.h"

namespace hearthside {

/// Shows a picture of the room and offers to share it. Shared or closed, it leads on to the next room or,
/// if the picture is the camera's, back to the decorate mode.
class ShareCapture : public Popup {
public:
    static void Describe(Schema& schema);

    /// Null, from a capture that failed, leaves the frame empty.
    void LoadSprite(Sprite screenshot) { m_image->sprite = std::move(screenshot); }
    void OnCloseClick() override;

private:
    void OnGoClick();
    void ShareCallback(const std::string& result);
    void Leave();

    Ref<Image> m_image;
    bool m_isCamera = false;
};

}  // namespace hearthside

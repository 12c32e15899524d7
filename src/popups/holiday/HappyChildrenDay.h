#pragma once

#include "framework/ui/Popup.h"

namespace hearthside {

/// The popups that introduce the holiday event and lead on to its parts.
class HappyChildrenDay : public Popup {
public:
    static void Describe(Schema& schema);

    /// Runs when the player closes the popup, but not when one of its buttons leads elsewhere.
    Callback callBack;

    void OnCloseClick() override;

protected:
    void OnStart() override;

private:
    void OnGoClick();
    void OnGoPackClick();
    void OnGoRoomClick();
    void OnWheelClick();
};

}  // namespace hearthside

#pragma once

#include "framework/ui/Popup.h"

namespace hearthside {

/// Asks a player who was logged in under an older version of the game to log in again.
class ReloginLayer : public Popup {
public:
    static void Describe(Schema& schema);

    Callback okAction;

private:
    void OnOkEvent();
    void OnCloseEvent();
};

}  // namespace hearthside

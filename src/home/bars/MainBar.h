#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"

namespace hearthside {

/// The counters along the top of the home screen.
class MainBar : public Component {
public:
    static void Describe(Schema& schema);

    Ref<Text> text_Energy;
    Ref<Text> text_Diamond;
    Ref<Text> text_Gold;
    Ref<Text> text_GiftBar;
    Ref<Button> btn_GiftBar;

    /// Swap the gold for the holiday room's coins, and back.
    void EnterRoomStatus();
    void ExitRoomStatus();
};

}  // namespace hearthside

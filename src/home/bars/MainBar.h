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

    /// The holiday event: the button into its room, the way back out, and the coin icon by room.
    Ref<Button> btn_Festival;
    Ref<Button> btn_exitRoom;
    std::vector<Sprite> festivalIconSps;

    /// Swap the gold for the holiday room's coins, and back.
    void EnterRoomStatus();
    void ExitRoomStatus();

protected:
    void OnCreate() override;

private:
    static void DescribeFestival(Schema& schema);
    void OnFestivalChanged();
    void OnGiftBarClick();
    void OnFestivaRoomClick();
    void OnExitRoomClick();
    void SetCoinIcon(int room);
};

}  // namespace hearthside

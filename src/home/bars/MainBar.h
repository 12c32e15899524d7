#pragma once

#include "engine/host/Host.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"

namespace hearthside {

/// The top bar of the home screen: the wallet's counters, each with a button to get more, the settings
/// and the season pass. When it starts it asks a web server for the trusted date, on which the daily
/// calendar and the season pass wait, and once a run it compares the game's version with the server's.
/// The lives' own count belongs to their display, `LifeMgr`; the bar only opens their popup.
class MainBar : public Component {
public:
    static void Describe(Schema& schema);

    /// The day of the year, in the device's time zone, of an HTTP date ("Thu, 07 Mar 2024 09:05:01 GMT").
    static std::optional<int> DayOfYearOf(std::string_view httpDate, int utcOffsetSeconds);

    Ref<Text> text_Energy;
    Ref<Text> text_Diamond;
    Ref<Text> text_Gold;
    Ref<Text> text_Pass;
    Ref<Text> text_GiftBar;
    Ref<Text> text_milknum;
    Ref<Button> btn_Energy;
    Ref<Button> btn_Diamond;
    Ref<Button> btn_Gold;
    Ref<Button> btn_GiftBar;
    Ref<Button> btn_Pass;
    Ref<Button> btn_Setting;
    Ref<Button> btn_MiniBar;
    Ref<Button> btn_MiniAct;

    /// The holiday event: the button into its room, the way back out, and the coin icon by room.
    Ref<Button> btn_Festival;
    Ref<Button> btn_exitRoom;
    std::vector<Sprite> festivalIconSps;

    /// Swap the gold for the holiday room's coins, and back.
    void EnterRoomStatus();
    void ExitRoomStatus();

    /// Opens or closes the season pass's window, for the trusted day; after a win, an open pass
    /// celebrates the medal that the win brought.
    void InitPass();

protected:
    void OnCreate() override;

private:
    static void DescribeFestival(Schema& schema);
    void OnFestivalChanged();
    void OnGiftBarClick();
    void OnFestivaRoomClick();
    void OnExitRoomClick();
    void SetCoinIcon(int room);
    void OnGoldChanged();
    void OnDiamondChanged();
    void OnUpdateGame();
    void OnMilkChanged();

    void IServerTime(const std::string& url);
    void OnServerTime(const HttpResponse& response);

    void OnEnergyClick();
    void OnDiamondClick();
    void OnGoldClick();
    void OnPassClick();
    void OnSettingClick();
    void OnMiniClick();
    void OnMiniBarClick();
    void OpenPopup(std::string_view path);
};

}  // namespace hearthside

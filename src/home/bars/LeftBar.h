#pragma once

#include "engine/widgets/Button.h"
#include "framework/overlays/Guide.h"
#include "home/bars/PackTimer.h"
#include "home/bars/StreakTimer.h"

namespace hearthside {

/// The badges down the left side of the home screen, and what happens when the player comes back
/// from a level: the daily calendar after any level; after a win the timed offer due at the new level,
/// the win-streak popup or tip, or else the gold-reserve offer. It also sets up the holiday event,
/// whose window is the settings "holidayStart" and "holidayEnd".
class LeftBar : public Component {
public:
    static void Describe(Schema& schema);

    Ref<PackTimer> packBtn;
    Ref<StreakTimer> streakBtn;
    /// The streak's icon that the tip after a win pops in again.
    Ref<Node> startIcon;
    Ref<Button> momoBtn;
    Ref<Button> babyBtn;
    Ref<Node> babyRoomBtn;
    /// The mini garden's offer; the template decides whether it shows.
    Ref<Button> miniBtn;
    Ref<Button> dailyBtn;

    /// Opens the daily calendar when the trusted day is known and its gift not yet taken.
    void ShowDaily();
    /// Opens the timed offer that falls on the current level, if any.
    void ShowPack();
    /// Start one timed offer, which replaces any that runs, and queue its pack.
    void ShowWarmPack() { OpenTimedPack(PackId::Warm); }
    void ShowMerryPack() { OpenTimedPack(PackId::Merry); }
    void ShowValuePack() { OpenTimedPack(PackId::Value); }
    void ShowEpicPack() { OpenTimedPack(PackId::Epic); }
    void ShowLuckyPack() { OpenTimedPack(PackId::Lucky); }
    /// The streak's step after a win; whether it showed something.
    bool showWinStreak();
    void InitFestivalBtn();

    void HideMomoButton() { SetActive(momoBtn, false); }
    void HideBabyButton() { SetActive(babyBtn, false); }

protected:
    void OnStart() override;

private:
    void AfterWin();
    void OpenTimedPack(PackId pack);
    void OnShowDaily();
    void OpenQueued(std::string_view path);

    void SetFestivalActive(bool isActive);
    void FirstVisit();
    void ShowGuideBabyRoom();
    void ShowGuideBabyBtn();
    void OnBabyRoomBtnClick();
    void ShowGuideBabyRoom2();
    void ShowGuideBabyRoom3();
    void OnMomoClickEvent();
    void OnBabyClickEvent();

    Ref<Guide> m_gradeTip;
};

}  // namespace hearthside

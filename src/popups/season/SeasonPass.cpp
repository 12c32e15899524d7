/*
 * Keeps the season's window as one stored number, the season's last day, and works out from it
 * whether the pass is open and how many days are left. UpdateWindow has to run before
 * DaysLeftText, which reads the passOverDay that it sets. Experience is counted separately: a
 * win's worth comes from the failed attempts, and CanLevelUp compares what is held with the
 * table's price for the next level. CelebrateWin reads both before it starts any animation.
 */
#include "popups/season/SeasonPass.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/animation/ClipPlayer.h"
#include "framework/core/Global.h"
#include "framework/language/LanguageMgr.h"
#include "framework/save/SaveManager.h"
#include "framework/sound/AudioManager.h"
#include "framework/ui/UIManager.h"
#include "popups/season/SeasonTable.h"

namespace hearthside::SeasonPass {
namespace {

constexpr int kDays = 31;
constexpr int kExperienceAtFirstTry = 3;
constexpr Vec2 kMedalOffset{-20, -70};
constexpr double kMedalSeconds = 3;
constexpr double kTrackDelay = 2;

/// A player who got nowhere keeps the end day, and waits until the same days come round again.
void EndSeason() {
    if (Single().passLv <= 0 && !Single().buyGoldPass)
        return;
    SaveManager::Instance().ResetPassStatus();
    // Zero means that no season is set, so the next call of UpdateWindow starts one.
    Single().passStartDay = 0;
    RequestSave();
}

}  // namespace

bool UpdateWindow() {
    Global& global = Globals();
    const int today = global.netDayOfYear;
    Log("startDay{}", Single().passStartDay);
    if (Single().passStartDay == 0) {
        // Despite its name, the field holds the last day. A season begun on day 100 stores 130 and
        // is open from day 100 to day 130, which is 31 days with both ends counted.
        Single().passStartDay = today + kDays - 1;
        RequestSave();
    }
    global.passOverDay = Single().passStartDay;
    Log("netDate{}", today);

    global.OpenPassSwitch = today > global.passOverDay - kDays && today <= global.passOverDay;
    if (!global.OpenPassSwitch)
        EndSeason();
    return global.OpenPassSwitch;
}

std::string DaysLeftText() {
    // It counts the days after today, so the last day gives 0.
    return Translate("pass_days_left", std::to_string(Globals().passOverDay - Globals().netDayOfYear));
}

int ExperienceForWin() {
    return std::clamp(kExperienceAtFirstTry - Single().passPlayCount, 1, kExperienceAtFirstTry);
}

bool CanLevelUp() {
    const std::vector<PassLevel> levels = LoadSeasonTable();
    const int reached = Single().passLv;
    // passLv counts the levels reached and so is also the index of the next one. The size check
    // comes before the lookup, and covers both a finished track and a table that failed to load as
    // empty.
    return reached >= 0 && reached < std::ssize(levels) && Single().passExp >= levels[reached].experience;
}

void CelebrateWin(Component& bar, Node& passButton) {
    if (!Globals().playNext || Single().passLv >= kLevels)
        return;
    // This has to be read before the count is cleared below, or every win would show 3.
    const int experience = ExperienceForWin();
    Single().passPlayCount = 0;
    const bool levelsUp = CanLevelUp();
    const Ref<Node> medal = Instantiate("Season/ski_3", passButton);
    medal->anchoredPosition = kMedalOffset;
    if (const Ref<ClipPlayer> player = medal->Get<ClipPlayer>())
        player->PlayClip(fmt::format("p{}", experience), false);
    medal->DestroyAfter(kMedalSeconds);
    Instantiate("lizi/+3", passButton)->DestroyAfter(kMedalSeconds);
    PlaySound("ui_get_jp");
    bar.After(kTrackDelay, [&bar, levelsUp] {
        PlaySound("ui_get_jp2");
        if (levelsUp)
            UIManager::Instance().AddUIList(Instantiate("Season/Season", bar.GetNode().Parent()));
    });
}

}  // namespace hearthside::SeasonPass

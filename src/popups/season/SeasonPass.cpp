#include "popups/season/SeasonPass.h"

#include <algorithm>

#include "framework/core/Global.h"
#include "framework/save/SaveManager.h"
#include "popups/season/SeasonTable.h"

namespace hearthside::SeasonPass {
namespace {

constexpr int kDays = 31;
constexpr int kExperienceAtFirstTry = 3;

/// A player who got nowhere keeps the end day, and waits until the same days come round again.
void EndSeason() {
    if (Single().passLv <= 0 && !Single().buyGoldPass)
        return;
    SaveManager::Instance().ResetPassStatus();
    Single().passStartDay = 0;
    RequestSave();
}

}  // namespace

bool UpdateWindow() {
    Global& global = Globals();
    const int today = global.netDayOfYear;
    Log("startDay{}", Single().passStartDay);
    if (Single().passStartDay == 0) {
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
    return fmt::format("{}day", Globals().passOverDay - Globals().netDayOfYear);
}

int ExperienceForWin() {
    return std::clamp(kExperienceAtFirstTry - Single().passPlayCount, 1, kExperienceAtFirstTry);
}

bool CanLevelUp() {
    const std::vector<PassLevel> levels = LoadSeasonTable();
    const int reached = Single().passLv;
    return reached >= 0 && reached < std::ssize(levels) && Single().passExp >= levels[reached].experience;
}

}  // namespace hearthside::SeasonPass

#pragma once

#include <array>

#include "engine/core/Registry.h"

namespace hearthside {

/// What one scene hands to the next. It lasts for the run and is never saved.
struct Global : BaseSingleton<Global> {
    /// The win streak and the season pass run only above these levels.
    static constexpr int OpenStreakLv = 31;
    static constexpr int OpenPassLv = 35;
    static constexpr int MaxLevel = 2015;
    /// Compared with the remote "version_num".
    static constexpr int Version = 49;

    /// The level being played or offered, and its file's difficulty: 0 normal, 1 hard, 2 super hard.
    int curLevel = 1;
    int difficulty = 0;
    /// The boosters chosen for the next level, by tool slot, and the free colour clear of a video.
    std::array<bool, 3> bringBoosts{};
    bool freeBoosts = false;

    /// For the home screen: a level was just won; a level was just left; the gold reserve is to be offered.
    bool playNext = false;
    bool backToMain = false;
    bool popSaveBoxLayer = false;
    /// The home screen shows a holiday room, and reopens in one.
    bool isFestivalRoom = false;

    /// Guards of what happens once a run: the services' start, the version check, the holiday greeting.
    bool isSdkInit = false;
    bool ShowVersion = false;
    bool firstEnterMain = false;

    /// The trusted day of the year; 0 until it is known.
    int netDayOfYear = 0;
    /// The events that are running, and the days of the year on which they end.
    bool OpenPassSwitch = false;
    int passOverDay = 149;
    bool OpenFestivalActive = false;
    bool OpenMiniActive = false;
    int MiniOverDay = 261;

    int loseCount = 0;
    int quitCount = 0;
    /// The rewarded ad unit that was loaded last.
    int adIndexofReward = 0;
    /// Set by hand while debugging: the top bar gives currency away and analytics are logged.
    bool isDebug = false;
};

inline Global& Globals() {
    return Global::Instance();
}

}  // namespace hearthside

#pragma once

#include <algorithm>

#include "framework/save/SaveManager.h"

namespace hearthside {

/// Wins beyond this many add nothing to the streak's gifts.
inline constexpr int kStreakSteps = 3;

/// The step that the running streak has reached, from 1; 0 when there is no streak.
inline int StreakStep() {
    return Single().winStreakOpen ? std::clamp(Single().winCount, 0, kStreakSteps) : 0;
}

}  // namespace hearthside

#pragma once

#include <string>

#include "engine/scene/Component.h"

/// The rules of the season pass that the home screen, the level and the pass's own screens share.
namespace hearthside::SeasonPass {

inline constexpr int kLevels = 30;

/// Starts a season when none is set, ends one that is over, and sets `Global::OpenPassSwitch`, which it
/// returns. The trusted day must be known. Days are plain numbers: a season stops at the turn of the year.
bool UpdateWindow();

/// "30day".
std::string DaysLeftText();

/// What the next win brings: 3, and one less for each failed attempt, down to 1.
int ExperienceForWin();

/// Whether the experience held pays for the next level.
bool CanLevelUp();

/// After a won level, while the pass is open and not finished: the medal of the win rises from the pass
/// button, and when the experience held then pays for a level the track joins the popup queue two seconds
/// later, under the bar's parent. It clears the failed attempts. `bar` owns the delay.
void CelebrateWin(Component& bar, Node& passButton);

}  // namespace hearthside::SeasonPass

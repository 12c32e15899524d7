/*
 * Applies three separate costs, each under its own condition.
 */
#include "match3/screens/Forfeit.h"

#include "framework/core/Global.h"
#include "framework/save/SaveManager.h"

namespace hearthside {
namespace {

// Level 4 still costs no life; level 5 is the first that does.
constexpr int kLastFreeLevel = 4;

}  // namespace

void ForfeitLevel() {
    if (Globals().curLevel > kLastFreeLevel)
        SaveManager::Instance().UseOneLife();
    if (Single().winStreakOpen)
        Single().winCount = 0;
    if (Globals().OpenPassSwitch)
        ++Single().passPlayCount;
}

}  // namespace hearthside

#include "match3/GameControl.h"

namespace hearthside {

void GameControl::OnGetReward(const RewardDict&) {}

}  // namespace hearthside

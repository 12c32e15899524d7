/*
 * Ties each pack struct's members to their record keys, and merges a pack's steps into one
 * `RewardDict`.
 */
#include "framework/config/ShopConfig.h"

namespace hearthside {

RewardDict ToRewardDict(std::span<const RewardStep> steps) {
    RewardDict rewards;
    for (const RewardStep& step : steps) {
        const float* earlier = rewards.Find(step.Code());
        // `earlier` is null at a code's first step. Two `Life` steps of 1 and 2 store 1, then 3.
        rewards.Set(step.Code(), step.num + (earlier ? *earlier : 0));
    }
    return rewards;
}

Record RewardStep::Describe() {
    return {"RewardStep", {{"type", &RewardStep::type}, {"num", &RewardStep::num}}};
}

Record RewardConfig::Describe() {
    return {"RewardConfig", {{"ids", &RewardConfig::ids}, {"dict", &RewardConfig::dict}}};
}

Record ShopConfig::Describe() {
    return {"ShopConfig", {{"shopList", &ShopConfig::shopList}}};
}

}  // namespace hearthside

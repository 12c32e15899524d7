/*
 * Looks up what a day is worth and which box a number of claims reaches in two fixed tables; the
 * contents of a box are loaded from its pack row instead.
 */
#include "popups/daily/DailyRewards.h"

#include <algorithm>
#include <array>

#include "popups/shop/Catalogue.h"

namespace hearthside::DailyRewards {
namespace {

constexpr std::array<std::pair<RewardCode, int>, kCycleDays> kDays{{
    {RewardCode::Hammer, 1},
    {RewardCode::BringBomb, 1},
    {RewardCode::BringRocket, 1},
    {RewardCode::Pinwheel, 1},
    {RewardCode::Bomb, 1},
    {RewardCode::BringColor, 1},
    {RewardCode::Cross, 1},
    {RewardCode::Diamond, 100},
}};

// Must stay in ascending order, since both lookups below are binary searches.
constexpr std::array kClaimsOfBox{8, 15, 22, kBarClaims};

}  // namespace

RewardDict OfDay(int day, int factor) {
    if (day < 1 || day > kCycleDays)
        return {};
    const auto [code, amount] = kDays[day - 1];
    return {{code, static_cast<float>(amount * factor)}};
}

// 15 claims match a threshold with two boxes passed, so the index is 1; 16 match none.
std::optional<int> BoxAt(int claims) {
    return std::ranges::binary_search(kClaimsOfBox, claims) ? std::optional(BoxesPassed(claims) - 1)
                                                            : std::nullopt;
}

// Counts the thresholds that are not above `claims`: 7 gives 0, while 8 and 14 give 1.
int BoxesPassed(int claims) {
    return static_cast<int>(std::ranges::upper_bound(kClaimsOfBox, claims) - kClaimsOfBox.begin());
}

RewardDict InBox(int box) {
    return ToRewardDict(PackRow{"reward/DailyPack", box}.Load().dict);
}

}  // namespace hearthside::DailyRewards

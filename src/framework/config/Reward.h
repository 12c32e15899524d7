#pragma once

#include <optional>

#include "engine/core/OrderedMap.h"

namespace hearthside {

/// What a reward gives. Its icon is "reward/tool" followed by the value.
enum class RewardCode {
    // The pre-level boosters, tool slots 0 to 2.
    BringBomb = 1,
    BringRocket = 2,
    BringColor = 3,
    // The in-level tools, tool slots 3 to 6.
    Hammer = 4,
    Bomb = 5,
    Cross = 6,
    Pinwheel = 7,
    /// The amount is in hours.
    UnlimitedLives = 8,
    Diamond = 9,
    /// Only shown: whoever grants lives adds them.
    Lives = 10,
    Gold = 11,
    FestivalCoin = 12,
    Milk = 13,
};

/// Amounts by code, in the order in which they are shown and applied.
using RewardDict = OrderedMap<RewardCode, float>;

/// The index into `WalletData::toolNums` of a booster or tool.
constexpr std::optional<int> ToolSlotOf(RewardCode code) {
    if (code < RewardCode::BringBomb || code > RewardCode::Pinwheel)
        return std::nullopt;
    return static_cast<int>(code) - static_cast<int>(RewardCode::BringBomb);
}

constexpr RewardCode RewardOfToolSlot(int slot) {
    return static_cast<RewardCode>(static_cast<int>(RewardCode::BringBomb) + slot);
}

}  // namespace hearthside

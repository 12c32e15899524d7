#include "popups/reward/Rewards.h"

#include <array>

#include "framework/save/SaveManager.h"

namespace hearthside {
namespace {

constexpr int kRewardedHolidayRoom = 2;
constexpr float kSecondsPerHour = 3600;

}  // namespace

void GrantReward(const RewardDict& reward) {
    for (const auto& [code, amount] : reward) {
        ApplyReward(code, amount);
    }
    RequestSave();
}

void ApplyReward(RewardCode code, float amount) {
    const int count = static_cast<int>(amount);
    switch (code) {
    case RewardCode::UnlimitedLives:
        SaveManager::Instance().SetUnlimit(static_cast<int>(amount * kSecondsPerHour));
        break;
    case RewardCode::Diamond: Wallet().diamond += count; break;
    case RewardCode::Gold: Wallet().gold += count; break;
    case RewardCode::FestivalCoin:
        SaveManager::Instance().AddFestivalCoin(count, kRewardedHolidayRoom);
        break;
    case RewardCode::Milk: Wallet().minigardenMilk += count; break;
    default:
        if (const std::optional<int> slot = ToolSlotOf(code))
            Wallet().toolNums[*slot] += count;
    }
}

std::string RewardIconPath(RewardCode code) {
    return fmt::format("reward/tool{}", static_cast<int>(code));
}

std::string RewardAmountText(RewardCode code, float amount) {
    if (code != RewardCode::UnlimitedLives)
        return fmt::format("x{}", amount);
    return amount < 1 ? fmt::format("{}min", amount * 60) : fmt::format("{}h", amount);
}

}  // namespace hearthside

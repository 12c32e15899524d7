/*
 * Books rewards into the player's records and gives them their picture and text. GrantReward
 * applies and reports the entries one by one, then asks for a save after the last. ApplyReward
 * does the booking alone, for callers that handle the rest themselves.
 */
#include "popups/reward/Rewards.h"

#include "framework/language/TimeText.h"
#include "framework/save/SaveManager.h"
#include "services/analytics/TalloSdk.h"

namespace hearthside {
namespace {

constexpr int kRewardedHolidayRoom = 2;
constexpr float kSecondsPerHour = 3600;

void ReportReward(RewardCode code) {
    TalloSdk& analytics = TalloSdk::Instance();
    // Codes with a tool slot split at Hammer: those below it are reported as outer tools, the rest
    // as inner ones.
    if (const std::optional<int> slot = ToolSlotOf(code); slot && code < RewardCode::Hammer)
        analytics.GetOuterToolsEvent(TalloSdk::ToolName(*slot), "IAP");
    else if (slot)
        analytics.GetInnerToolsEvent(TalloSdk::ToolName(*slot), "IAP");
    else if (code == RewardCode::UnlimitedLives)
        analytics.GetLifeEvent("IAP");
    else if (code == RewardCode::Diamond)
        analytics.SetMoneyEvent("IAP", false);
}

}  // namespace

void GrantReward(const RewardDict& reward) {
    for (const auto& [code, amount] : reward) {
        ApplyReward(code, amount);
        ReportReward(code);
    }
    RequestSave();
}

void ApplyReward(RewardCode code, float amount) {
    // The fraction is cut off, which suits things counted in pieces.
    const int count = static_cast<int>(amount);
    switch (code) {
    case RewardCode::UnlimitedLives:
        // Uses the uncut amount, since half an hour would otherwise become 0: 0.5 gives 1800
        // seconds.
        SaveManager::Instance().SetUnlimit(static_cast<int>(amount * kSecondsPerHour));
        break;
    case RewardCode::Diamond: Wallet().diamond += count; break;
    case RewardCode::Gold: Wallet().gold += count; break;
    case RewardCode::FestivalCoin:
        SaveManager::Instance().AddFestivalCoin(count, kRewardedHolidayRoom);
        break;
    case RewardCode::Milk: Wallet().minigardenMilk += count; break;
    default:
        // A code without a tool slot changes nothing here.
        if (const std::optional<int> slot = ToolSlotOf(code))
            Wallet().toolNums[*slot] += count;
    }
}

std::string RewardIconPath(RewardCode code) {
    return fmt::format("reward/tool{}", static_cast<int>(code));
}

std::string RewardAmountText(RewardCode code, float amount) {
    // Unlimited lives are the one amount that is a time, in hours.
    if (code != RewardCode::UnlimitedLives)
        return fmt::format("x{}", amount);
    return DurationText(amount);
}

}  // namespace hearthside

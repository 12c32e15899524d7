/*
 * Builds the named app events and sends them through `LogEvent`, which checks that the network is
 * ready. A purchase has a call of its own, behind the same check.
 */
#include "services/analytics/SocialEvents.h"

#include "services/analytics/UserEventSdk.h"
#include "services/ports/SocialNetwork.h"

namespace hearthside::SocialEvents {

void LogEvent(std::string_view name, const EventParameters& parameters) {
    if (SocialNetwork& social = Port<SocialNetwork>(); social.IsInitialized())
        social.LogAppEvent(name, parameters);
}

void LogAchieveLevelEvent(int level) {
    LogEvent("fb_mobile_level_achieved", {{"fb_level", std::to_string(level)}});
}

void LogCompleteTutorialEvent(std::string_view contentId) {
    LogEvent("fb_mobile_tutorial_completion", {{"fb_content_id", std::string(contentId)}, {"fb_success", 1}});
}

void LogPurchase(float purchaseAmount) {
    // Stands before the check, so the attribution hears of a purchase even when the social network
    // is not ready.
    UserEventSdk::UserPurchase(purchaseAmount);
    if (SocialNetwork& social = Port<SocialNetwork>(); social.IsInitialized())
        social.LogPurchase(purchaseAmount, "USD");
}

}  // namespace hearthside::SocialEvents

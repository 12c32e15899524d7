#pragma once

#include "services/ports/Analytics.h"

/// The relay to the social network's app events, which are dropped until it is initialised.
namespace hearthside::SocialEvents {

void LogEvent(std::string_view name, const EventParameters& parameters = {});
void LogAchieveLevelEvent(int level);
void LogCompleteTutorialEvent(std::string_view contentId);
/// Tells the attribution too.
void LogPurchase(float purchaseAmount);

}  // namespace hearthside::SocialEvents

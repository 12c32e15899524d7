#pragma once

#include <string_view>

/// A player's milestones and first days. The attribution hears of them only where `IPUtils` allows it.
namespace hearthside::UserEventSdk {

/// To the cloud analytics and the social network.
void Event(std::string_view eventName);

/// After every rewarded video, interstitial and purchase.
void UserFirstVideo();
void UserFirstInters();
void UserPurchase(float purchaseAmount);

/// Reports each day since the first on which a new player comes back, once.
void UserFirstDay3Start(int level);
/// Tells the cloud analytics for how long this player has been one.
void SetIsNewUser();

}  // namespace hearthside::UserEventSdk

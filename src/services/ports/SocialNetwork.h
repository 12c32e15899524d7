#pragma once

#include "services/ports/Analytics.h"

namespace hearthside {

/// Login and app events. It remembers a login from one run to the next.
class SocialNetwork {
public:
    virtual ~SocialNetwork() = default;

    /// `visibilityChanged` tells when one of its screens hides the game, and when the game shows again.
    virtual void Initialize(Callback done, std::function<void(bool isGameShown)> visibilityChanged) = 0;
    virtual bool IsInitialized() const = 0;

    /// `done` runs however the login ends.
    virtual void LogIn(const std::vector<std::string>& readPermissions, Callback done) = 0;
    virtual void LogOut() = 0;
    /// Of the current access token; none unless the player is logged in.
    virtual std::optional<std::string> UserId() const = 0;
    bool IsLoggedIn() const { return UserId().has_value(); }

    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(std::string_view name, const EventParameters& parameters) = 0;
    virtual void LogPurchase(float amount, std::string_view currency) = 0;
};

}  // namespace hearthside

#pragma once

#include "platform/standins/StandIn.h"
#include "services/ports/SocialNetwork.h"

namespace hearthside {

/// Logs in through a sheet, as the local profile that the setting "socialUserId" names. The login lasts as
/// long as a file in the player's data folder. Steps that can fail: "start" and "login".
class LocalSocial : public StandIn, public SocialNetwork {
public:
    LocalSocial();

    void Initialize(Callback done, std::function<void(bool)> visibilityChanged) override;
    bool IsInitialized() const override { return m_isInitialized; }

    void LogIn(const std::vector<std::string>& readPermissions, Callback done) override;
    void LogOut() override;
    std::optional<std::string> UserId() const override { return m_userId; }

    void ActivateApp() override { Report("activate_app"); }
    void LogAppEvent(std::string_view name, const EventParameters& parameters) override;
    void LogPurchase(float amount, std::string_view currency) override;

private:
    void Remember(const std::string& userId);

    std::filesystem::path m_loginFile;
    std::optional<std::string> m_userId;
    std::function<void(bool)> m_visibilityChanged = [](bool) {};
    bool m_isInitialized = false;
};

}  // namespace hearthside

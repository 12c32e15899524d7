#pragma once

#include "platform/standins/StandIn.h"
#include "services/ports/CloudBackend.h"

namespace hearthside {

/// Its server is a JSON file: that of the setting "remoteConfigFile", or else the shipped one. The step that
/// can fail is "fetch", as it does when the file is missing or damaged.
class LocalRemoteConfig : public StandIn, public RemoteConfig {
public:
    LocalRemoteConfig() : StandIn("remoteConfig") {}

    void SetDefaults(Values defaults) override { m_defaults = std::move(defaults); }
    void Fetch(std::function<void(const Fetched&)> done) override;
    void Activate(Callback done) override;
    std::string GetValue(std::string_view key) const override;

private:
    bool ReadServerFile();

    Values m_defaults;
    Values m_fetched;
    Values m_active;
};

}  // namespace hearthside

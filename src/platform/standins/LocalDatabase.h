#pragma once

#include "platform/standins/StandIn.h"
#include "services/ports/CloudBackend.h"

namespace hearthside {

/// Keeps each value as a JSON file at its path in the folder of the setting "cloudFolder", which two
/// installs can share. Steps that can fail: "read" and "write".
class LocalDatabase : public StandIn, public RealtimeDatabase {
public:
    LocalDatabase();

    void GetValue(const std::string& path, std::function<void(const Result<Json>&)> done) override;
    void SetRawJson(const std::string& path, const std::string& json) override;

private:
    /// The object of the values that were set directly below that path.
    Result<Json> ReadChildren(const std::string& path) const;

    std::filesystem::path m_folder;
};

}  // namespace hearthside

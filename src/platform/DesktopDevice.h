#pragma once

#include <filesystem>

#include "engine/host/Host.h"

namespace hearthside {

/// The machine's clock, locale and network.
class DesktopDevice : public Device {
public:
    /// The unique id is drawn at random and kept in `dataFolder`, so it tells nothing of the machine.
    explicit DesktopDevice(const std::filesystem::path& dataFolder) : m_idFile(dataFolder / "device-id") {}

    DateTime Now() override;
    DateTime UtcNow() override;
    Language SystemLanguage() override;
    std::string Region() override;
    std::string UniqueId() override;
    Reachability Network() override;
    void ShowRefusal(const std::string& text, const std::string& english) override;

private:
    std::filesystem::path m_idFile;
    std::string m_id;
};

}  // namespace hearthside

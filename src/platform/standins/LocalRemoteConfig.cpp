/*
 * Values take two steps: `Fetch` merges the server's file into the fetched set, and `Activate`
 * copies that set into the active one. `GetValue` looks there first and then in the defaults, so a
 * fetch alone changes nothing it returns.
 */
#include "platform/standins/LocalRemoteConfig.h"

#include "engine/Application.h"
#include "engine/core/Files.h"

namespace hearthside {
namespace {

constexpr int kFetchFailed = 1;

}  // namespace

void LocalRemoteConfig::Fetch(std::function<void(const Fetched&)> done) {
    Answer([this, done = std::move(done)] {
        const bool isRead = !Fails("fetch") && ReadServerFile();
        done({.status = isRead ? Fetched::kSuccess : kFetchFailed, .time = Now()});
    });
}

bool LocalRemoteConfig::ReadServerFile() {
    const Result<std::string> text =
        ReadFile(PathSetting("remoteConfigFile", App().Config().contentFolder / "remote-config.json"));
    const Result<Json> json = text ? ParseJson(*text) : Failure{text.Reason()};
    if (!json || !json->is_object())
        return false;
    // Nothing is cleared first, so a key that the new file lacks keeps its earlier value. Strings
    // are stored without quotes and other values as their JSON text.
    for (const auto& [key, value] : json->items())
        m_fetched[key] = value.is_string() ? value.get<std::string>() : JsonText(value);
    return true;
}

void LocalRemoteConfig::Activate(Callback done) {
    m_active = m_fetched;
    After(0, std::move(done));
}

std::string LocalRemoteConfig::GetValue(std::string_view key) const {
    for (const Values* values : {&m_active, &m_defaults}) {
        if (const auto found = values->find(key); found != values->end())
            return found->second;
    }
    return "";
}

}  // namespace hearthside

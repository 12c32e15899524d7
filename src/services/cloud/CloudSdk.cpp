/*
 * Brings up Firebase and relays calls to it once it is ready. The dependency check leads to
 * OnDependenciesChecked, which raises the flag that the relays test, registers the defaults and
 * starts the fetch; FetchComplete then activates the values and hands them to RemoteConfigData.
 * Events and properties that come before the flag is up are dropped, not queued.
 */
#include "services/cloud/CloudSdk.h"

#include "engine/core/Log.h"
#include "services/analytics/UserEventSdk.h"
#include "services/cloud/RemoteConfigData.h"

namespace hearthside::CloudSdk {
namespace {

struct Backend : BaseSingleton<Backend> {
    bool firebaseInitialized = false;
};

void FetchComplete(const RemoteConfig::Fetched& fetched) {
    if (!fetched.isCompleted) {
        LogError("Retrieval hasn't finished.");
    } else if (fetched.status != RemoteConfig::Fetched::kSuccess) {
        LogError("{0} was unsuccessful\n{1}: {2}", "FetchComplete", "LastFetchStatus", fetched.status);
    } else {
        // Fetched values can be read only once they are activated, so the copying waits for this
        // callback. The time is captured by value because `fetched` is a reference that may be
        // gone by then.
        Port<RemoteConfig>().Activate([time = fetched.time] {
            Log("Remote data loaded and ready for use. Last fetch time {0}.", time.Text());
            RemoteConfigData::Instance().SyncRemoteConfigData(Port<RemoteConfig>());
        });
    }
}

void OnDependenciesChecked(int status) {
    if (status != CloudBackend::kAvailable) {
        LogError("Could not resolve all Firebase dependencies: {0}", status);
        return;
    }
    // This must precede SetIsNewUser, whose user properties are dropped while the flag is false.
    Backend::Instance().firebaseInitialized = true;
    Log("Firebase 初始化完成！！！");
    Port<RemoteConfig>().SetDefaults(RemoteConfigData::RegisteredDefaults());
    Log("Fetching data...");
    Port<RemoteConfig>().Fetch(FetchComplete);
    UserEventSdk::SetIsNewUser();
}

}  // namespace

void initFirebase() {
    Port<CloudBackend>().CheckDependencies(OnDependenciesChecked);
}

bool IsInitialized() {
    return Backend::Instance().firebaseInitialized;
}

void FirebaseEvent(std::string_view name) {
    if (IsInitialized())
        Port<CloudBackend>().LogEvent(name, {});
}

void FirebaseEvent(std::string_view name, std::string_view paramName, std::string_view paramValue) {
    if (IsInitialized())
        Port<CloudBackend>().LogEvent(name, {{std::string(paramName), std::string(paramValue)}});
}

void SetUserProperty(std::string_view name, std::string_view value) {
    if (IsInitialized())
        Port<CloudBackend>().SetUserProperty(name, value);
}

std::optional<std::string> GetValue(std::string_view name) {
    // No value means that the backend isn't up; a key that neither the server nor the defaults
    // know gives an empty text instead.
    if (!IsInitialized())
        return std::nullopt;
    return Port<RemoteConfig>().GetValue(name);
}

}  // namespace hearthside::CloudSdk

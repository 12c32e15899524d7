#pragma once

#include <map>

#include "engine/core/DateTime.h"
#include "engine/records/Json.h"
#include "services/ports/Analytics.h"

namespace hearthside {

/// The cloud backend itself. Its other two ports may be used once it has reported itself available.
class CloudBackend {
public:
    static constexpr int kAvailable = 0;

    virtual ~CloudBackend() = default;

    virtual void CheckDependencies(std::function<void(int status)> done) = 0;
    virtual void LogEvent(std::string_view name, const EventParameters& parameters) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

class RemoteConfig {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    struct Fetched {
        static constexpr int kSuccess = 0;

        bool isCompleted = true;
        int status = kSuccess;
        DateTime time;
    };

    virtual ~RemoteConfig() = default;

    virtual void SetDefaults(Values defaults) = 0;
    /// Always asks the server, never a cache.
    virtual void Fetch(std::function<void(const Fetched&)> done) = 0;
    virtual void Activate(Callback done) = 0;
    /// The activated value, or else the default, or else an empty text.
    virtual std::string GetValue(std::string_view key) const = 0;
};

/// A tree of JSON values. A path is the names from its root down, joined by "/".
class RealtimeDatabase {
public:
    virtual ~RealtimeDatabase() = default;

    /// The value is null where there is none.
    virtual void GetValue(const std::string& path, std::function<void(const Result<Json>&)> done) = 0;
    virtual void SetRawJson(const std::string& path, const std::string& json) = 0;
};

}  // namespace hearthside

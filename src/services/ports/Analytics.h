#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "services/ports/Port.h"

/// The services that only listen: nothing is awaited from them.
namespace hearthside {

struct EventParameter {
    std::string name;
    std::variant<std::string, int> value;
};
using EventParameters = std::vector<EventParameter>;

/// The application around the game, which forwards the in-house analytics.
class AnalyticsBridge {
public:
    virtual ~AnalyticsBridge() = default;

    virtual void Connect(std::string_view className) = 0;
    /// The bridge's method "EventData".
    virtual void EventData(std::string_view eventName, const std::string& json) = 0;
    /// One of its three methods that take user properties.
    virtual void UserData(std::string_view method, const std::string& json) = 0;
};

class VendorAnalytics {
public:
    enum class LevelStage { Start, Finish, Fail };

    virtual ~VendorAnalytics() = default;

    virtual void Start(const std::string& appKey, std::string_view channel) = 0;
    virtual void LogLevel(LevelStage stage, const std::string& level) = 0;
    virtual void LogEvent(std::string_view name, const EventParameters& parameters) = 0;
};

class Attribution {
public:
    struct Revenue {
        float amount;
        std::string_view currency;
    };

    virtual ~Attribution() = default;

    virtual void Start() = 0;
    virtual void Track(const std::string& token, const std::optional<Revenue>& revenue) = 0;
};

}  // namespace hearthside

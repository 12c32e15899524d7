#include "platform/standins/StandIns.h"

#include "platform/standins/LocalAds.h"
#include "platform/standins/LocalDatabase.h"
#include "platform/standins/LocalRemoteConfig.h"
#include "platform/standins/LocalShare.h"
#include "platform/standins/LocalSocial.h"
#include "platform/standins/LocalStore.h"

namespace hearthside {
namespace {

// The services that only listen need no more than the log of reports.

class LocalBridge : public StandIn, public AnalyticsBridge {
public:
    LocalBridge() : StandIn("analytics") {}

    void Connect(std::string_view className) override { Report("connect", {{"class", className}}); }
    void EventData(std::string_view eventName, const std::string& json) override { Forward(eventName, json); }
    void UserData(std::string_view method, const std::string& json) override { Forward(method, json); }

private:
    // The text is parsed so that the log holds it as nested JSON and not as one quoted string. It
    // has to be valid JSON.
    void Forward(std::string_view name, const std::string& json) const { Report(name, Json::parse(json)); }
};

class LocalVendorAnalytics : public StandIn, public VendorAnalytics {
public:
    LocalVendorAnalytics() : StandIn("vendor") {}

    // The first argument is left out of the report; only the channel reaches the log.
    void Start(const std::string&, std::string_view channel) override {
        Report("start", {{"channel", channel}});
    }

    void LogLevel(LevelStage stage, const std::string& level) override {
        // The names stand in the order of LevelStage's values, which serve as the index: 0 gives
        // "start_level" and 2 gives "fail_level". A new stage needs a name here, since at() throws
        // beyond the last one.
        constexpr std::array kNames{"start_level", "finish_level", "fail_level"};
        Report(kNames.at(static_cast<std::size_t>(stage)), {{"level", level}});
    }

    void LogEvent(std::string_view name, const EventParameters& parameters) override {
        ReportEvent(name, parameters);
    }
};

class LocalAttribution : public StandIn, public Attribution {
public:
    LocalAttribution() : StandIn("attribution") {}

    void Start() override { Report("start"); }

    // The token itself is the report's name. Without revenue the data is an empty object, so a
    // reader of the log can tell that from a revenue of 0.
    void Track(const std::string& token, const std::optional<Revenue>& revenue) override {
        if (revenue)
            Report(token, {{"revenue", Amount(revenue->amount)}, {"currency", revenue->currency}});
        else
            Report(token);
    }
};

/// The step that can fail is "start".
class LocalCloud : public StandIn, public CloudBackend {
public:
    // This name is also the prefix of the settings: "cloud.fail" set to "start" makes the check
    // below report failure, and "cloud.delay" holds its answer back.
    LocalCloud() : StandIn("cloud") {}

    void CheckDependencies(std::function<void(int)> done) override {
        constexpr int kUnavailable = 1;
        // Fails is asked when the answer is due, not when the check begins, so the setting as it
        // is then decides.
        Answer([this, done = std::move(done)] { done(Fails("start") ? kUnavailable : kAvailable); });
    }

    void LogEvent(std::string_view name, const EventParameters& parameters) override {
        ReportEvent(name, parameters);
    }

    void SetUserProperty(std::string_view name, std::string_view value) override {
        Report("user_property", {{"name", name}, {"value", value}});
    }
};

}  // namespace

void InstallStandIns(Registry& registry) {
    // The type in angle brackets is the key, so each has to be the port and not the local class,
    // or a lookup by port would not find it.
    registry.Put<AdsNetwork>(std::make_shared<LocalAds>());
    registry.Put<AnalyticsBridge>(std::make_shared<LocalBridge>());
    registry.Put<Attribution>(std::make_shared<LocalAttribution>());
    registry.Put<CloudBackend>(std::make_shared<LocalCloud>());
    registry.Put<RealtimeDatabase>(std::make_shared<LocalDatabase>());
    registry.Put<RemoteConfig>(std::make_shared<LocalRemoteConfig>());
    registry.Put<ShareTarget>(std::make_shared<LocalShare>());
    registry.Put<SocialNetwork>(std::make_shared<LocalSocial>());
    registry.Put<StoreFront>(std::make_shared<LocalStore>());
    registry.Put<VendorAnalytics>(std::make_shared<LocalVendorAnalytics>());
}

}  // namespace hearthside

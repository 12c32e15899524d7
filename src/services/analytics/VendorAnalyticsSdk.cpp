/*
 * Passes events to the vendor analytics and mirrors them to the cloud analytics. The integer
 * overload of Event turns its value into text and leaves both sends to the text overload, while
 * the one that takes a parameter list reaches the vendor alone. Level reports share ReportLevel,
 * which tells the vendor the stage and the cloud a named event.
 */
#include "services/analytics/VendorAnalyticsSdk.h"

#include "engine/Application.h"
#include "services/cloud/CloudSdk.h"
#include "services/ports/StoreFront.h"

namespace hearthside::VendorAnalyticsSdk {
namespace {

using Stage = VendorAnalytics::LevelStage;

constexpr int kLevelsInBucket = 1000;

void ReportLevel(int level, Stage stage, std::string_view bucketParameter, std::string_view cloudEvent) {
    Port<VendorAnalytics>().LogLevel(stage, std::to_string(level));
    // The bucket event has the stage as its parameter name and the level as its value: winning
    // level 1500 sends level_1001_2000 with success = 1500. It reaches the cloud too, besides the
    // level_win sent below. Level 2500 gets no bucket event.
    if (level < 2 * kLevelsInBucket)
        Event(level < kLevelsInBucket ? "level_1_1000" : "level_1001_2000", bucketParameter, level);
    CloudSdk::FirebaseEvent(cloudEvent, "level", std::to_string(level));
}

}  // namespace

void Init() {
    Log("---------umeng init");
    Port<VendorAnalytics>().Start(App().Config().Setting("vendorAppKey"), "GooglePlay");
}

void StartLevel(int level) {
    ReportLevel(level, Stage::Start, "start", "level_start");
}

void FinishLevel(int level) {
    ReportLevel(level, Stage::Finish, "success", "level_win");
}

void FailLevel(int level) {
    ReportLevel(level, Stage::Fail, "fail", "level_lose");
}

void Event(std::string_view eventName) {
    // The explicit empty list selects the vendor-only overload; without it this method would call
    // itself.
    Event(eventName, EventParameters{});
    CloudSdk::FirebaseEvent(eventName);
}

void Event(std::string_view eventName, std::string_view paramName, int paramValue) {
    Event(eventName, paramName, std::to_string(paramValue));
}

void Event(std::string_view eventName, std::string_view paramName, std::string_view paramValue) {
    Event(eventName, EventParameters{{std::string(paramName), std::string(paramValue)}});
    CloudSdk::FirebaseEvent(eventName, paramName, paramValue);
}

void Event(std::string_view eventName, const EventParameters& parameters) {
    Port<VendorAnalytics>().LogEvent(eventName, parameters);
}

void openAPPinMarket() {
    Port<StoreFront>().OpenPage("market://details?id=" + App().Config().Setting("storePackageId"));
}

}  // namespace hearthside::VendorAnalyticsSdk

#pragma once

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/records/Json.h"
#include "services/ports/Analytics.h"

namespace hearthside {

/// The base of what takes the place of an outside service on a desktop. It works offline and sends nothing
/// off the machine. Two settings make it misbehave: "SERVICE.fail" lists the steps that fail, or is "all",
/// and "SERVICE.delay" is the seconds that each answer takes.
class StandIn : public Object {
protected:
    explicit StandIn(std::string service);

    bool Fails(std::string_view step) const;
    /// Never inside the call that asks.
    void Answer(Callback answer);
    void Report(std::string_view name, const Json& data = Json::object()) const;
    void ReportEvent(std::string_view name, const EventParameters& parameters) const;

    /// Of a price, in whole cents: a float's own digits would show as 1.99000001.
    static double Amount(float price) { return std::round(price * 100.0) / 100; }
    /// The path in that setting, or `fallback` when it is empty.
    static std::filesystem::path PathSetting(std::string_view key, const std::filesystem::path& fallback);

private:
    std::string m_service;
};

}  // namespace hearthside

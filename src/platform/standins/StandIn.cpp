#include "platform/standins/StandIn.h"

#include "engine/Application.h"
#include "engine/core/Strings.h"
#include "platform/standins/ReportLog.h"

namespace hearthside {

StandIn::StandIn(std::string service) : m_service(std::move(service)) {
    UseRealTime();
}

bool StandIn::Fails(std::string_view step) const {
    const std::string steps = App().Config().Setting(m_service + ".fail");
    // Whole steps are compared, so "start" in the list does not fail a step called "restart".
    return steps == "all" || std::ranges::count(Split(steps, ", "), step) > 0;
}

void StandIn::Answer(Callback answer) {
    constexpr double kLongestDelay = DateTime::kSecondsPerDay;
    const double delay = ParseNumber<double>(App().Config().Setting(m_service + ".delay")).value_or(0);
    // A missing or unreadable delay counts as 0, -5 becomes 0, and anything above a day becomes a
    // day.
    After(std::clamp(delay, 0.0, kLongestDelay), std::move(answer));
}

void StandIn::Report(std::string_view name, const Json& data) const {
    ReportLog::Instance().Add(m_service, name, data);
}

void StandIn::ReportEvent(std::string_view name, const EventParameters& parameters) const {
    Json data = Json::object();
    // Each value keeps its own JSON type, and of two parameters with one name the later wins.
    for (const EventParameter& parameter : parameters)
        std::visit([&](const auto& value) { data[parameter.name] = value; }, parameter.value);
    Report(name, data);
}

std::filesystem::path StandIn::PathSetting(std::string_view key, const std::filesystem::path& fallback) {
    const std::filesystem::path path = App().Config().Setting(key);
    return path.empty() ? fallback : path;
}

}  // namespace hearthside

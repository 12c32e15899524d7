/*
 * Finds out the country of the player's address over HTTP and combines it with the device's region
 * into a verdict kept in the preferences. `GetWANIpStr` sends the question, and its handler leads
 * a usable answer to `StoreVerdict`. The two queries read only the preferences, so they need no
 * network.
 */
#include "services/analytics/IPUtils.h"

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/core/Strings.h"
#include "engine/records/Json.h"

namespace hearthside {
namespace {

constexpr std::string_view kVerdictKey = "exclude_country";
// These numbers are stored on devices, so changing them would change what earlier verdicts mean.
constexpr int kNotListed = 1;
constexpr int kListed = 2;
constexpr double kDefaultTimeout = 10;
/// A start-up question that is still unanswered after this has no answer worth waiting for.
constexpr double kLongestTimeout = 60;

constexpr std::array<std::string_view, 21> kCountries{"US", "CH", "AU", "KR", "CA", "DK", "GB",
                                                      "NZ", "JP", "HK", "AT", "SE", "DE", "NL",
                                                      "BE", "TW", "FR", "ES", "IT", "CZ", "CS"};

bool IsListed(std::string_view code) {
    return std::ranges::find(kCountries, code) != kCountries.end();
}

// The type is checked before `get`, which would throw on a value that is not a string.
std::optional<std::string> CountryCodeIn(std::string_view body) {
    const Result<Json> json = ParseJson(body);
    if (!json || !json->contains("countryCode") || !json->at("countryCode").is_string())
        return std::nullopt;
    return json->at("countryCode").get<std::string>();
}

// Both codes must match an entry exactly, in upper case: region "US" with country "BR" stores
// `kNotListed`.
void StoreVerdict(const std::string& country) {
    const std::string region = App().GetHost().device.Region();
    Log("phone code {}", region);
    Log("contry code {}", country);
    const bool isListed = IsListed(region) && IsListed(country);
    Prefs().Set(kVerdictKey, isListed ? kListed : kNotListed);
    Log("{}", isListed ? "属于白名单国家！" : "屏蔽国家！");
}

}  // namespace

bool IPUtils::HasVerdict() {
    return Prefs().Has(kVerdictKey);
}

bool IPUtils::IsInListedCountry() {
    return Prefs().GetInt(kVerdictKey) == kListed;
}

void IPUtils::GetWANIpStr(const Ref<Object>& owner, Callback action) {
    const auto onAnswer = [action = std::move(action)](const HttpResponse& response) {
        if (!response.error.empty()) {
            Log("{}", response.error);
            Log("网络错误！");
            action();
        } else if (const auto country = CountryCodeIn(response.body)) {
            StoreVerdict(*country);
            action();
        } else {
            LogError("The country lookup's answer names no country");
        }
    };
    const std::string host = App().Config().Setting("ipLookupHost");
    // Text that is no number gives 10 seconds; "90" is cut to 60 and "-5" is raised to 0.
    const double timeout =
        std::clamp(ParseNumber<double>(App().Config().Setting("ipLookupTimeout")).value_or(kDefaultTimeout),
                   0.0, kLongestTimeout);
    // A missing host takes the path of a network failure, so `action` runs before this method
    // returns.
    if (host.empty())
        onAnswer({.error = "No host is set for the country lookup"});
    else
        App().HttpGet(owner, fmt::format("http://{}/json/", host), timeout, onAnswer);
}

}  // namespace hearthside

/*
 * Turns a player's milestones into events, and uses stored preferences to tell a first time from a
 * repeat. UserFirstDay3Start and SetIsNewUser both count days from first_login_day; whichever runs
 * first writes it, and nothing here overwrites it. Attribution events pass through Track, which
 * drops them while hasInitAdjust is false.
 */
#include "services/analytics/UserEventSdk.h"

#include "engine/Application.h"
#include "services/analytics/IPUtils.h"
#include "services/analytics/SocialEvents.h"
#include "services/analytics/VendorAnalyticsSdk.h"
#include "services/cloud/CloudSdk.h"

namespace hearthside::UserEventSdk {
namespace {

constexpr int kLastLevelOfNewUser = 10;
constexpr int kThirdDay = -2;

void Track(std::string_view tokenSetting, const std::optional<Attribution::Revenue>& revenue = {}) {
    if (IPUtils::Instance().hasInitAdjust)
        Port<Attribution>().Track(App().Config().Setting(tokenSetting), revenue);
}

/// Returns whether this is the first start.
bool NoteFirstStart() {
    if (Prefs().Has("first_login_day"))
        return false;
    Prefs().Set("first_login_day", Now().Text());
    return true;
}

/// 0 for 24 hours from the first start, then -1, -2 and so on.
int DayNumber() {
    // The first start is asked for its days since now, so the count runs downwards: 50 hours after
    // the first start it is -2. A date that can't be parsed gives 0.
    return DateTime::Parse(Prefs().GetString("first_login_day")).value_or(Now()).DaysSince(Now());
}

}  // namespace

void Event(std::string_view eventName) {
    CloudSdk::FirebaseEvent(eventName);
    SocialEvents::LogEvent(eventName);
}

void UserFirstVideo() {
    if (!Prefs().Has("first_ad_video")) {
        Prefs().Set("first_ad_video", 1);
        Track("firstVideoToken");
    }
    Track("videoToken");
}

void UserFirstInters() {
    Track("interstitialToken");
}

void UserPurchase(float purchaseAmount) {
    Track("purchaseToken", Attribution::Revenue{purchaseAmount, "USD"});
}

void UserFirstDay3Start(int level) {
    if (Prefs().Has("old_user"))
        return;
    // NoteFirstStart has to stand first in the condition, because it stores the date that
    // DayNumber reads below. A first start at level 11 marks an old user, one at level 10 doesn't.
    if (NoteFirstStart() && level > kLastLevelOfNewUser) {
        Prefs().Set("old_user", 1);
        return;
    }
    const int day = DayNumber();
    Log("login day {}", day);
    if (day == Prefs().GetInt("user_login_day"))
        return;
    Prefs().Set("user_login_day", day);
    VendorAnalyticsSdk::Event("leave_user_start", fmt::format("day{}", day), level);
    // Only an exact match counts: a player who returns on day -1 and next on day -3 sends neither
    // event.
    if (day == kThirdDay) {
        Event("first_day3_start");
        Track("thirdDayToken");
    }
}

void SetIsNewUser() {
    NoteFirstStart();
    const int day = DayNumber();
    CloudSdk::SetUserProperty("isNew", day == 0 ? "true" : "false");
    CloudSdk::SetUserProperty("days", std::to_string(day));
}

}  // namespace hearthside::UserEventSdk

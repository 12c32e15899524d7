/*
 * Ties the user properties of the in-house analytics to the keys under which they are written as
 * JSON. `TalloSdk` uses the one type for properties set once, for the regular update and for
 * additions to totals, and fills in different members for each. Its `Send` leaves out members
 * still at their defaults, which keeps one kind of report from carrying the properties of another.
 */
#include "services/analytics/TalloUserData.h"

namespace hearthside {

// A key is the property's name as it is sent, so a change to its spelling, even a small one, would
// report a different property. A member without an entry here is never sent, however `TalloSdk`
// fills it in.
Record TalloUserData::Describe() {
    // Each entry pairs a key with a pointer to a member, so members of different types, such as
    // texts, counts and the purchase amount, can stand in one list.
    return {"TalloUserData",
            {
                {"user_id", &TalloUserData::user_id},
                {"device_id", &TalloUserData::device_id},
                {"channel", &TalloUserData::channel},
                {"current_version", &TalloUserData::current_version},
                {"area", &TalloUserData::area},
                {"first_login_time", &TalloUserData::first_login_time},
                {"last_login_time", &TalloUserData::last_login_time},
                {"open_times", &TalloUserData::open_times},
                {"active_days", &TalloUserData::active_days},
                {"game_time", &TalloUserData::game_time},
                {"is_iap_player", &TalloUserData::is_iap_player},
                {"is_buy_noads", &TalloUserData::is_buy_noads},
                {"first_iap_time", &TalloUserData::first_iap_time},
                {"last_iap_time", &TalloUserData::last_iap_time},
                {"first_iap_lev", &TalloUserData::first_iap_lev},
                {"first_iap_enrty", &TalloUserData::first_iap_enrty},
                {"click_iap_times", &TalloUserData::click_iap_times},
                {"total_iap_amount", &TalloUserData::total_iap_amount},
                {"total_iap_times", &TalloUserData::total_iap_times},
                {"is_goldpass_player", &TalloUserData::is_goldpass_player},
                {"life", &TalloUserData::life},
                {"coins", &TalloUserData::coins},
                {"money", &TalloUserData::money},
                {"strongbox_money", &TalloUserData::strongbox_money},
                {"db_bombs", &TalloUserData::db_bombs},
                {"db_elimination", &TalloUserData::db_elimination},
                {"color_balls", &TalloUserData::color_balls},
                {"hammer", &TalloUserData::hammer},
                {"crossdrill", &TalloUserData::crossdrill},
                {"bombs", &TalloUserData::bombs},
                {"pinwheel", &TalloUserData::pinwheel},
                {"unlimited_life", &TalloUserData::unlimited_life},
                {"decorate_progress", &TalloUserData::decorate_progress},
                {"maxlevel", &TalloUserData::maxlevel},
                {"play_times", &TalloUserData::play_times},
                {"get_specfurniture_times", &TalloUserData::get_specfurniture_times},
                {"reward_ads_click_times", &TalloUserData::reward_ads_click_times},
                {"reward_ads_finish_times", &TalloUserData::reward_ads_finish_times},
                {"insert_ads_show_times", &TalloUserData::insert_ads_show_times},
            }};
}

}  // namespace hearthside

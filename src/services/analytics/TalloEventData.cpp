/*
 * Ties the members of an analytics event to the keys under which they are written as JSON.
 * `TalloSdk` fills in the members that an event needs, and its `Send` turns the record into text
 * without those still at their defaults. That is how one flat type can serve events with quite
 * different contents.
 */
#include "services/analytics/TalloEventData.h"

namespace hearthside {

// A new member needs an entry here as well as in the struct, at the same place in the order, or it
// will not be sent. An event in which only `game_time` is set, to 75, becomes {"game_time":75}. A
// real zero would vanish in the same way, so the sender has to replace it where the service should
// see it.
Record TalloEventData::Describe() {
    // The entries point to members and hold no values, so the description belongs to the type and
    // can be made without an event.
    return {"TalloEventData",
            {
                {"is_first_install", &TalloEventData::is_first_install},
                {"network", &TalloEventData::network},
                {"game_time", &TalloEventData::game_time},
                {"is_today_firstlogin", &TalloEventData::is_today_firstlogin},
                {"active_days", &TalloEventData::active_days},
                {"open_times", &TalloEventData::open_times},
                {"login_type", &TalloEventData::login_type},
                {"begingame_interval", &TalloEventData::begingame_interval},
                {"maxlevel", &TalloEventData::maxlevel},
                {"is_first_try", &TalloEventData::is_first_try},
                {"try_times", &TalloEventData::try_times},
                {"is_iap_player", &TalloEventData::is_iap_player},
                {"innertools_type", &TalloEventData::innertools_type},
                {"get_innertools_entry", &TalloEventData::get_innertools_entry},
                {"result", &TalloEventData::result},
                {"coins", &TalloEventData::coins},
                {"strongbox_money", &TalloEventData::strongbox_money},
                {"fail_moves", &TalloEventData::fail_moves},
                {"specfurniture_entry", &TalloEventData::specfurniture_entry},
                {"decorate_progress", &TalloEventData::decorate_progress},
                {"money", &TalloEventData::money},
                {"life", &TalloEventData::life},
                {"unlimitlife", &TalloEventData::unlimitlife},
                {"is_buy_noads", &TalloEventData::is_buy_noads},
                {"iap_entry", &TalloEventData::iap_entry},
                {"get_life", &TalloEventData::get_life},
                {"get_money", &TalloEventData::get_money},
                {"use_money", &TalloEventData::use_money},
                {"outertools_type", &TalloEventData::outertools_type},
                {"get_outertools_entry", &TalloEventData::get_outertools_entry},
                {"is_ads_play", &TalloEventData::is_ads_play},
                {"reward_ads_entry", &TalloEventData::reward_ads_entry},
                {"is_get_reward", &TalloEventData::is_get_reward},
                {"ads_value", &TalloEventData::ads_value},
                {"is_cache_finish", &TalloEventData::is_cache_finish},
                {"cache_run_scene", &TalloEventData::cache_run_scene},
                {"cache_interval", &TalloEventData::cache_interval},
                {"highads_fail", &TalloEventData::highads_fail},
                {"mediumads_fail", &TalloEventData::mediumads_fail},
                {"ads_type", &TalloEventData::ads_type},
            }};
}

}  // namespace hearthside

/*
 * Holds one player's identity, login dates, purchases, ad counts and item stock as plain public
 * fields. Numbers start at zero and texts empty, so a field left unset looks the same as one that
 * is truly zero or empty.
 */
#pragma once

#include "engine/records/Record.h"

namespace hearthside {

/// Properties of the player for the in-house analytics, to be set once, updated or added to. It is sent as
/// `TalloEventData` is.
struct TalloUserData {
    std::string user_id;
    std::string device_id;
    std::string channel;
    std::string current_version;
    std::string area;
    std::string first_login_time;
    std::string last_login_time;
    int open_times = 0;
    int active_days = 0;
    int game_time = 0;
    int is_iap_player = 0;
    int is_buy_noads = 0;
    std::string first_iap_time;
    std::string last_iap_time;
    int first_iap_lev = 0;
    std::string first_iap_enrty;
    int click_iap_times = 0;
    float total_iap_amount = 0;
    int total_iap_times = 0;
    int is_goldpass_player = 0;
    int life = 0;
    // These three are texts, while the item counts below are numbers. Format a number before
    // storing it here: assigning an int to a std::string compiles, but stores a single character.
    std::string coins;
    std::string money;
    std::string strongbox_money;
    int db_bombs = 0;
    int db_elimination = 0;
    int color_balls = 0;
    int hammer = 0;
    int crossdrill = 0;
    int bombs = 0;
    int pinwheel = 0;
    int unlimited_life = 0;
    std::string decorate_progress;
    int maxlevel = 0;
    int play_times = 0;
    int get_specfurniture_times = 0;
    int reward_ads_click_times = 0;
    int reward_ads_finish_times = 0;
    int insert_ads_show_times = 0;

    static Record Describe();
};

}  // namespace hearthside

#pragma once

#include "engine/records/Record.h"

namespace hearthside {

/// One event of the in-house analytics. The members' names and order are those that are sent, and a member
/// that is 0 or empty is left out.
struct TalloEventData {
    int is_first_install = 0;
    std::string network;
    int game_time = 0;
    int is_today_firstlogin = 0;
    int active_days = 0;
    int open_times = 0;
    std::string login_type;
    int begingame_interval = 0;
    int maxlevel = 0;
    int is_first_try = 0;
    int try_times = 0;
    int is_iap_player = 0;
    std::string innertools_type;
    std::string get_innertools_entry;
    std::string result;
    std::string coins;
    std::string strongbox_money;
    std::string fail_moves;
    std::string specfurniture_entry;
    std::string decorate_progress;
    std::string money;
    int life = 0;
    int unlimitlife = 0;
    int is_buy_noads = 0;
    std::string iap_entry;
    std::string get_life;
    std::string get_money;
    std::string use_money;
    std::string outertools_type;
    std::string get_outertools_entry;
    int is_ads_play = 0;
    std::string reward_ads_entry;
    int is_get_reward = 0;
    std::string ads_value;
    int is_cache_finish = 0;
    std::string cache_run_scene;
    std::string cache_interval;
    int highads_fail = 0;
    int mediumads_fail = 0;
    std::string ads_type;

    static Record Describe();
};

}  // namespace hearthside

/*
 * Gives the player's single values their starting times and their table of stored names.
 * `StartingAt` supplies the records of a first run, which also fill in whatever a loaded file
 * lacks. `Describe` pairs each name with a member and marks four of the times as left out of JSON,
 * the form used by the cloud copy. Limits on the values are not set here; `Repair` applies them
 * after a load.
 */
#include "framework/save/SingleData.h"

namespace hearthside {

// Members not listed keep their own defaults. Designated initialisers have to follow the order in
// which the members are declared, so moving one of these in the struct means moving it here too.
SingleData SingleData::StartingAt(DateTime now) {
    // Held in whole seconds, unlike the `DateTime` members after it. Starting at now means that
    // `Lives` counts no waiting time yet; a much older time would be credited as lives that came
    // due.
    return {.lastTime = now.Seconds(),
            .life_login_time = now,
            .cache_interval_reward = now,
            .cache_interval_inter = now,
            .last_iap_time = now};
}

Record SingleData::Describe() {
    // For times that stay with this device: records rebuilt from a cloud copy do not get them from
    // its JSON.
    constexpr Storage kLocalOnly{.inJson = false};
    // A new member has to be given a row here to become part of the record. Name and member are
    // paired by hand, and the compiler does not notice a name set beside another member of the
    // same type.
    return {"SingleData",
            {
                {"storySection", &SingleData::storySection},
                {"m3gGuide", &SingleData::m3gGuide},
                {"lastTime", &SingleData::lastTime},
                {"unlimitOpen", &SingleData::unlimitOpen},
                {"unlimitTime", &SingleData::unlimitTime},
                {"unlimitNum", &SingleData::unlimitNum},
                {"videoNum", &SingleData::videoNum},
                {"videoDay", &SingleData::videoDay},
                {"packId", &SingleData::packId},
                {"packCountTime", &SingleData::packCountTime},
                {"packTime", &SingleData::packTime},
                {"winCount", &SingleData::winCount},
                {"winStreakOpen", &SingleData::winStreakOpen},
                {"dailyDay", &SingleData::dailyDay},
                {"dailyNum", &SingleData::dailyNum},
                {"dailyTotal", &SingleData::dailyTotal},
                {"passLv", &SingleData::passLv},
                {"passExp", &SingleData::passExp},
                {"passPlayCount", &SingleData::passPlayCount},
                {"passStartDay", &SingleData::passStartDay},
                {"buyGoldPass", &SingleData::buyGoldPass},
                {"passFreeClaimList", &SingleData::passFreeClaimList},
                {"passGoldClaimList", &SingleData::passGoldClaimList},
                {"languageId", &SingleData::languageId},
                {"warnParkBuyCount", &SingleData::warnParkBuyCount},
                {"luckyParkBuyCount", &SingleData::luckyParkBuyCount},
                {"openSummerTime", &SingleData::openSummerTime},
                {"openMiniGardenTime", &SingleData::openMiniGardenTime},
                {"gruide_tool_12", &SingleData::gruide_tool_12},
                {"gruide_tool_24", &SingleData::gruide_tool_24},
                {"gruide_tool_27", &SingleData::gruide_tool_27},
                {"gruide_tool_32", &SingleData::gruide_tool_32},
                {"gruide_start_14", &SingleData::gruide_start_14},
                {"gruide_start_18", &SingleData::gruide_start_18},
                {"gruide_start_22", &SingleData::gruide_start_22},
                {"videoPumpkinNum", &SingleData::videoPumpkinNum},
                {"videoPumpkinDay", &SingleData::videoPumpkinDay},
                {"life_login_time", &SingleData::life_login_time, kLocalOnly},
                {"total_login_time", &SingleData::total_login_time},
                {"is_open_app_day", &SingleData::is_open_app_day},
                {"total_login_day", &SingleData::total_login_day},
                {"total_login_num", &SingleData::total_login_num},
                {"today_first_open", &SingleData::today_first_open},
                {"cache_interval_reward", &SingleData::cache_interval_reward, kLocalOnly},
                {"cache_interval_inter", &SingleData::cache_interval_inter, kLocalOnly},
                {"last_iap_time", &SingleData::last_iap_time, kLocalOnly},
                {"is_IAP_player", &SingleData::is_IAP_player},
                {"is_buy_noads", &SingleData::is_buy_noads},
                {"reward_highads_fail", &SingleData::reward_highads_fail},
                {"reward_mediumads_fail", &SingleData::reward_mediumads_fail},
                {"intert_highads_fail", &SingleData::intert_highads_fail},
            }};
}

}  // namespace hearthside

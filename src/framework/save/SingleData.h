#pragma once

#include "engine/records/Record.h"

namespace hearthside {

/// All of the player's state that is neither wealth nor decoration. The members' names and order are the
/// stored ones, so those that nothing reads stay too. 64-bit times are `DateTime::Seconds` of the device's
/// clock.
struct SingleData {
    int storySection = 0;
    int m3gGuide = 0;

    /// When the period began that ends with the next life.
    std::int64_t lastTime = 0;
    /// Unlimited lives: whether they run, since when, and for how many seconds.
    bool unlimitOpen = false;
    std::int64_t unlimitTime = 0;
    int unlimitNum = 0;

    /// Videos watched for diamonds, and the device's day of year on which they were.
    int videoNum = 0;
    int videoDay = 0;

    /// The timed offer on show, its length in seconds and its start (0 or -1 when none runs).
    int packId = 0;
    int packCountTime = 0;
    std::int64_t packTime = 0;

    /// The win streak; -1 while it is off.
    int winCount = -1;
    bool winStreakOpen = false;

    /// The last daily claim: its trusted day of year, its day in the cycle of 8, and its step on the bar
    /// of 30.
    int dailyDay = -1;
    int dailyNum = 0;
    int dailyTotal = 0;

    int passLv = 0;
    int passExp = 0;
    /// Losses and quits since the last win.
    int passPlayCount = 0;
    /// The day of year on which the season ends, whatever the name says.
    int passStartDay = 0;
    bool buyGoldPass = false;
    std::vector<int> passFreeClaimList;
    std::vector<int> passGoldClaimList;

    int languageId = 0;
    /// Purchases of the warm pack and of the lucky pack.
    int warnParkBuyCount = 0;
    int luckyParkBuyCount = 0;
    int openSummerTime = 0;
    int openMiniGardenTime = 0;

    /// Whether the tutorial of that level's new tool or booster was shown.
    bool gruide_tool_12 = false;
    bool gruide_tool_24 = false;
    bool gruide_tool_27 = false;
    bool gruide_tool_32 = false;
    bool gruide_start_14 = false;
    bool gruide_start_18 = false;
    bool gruide_start_22 = false;

    /// Videos watched for festival coins, and the device's day of year on which they were.
    int videoPumpkinNum = 0;
    int videoPumpkinDay = 0;

    // The rest is the bookkeeping of analytics and ads, whose flags are 1 or -1.
    DateTime life_login_time;
    int total_login_time = 0;
    int is_open_app_day = 0;
    int total_login_day = 0;
    int total_login_num = 0;
    int today_first_open = -1;
    DateTime cache_interval_reward;
    DateTime cache_interval_inter;
    DateTime last_iap_time;
    int is_IAP_player = -1;
    int is_buy_noads = -1;
    int reward_highads_fail = 0;
    int reward_mediumads_fail = 0;
    int intert_highads_fail = 0;

    /// A fresh record whose clocks all start at `now`.
    static SingleData StartingAt(DateTime now);

    static Record Describe();
    bool operator==(const SingleData&) const = default;
};

}  // namespace hearthside

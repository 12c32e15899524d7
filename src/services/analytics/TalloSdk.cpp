/*
 * Reports what the player does, and what the player owns, to the in-house analytics. An event
 * method fills a `TalloEventData` from its arguments, the wallet and the save, and some then send
 * a `TalloUserData` that sets or raises user properties. Both kinds end in a `Send` overload,
 * which does nothing until `InitSDK` has connected the bridge. Several methods also change the
 * save, such as the login counts and the mark of a paying player, so the order of their steps
 * decides what the event says.
 */
#include "services/analytics/TalloSdk.h"

#include "engine/Application.h"
#include "engine/records/Json.h"
#include "framework/core/Global.h"
#include "framework/save/SaveManager.h"
#include "services/analytics/Buckets.h"
#include "services/analytics/TalloEventData.h"
#include "services/analytics/TalloUserData.h"
#include "services/ports/Analytics.h"

namespace hearthside {
namespace {

// The method's name tells the bridge how to treat the properties, so one record type serves all
// three.
constexpr std::string_view kSetOnce = "TalloUserSetOnce";
constexpr std::string_view kUpdate = "TalloUserUpdate";
constexpr std::string_view kAdd = "TalloUserAdd";

// A record leaves out what is 0 or empty, so these stand for "no" and "nothing".
constexpr int kYes = 1;
constexpr int kNo = -1;
constexpr std::string_view kNothing = "null";

int Flag(bool isSo) {
    return isSo ? kYes : kNo;
}

// Three lives give 3, but none gives -1, since a plain 0 would be left out of the record.
int CountOrNo(int count) {
    return count > 0 ? count : kNo;
}

std::string Coins() {
    return Buckets::GetStringCoinData(Wallet().gold);
}

std::string Money() {
    return Buckets::GetMoney(Wallet().diamond);
}

std::string StrongBoxMoney() {
    return Buckets::GetStrongBoxMoney(Prefs().GetInt("Reserve_total"));
}

// Counts from `life_login_time`, which must therefore be set before an event that uses this.
int SecondsSinceLogin() {
    return static_cast<int>(Now().SecondsSince(Single().life_login_time));
}

// The index must be 0, 1 or 2; `at` throws on anything else.
std::string_view AdsValue() {
    constexpr std::array<std::string_view, 3> kLabels{"high", "middle", "low"};
    return kLabels.at(Globals().adIndexofReward);
}

// Whatever is neither offline nor on a carrier counts as WiFi.
std::string_view NetworkName(Reachability network) {
    if (network == Reachability::None)
        return "No NetWork";
    return network == Reachability::Carrier ? "2G/3G/4G/5G" : "WiFi";
}

void FillLives(TalloEventData& event) {
    event.life = CountOrNo(Wallet().energy);
    event.unlimitlife = Flag(Single().unlimitOpen);
}

/// The start of most events: whether the player has ever paid.
TalloEventData PlayerEvent() {
    // Copied without `Flag`, so the save itself must hold 1 or -1; a 0 would drop the member from
    // the event.
    return {.is_iap_player = Single().is_IAP_player};
}

/// All that may explain why somebody pays, or watches a video.
TalloEventData SpendingEvent() {
    TalloEventData event = PlayerEvent();
    event.is_buy_noads = Single().is_buy_noads;
    event.maxlevel = Wallet().gameLevel;
    event.money = Money();
    FillLives(event);
    return event;
}

/// Counts today among the days of play, unless that is done.
void CountLoginDay() {
    // `exchange` stores today and returns the day stored before, so a second call on the same day
    // adds nothing. With 41 stored and 4 days counted, day 42 makes it 5 and sets
    // `today_first_open` to 1; the next call that day keeps 5 but turns the flag to -1. Read the
    // flag before anything calls this again.
    SingleData& single = Single();
    const int today = Now().DayOfYear();
    const bool isNewDay = std::exchange(single.is_open_app_day, today) != today;
    single.total_login_day += isNewDay ? 1 : 0;
    single.today_first_open = Flag(isNewDay);
    RequestSave();
}

void SetPurchase() {
    if (Single().is_IAP_player == kYes)
        return;
    Single().last_iap_time = Now();
    Single().is_IAP_player = kYes;
    RequestSave();
}

}  // namespace

// A slot outside the array throws. If `kToolSlots` grows, add a name here too, or the new slot
// gets an empty one.
std::string_view TalloSdk::ToolName(int slot) {
    constexpr std::array<std::string_view, WalletData::kToolSlots> kNames{
        "db_elimination", "db_bombs", "color_balls", "hammer", "crossdrill", "bomb", "pinwheel"};
    return kNames.at(slot);
}

std::string TalloSdk::DecorateProgress() {
    return fmt::format("{}-{}", Progress().selectLevel, Progress().selectRoom);
}

void TalloSdk::InitSDK() {
    // The bridge is connected before the flag is raised, because `Send` takes the flag as leave to
    // use it.
    Port<AnalyticsBridge>().Connect("com.marlin.player.SDKTool");
    m_isConnected = true;
    SaveManager::Instance().writeScheduled.Connect(this, [this] { UserDataUpdate(); });
}

void TalloSdk::SetFirstLoginGameEvent() {
    TalloEventData event;
    // Has to be read before the next line stores 1, or no start would ever count as the first.
    event.is_first_install = Flag(Prefs().GetInt("is_first_install") == 0);
    Prefs().Set("is_first_install", 1);
    event.network = NetworkName(App().GetHost().device.Network());
    // Must come before the next two lines, which report the day count and the flag that it
    // updates.
    CountLoginDay();
    event.active_days = Single().total_login_day;
    event.is_today_firstlogin = Single().today_first_open;
    event.open_times = ++Single().total_login_num;
    Send("open_app", event);
    UserDataSetOnce();
}

void TalloSdk::SetEndGameEvent() {
    Send("close_app", TalloEventData{.game_time = SecondsSinceLogin()});
}

// A Facebook login sends the identity again, so `UserId` must already be stored if the event is to
// be followed by the new id.
void TalloSdk::SetUserLoginEvent(std::string_view login_type) {
    Send("user_login", TalloEventData{.login_type = std::string(login_type)});
    if (login_type == "Facebook")
        UserDataSetOnce();
}

void TalloSdk::SetLevelStartEvent() {
    TalloEventData event = PlayerEvent();
    event.begingame_interval = SecondsSinceLogin();
    event.maxlevel = Wallet().gameLevel;
    // A counter of 1 is taken as the first try; a counter of 3 sends `try_times` 3 and
    // `is_first_try` -1.
    event.is_first_try = Flag(Wallet().this_level_lose_num == 1);
    event.try_times = Wallet().this_level_lose_num;
    Send("level_begin", event);
    UserDataAdd(&TalloUserData::play_times);
}

void TalloSdk::SetReviveEvent(std::string_view fail_moves) {
    TalloEventData event = PlayerEvent();
    event.fail_moves = fail_moves;
    Send("revive", event);
}

void TalloSdk::SetLevelEndEvent(std::string_view result) {
    // Starts from an empty record, so this event says nothing about whether the player has paid.
    TalloEventData event;
    event.result = result;
    event.coins = Coins();
    event.strongbox_money = StrongBoxMoney();
    event.maxlevel = Wallet().gameLevel;
    FillLives(event);
    Send("level_end", event);
}

void TalloSdk::UseInnerToolsEvent(std::string_view use_intertools, std::string_view innertools_type) {
    TalloEventData event;
    event.innertools_type = innertools_type;
    event.maxlevel = Wallet().gameLevel;
    Send(use_intertools, event);
}

void TalloSdk::GetInnerToolsEvent(std::string_view innertools_type, std::string_view get_innertools_entry) {
    TalloEventData event = PlayerEvent();
    event.innertools_type = innertools_type;
    event.get_innertools_entry = get_innertools_entry;
    event.maxlevel = Wallet().gameLevel;
    Send("get_innertools", event);
}

void TalloSdk::GetOuterToolsEvent(std::string_view outertools_type, std::string_view get_outertools_entry) {
    TalloEventData event = PlayerEvent();
    event.outertools_type = outertools_type;
    event.get_outertools_entry = get_outertools_entry;
    Send("get_outertools", event);
}

void TalloSdk::GetSpecFurnitureEvent(std::string_view specfurniture_entry,
                                     std::string_view decorate_progress) {
    TalloEventData event = PlayerEvent();
    event.specfurniture_entry = specfurniture_entry;
    event.decorate_progress = decorate_progress;
    event.money = Money();
    Send("get_specfurniture", event);
    UserDataAdd(&TalloUserData::get_specfurniture_times);
}

void TalloSdk::SetFinishDecorationEvent(std::string_view decorate_progress) {
    TalloEventData event;
    event.decorate_progress = decorate_progress;
    event.coins = Coins();
    Send("finish_decoration", event);
}

void TalloSdk::GetLifeEvent(std::string_view get_life) {
    TalloEventData event = PlayerEvent();
    event.get_life = get_life;
    FillLives(event);
    Send("life_event", event);
}

void TalloSdk::SetMoneyEvent(std::string_view money_event, bool is_use) {
    TalloEventData event = PlayerEvent();
    event.money = Money();
    // The side that does not apply gets the text "null", since an empty string would be left out.
    // Spending for "x" sends `use_money` "x" and `get_money` "null".
    event.get_money = is_use ? kNothing : money_event;
    event.use_money = is_use ? money_event : kNothing;
    Send("money_event", event);
}

void TalloSdk::SetPurchasingEvent(std::string_view IAP_entry, float price) {
    // Marks the player first, so that the event built below, even for a first purchase, already
    // comes from a paying player.
    SetPurchase();
    // The session may have run past midnight since the app was opened, so the day is counted
    // before `active_days` is read.
    CountLoginDay();
    TalloEventData event = SpendingEvent();
    event.iap_entry = IAP_entry;
    event.active_days = Single().total_login_day;
    event.game_time = SecondsSinceLogin();
    Send("finish_IAP", event);

    Send(kSetOnce, TalloUserData{.first_iap_time = Now().Text(),
                                 .first_iap_lev = Wallet().gameLevel,
                                 .first_iap_enrty = std::string(IAP_entry)});
    // `kAdd` takes increments, not new totals: a price of 2.5 sends 2.5 here and then 1 for the
    // number of purchases.
    Send(kAdd, TalloUserData{.total_iap_amount = price});
    UserDataAdd(&TalloUserData::total_iap_times);
}

void TalloSdk::SetRemoveAds() {
    // The wallet and the save each hold a flag. The early return needs both, so if just one is
    // set, the call brings them into line.
    if (Wallet().removeAds && Single().is_buy_noads == kYes)
        return;
    Wallet().removeAds = true;
    Single().is_buy_noads = kYes;
    RequestSave();
}

void TalloSdk::SetClickRewardADSEvent(bool is_ads_play, std::string_view reward_ads_entry) {
    TalloEventData event = SpendingEvent();
    event.is_ads_play = Flag(is_ads_play);
    event.reward_ads_entry = reward_ads_entry;
    event.ads_value = AdsValue();
    Send("click_reward_ads", event);
    // Counts the click whether or not a video could be played.
    UserDataAdd(&TalloUserData::reward_ads_click_times);
}

void TalloSdk::SetCloseRewardADS(bool is_get_reward) {
    Send("reward_ads_close", TalloEventData{.is_get_reward = Flag(is_get_reward)});
    // A video closed early still sends the event, but does not add to the finished ones.
    if (is_get_reward)
        UserDataAdd(&TalloUserData::reward_ads_finish_times);
}

void TalloSdk::SetInterstitialEvent(bool is_ads_play) {
    Send("insert_ads", TalloEventData{.is_ads_play = Flag(is_ads_play)});
    UserDataAdd(&TalloUserData::insert_ads_show_times);
}

void TalloSdk::ADSCacheEvent(bool is_cache_finish, CacheRun cache_run_scene, int highads_fail,
                             int mediumads_fail, AdFormat ads_type) {
    const bool isFirstLoad = cache_run_scene == CacheRun::Initialization;
    const bool isRewarded = ads_type == AdFormat::Rewarded;
    // Each format keeps its own time of the last load, and the interval below is measured from it.
    const DateTime lastLoad = isRewarded ? Single().cache_interval_reward : Single().cache_interval_inter;

    TalloEventData event;
    event.ads_value = AdsValue();
    event.is_cache_finish = Flag(is_cache_finish);
    event.cache_run_scene = isFirstLoad ? "initialization" : "another";
    // A first load has no earlier one to measure from, so it says "null". Later, a gap of 95
    // seconds gives "90~180s".
    event.cache_interval =
        isFirstLoad ? std::string(kNothing) : Buckets::GetTimeIntervalOfString(Now().SecondsSince(lastLoad));
    event.highads_fail = CountOrNo(highads_fail);
    // The argument counts for rewarded videos only; other formats send -1 whatever was passed.
    event.mediumads_fail = isRewarded ? CountOrNo(mediumads_fail) : kNo;
    event.ads_type = isRewarded ? "reward" : "insert";
    Send("ads_cache", event);
}

void TalloSdk::UserDataSetOnce() {
    Device& device = App().GetHost().device;
    Send(kSetOnce, TalloUserData{.user_id = Prefs().GetString("UserId"),
                                 .device_id = device.UniqueId(),
                                 .channel = "google play",
                                 .area = device.Region(),
                                 .first_login_time = Now().Text()});
}

// Runs on each scheduled write of the save, so asking for a save in here could set off another
// write.
void TalloSdk::UserDataUpdate() {
    using User = TalloUserData;
    constexpr std::array kToolFlags{&User::db_bombs, &User::db_elimination, &User::color_balls,
                                    &User::hammer,   &User::crossdrill,     &User::bombs,
                                    &User::pinwheel};
    const SingleData& single = Single();

    // Members not assigned below stay at their defaults and are left out, so this update does not
    // touch the running totals.
    User user;
    user.last_login_time = single.life_login_time.Text();
    user.is_iap_player = single.is_IAP_player;
    user.is_buy_noads = single.is_buy_noads;
    user.last_iap_time = single.last_iap_time.Text();
    user.is_goldpass_player = Flag(single.buyGoldPass);
    user.life = CountOrNo(Wallet().energy);
    user.unlimited_life = Flag(single.unlimitOpen);
    user.money = Money();
    user.coins = Coins();
    user.strongbox_money = StrongBoxMoney();
    for (std::size_t slot = 0; slot < kToolFlags.size(); ++slot)
        user.*kToolFlags[slot] = Flag(Wallet().toolNums[slot] != 0);
    user.maxlevel = Wallet().gameLevel;
    user.decorate_progress = DecorateProgress();
    Send(kUpdate, user);
}

void TalloSdk::UserDataAdd(int TalloUserData::*total) {
    // The one member that is set names the total: `play_times` sends {"play_times":1}.
    TalloUserData user;
    user.*total = 1;
    Send(kAdd, user);
}

void TalloSdk::Send(std::string_view eventName, const TalloEventData& event) {
    // Only the report is dropped here; changes that the caller made to the save, such as a counted
    // login, stand.
    if (!m_isConnected)
        return;
    const std::string json = ToJsonText(event, JsonForm::WithoutDefaults);
    if (Globals().isDebug)
        Log("TalloEvent:{}--->>>{}", eventName, json);
    Port<AnalyticsBridge>().EventData(eventName, json);
}

// The record's type picks the overload, and with it the bridge's call: `UserData` here,
// `EventData` above.
void TalloSdk::Send(std::string_view method, const TalloUserData& user) {
    if (!m_isConnected)
        return;
    const std::string json = ToJsonText(user, JsonForm::WithoutDefaults);
    if (Globals().isDebug)
        Log("{}:--->>>{}", method, json);
    Port<AnalyticsBridge>().UserData(method, json);
}

}  // namespace hearthside

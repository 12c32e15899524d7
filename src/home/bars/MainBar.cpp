/*
 * Keeps the wallet's counters on the top bar current and opens the popups behind its buttons. The
 * change events carry no amounts: each handler reads the wallet again, so whoever raises one must
 * update the wallet first. On creation the bar also obtains the day of the year from a server's
 * reply, on which the season pass and the daily calendar depend, and compares the running version
 * with the one in the cloud settings.
 */
#include "home/bars/MainBar.h"

#include <sstream>

#include "engine/Application.h"
#include "engine/core/Strings.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Schema.h"
#include "framework/core/EventMgr.h"
#include "framework/core/Global.h"
#include "framework/save/SaveManager.h"
#include "framework/sound/AudioManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/Utils.h"
#include "home/MainPanel.h"
#include "home/bars/LeftBar.h"
#include "popups/notices/UpdateGame.h"
#include "popups/season/SeasonPass.h"
#include "services/analytics/TalloSdk.h"
#include "services/cloud/CloudSdk.h"

namespace hearthside {
namespace {

const Registration<MainBar> kRegistration("MainBar");

/// Whoever has not answered by then is taken to be unreachable.
constexpr double kServerTimeTimeout = 2;
/// The trusted day is asked for above this level, and the version compared above the next.
constexpr int kServerTimeLevel = 8;
constexpr int kVersionCheckLevel = 9;
/// The daily calendar opens above this level.
constexpr int kDailyLevel = 10;
constexpr double kVersionCheckDelay = 0.5;
/// What the diamond and gold buttons also give while debugging.
constexpr int kDebugDiamonds = 1000;
constexpr int kDebugGold = 100000;

// A missing or unreadable setting yields 0, which `OnUpdateGame` takes as no newer version.
int RemoteVersion() {
    const std::string text = CloudSdk::GetValue("version_num").value_or("");
    Log("version_num {}", text);
    return ParseNumber<int>(text).value_or(0);
}

}  // namespace

void MainBar::Describe(Schema& schema) {
    schema.Field("text_Energy", &MainBar::text_Energy);
    schema.Field("text_Diamond", &MainBar::text_Diamond);
    schema.Field("text_Gold", &MainBar::text_Gold);
    schema.Field("text_Pass", &MainBar::text_Pass);
    schema.Field("text_GiftBar", &MainBar::text_GiftBar);
    schema.Field("btn_Energy", &MainBar::btn_Energy);
    schema.Field("btn_Diamond", &MainBar::btn_Diamond);
    schema.Field("btn_Gold", &MainBar::btn_Gold);
    schema.Field("btn_GiftBar", &MainBar::btn_GiftBar);
    DescribeFestival(schema);
    schema.Field("btn_Pass", &MainBar::btn_Pass);
    schema.Field("btn_Setting", &MainBar::btn_Setting);
    schema.Field("text_milknum", &MainBar::text_milknum);
    schema.Field("btn_MiniBar", &MainBar::btn_MiniBar);
    schema.Field("btn_MiniAct", &MainBar::btn_MiniAct);
}

void MainBar::OnCreate() {
    text_Diamond->SetNumber(Wallet().diamond);
    text_Gold->SetNumber(Wallet().gold);
    text_milknum->SetNumber(Wallet().minigardenMilk);

    btn_Energy->clicked.Connect(this, [this] { OnEnergyClick(); });
    btn_Diamond->clicked.Connect(this, [this] { OnDiamondClick(); });
    btn_Gold->clicked.Connect(this, [this] { OnGoldClick(); });
    btn_Pass->clicked.Connect(this, [this] { OnPassClick(); });
    btn_Setting->clicked.Connect(this, [this] { OnSettingClick(); });
    btn_MiniAct->clicked.Connect(this, [this] { OnMiniClick(); });
    btn_MiniBar->clicked.Connect(this, [this] { OnMiniBarClick(); });

    Utils::FitWide({GetNode()});

    Listen(EventType::ON_GOLD_CHANGED, this, &MainBar::OnGoldChanged);
    Listen(EventType::ON_DIAMOND_CHANGED, this, &MainBar::OnDiamondChanged);
    Listen(EventType::ON_UPDATE_GAME, this, &MainBar::OnUpdateGame);
    Listen(EventType::REWARD_MINIGARDEN, this, &MainBar::OnMilkChanged);
    Listen(EventType::ON_FESTIVAL_CHANGED, this, &MainBar::OnFestivalChanged);

    // A day that is already known is used without another request. At level 8 or below none is
    // made, and the day stays 0.
    if (Globals().netDayOfYear != 0)
        InitPass();
    else if (Globals().curLevel > kServerTimeLevel)
        IServerTime(App().Config().Setting("trustedDateUrl"));

    if (Globals().curLevel > kVersionCheckLevel)
        After(kVersionCheckDelay, [this] { OnUpdateGame(); });
}

// Needs the day of the year, so it runs from `OnCreate` when that is known and otherwise from
// `OnServerTime`. The pass button is hidden at low levels and while no season is open.
void MainBar::InitPass() {
    if (Globals().curLevel <= Global::OpenPassLv) {
        SetActive(btn_Pass, false);
        return;
    }
    // The window is brought up to date before the text with the days left is asked for.
    const bool isOpen = SeasonPass::UpdateWindow();
    SetActive(btn_Pass, isOpen);
    if (!isOpen)
        return;
    text_Pass->SetText(SeasonPass::DaysLeftText());
    SeasonPass::CelebrateWin(*this, btn_Pass->GetNode());
}

void MainBar::OnGoldChanged() {
    text_Gold->SetNumber(Wallet().gold);
}

void MainBar::OnMilkChanged() {
    text_milknum->SetNumber(Wallet().minigardenMilk);
}

void MainBar::OnDiamondChanged() {
    text_Diamond->SetNumber(Wallet().diamond);
}

// Turns the date of an HTTP header into the day of the year at the given offset from UTC, or
// nothing if the text is malformed. The offset can change the day and even the year: 31 December
// 23:30 GMT with 3600 seconds becomes 1 January 00:30, and the result is the new year's first day.
std::optional<int> MainBar::DayOfYearOf(std::string_view httpDate, int utcOffsetSeconds) {
    std::tm parts{};
    std::istringstream stream{std::string(httpDate)};
    // Header dates use English day and month names, which the classic locale reads whatever locale
    // the program runs in.
    stream.imbue(std::locale::classic());
    stream >> std::get_time(&parts, "%a, %d %b %Y %H:%M:%S");
    std::string zone;
    stream >> zone;
    // A text that ends before the zone sets the fail bit. The zone must be GMT and the last thing
    // in the text, so even a trailing space is refused.
    if (stream.fail() || zone != "GMT" || !stream.eof())
        return std::nullopt;
    // `std::tm` counts years from 1900 and months from 0, hence the two additions.
    const std::chrono::year_month_day date{std::chrono::year(parts.tm_year + 1900),
                                           std::chrono::month(parts.tm_mon + 1),
                                           std::chrono::day(parts.tm_mday)};
    // `std::get_time` checks each field only by itself, so a date such as 30 February is caught
    // here. A second of 60, a leap second, is allowed and cut to 59 below.
    if (!date.ok() || parts.tm_hour > 23 || parts.tm_min > 59 || parts.tm_sec > 60)
        return std::nullopt;
    const DateTime utc = DateTime::Of(static_cast<int>(date.year()), parts.tm_mon + 1, parts.tm_mday,
                                      parts.tm_hour, parts.tm_min, std::min(parts.tm_sec, 59));
    const DateTime local = utc.Plus(utcOffsetSeconds);
    Log(" DATE : {}", local.Text());
    return local.DayOfYear();
}

void MainBar::IServerTime(const std::string& url) {
    App().HttpGet(this, url, kServerTimeTimeout,
                  [this](const HttpResponse& response) { OnServerTime(response); });
}

// Only the date header is used; the body is not read. Every early return leaves the day unknown,
// so the pass is not set up and the daily button is not switched on.
void MainBar::OnServerTime(const HttpResponse& response) {
    if (!response.error.empty()) {
        Log("{}", response.error);
        return;
    }
    const auto date = response.headers.find("date");
    if (date == response.headers.end()) {
        Log("DATE is null");
        return;
    }
    Device& device = App().GetHost().device;
    // The device supplies only its distance from UTC, such as 7200 for a zone two hours ahead. The
    // date itself comes from the server.
    const auto offset = static_cast<int>(device.Now().SecondsSince(device.UtcNow()));
    const std::optional<int> day = DayOfYearOf(date->second, offset);
    if (!day) {
        Log("DATE is not a date: {}", date->second);
        return;
    }
    // The day is stored before `InitPass` runs and before the daily button appears, since both
    // rely on it.
    Globals().netDayOfYear = *day;
    if (Globals().curLevel > kDailyLevel) {
        // The left bar may have started before the answer came and left its button as it was, so
        // the button is switched on from here.
        if (const Ref<MainPanel> home = MainPanel::Live(); home && home->leftBar) {
            if (const Ref<Node> daily = home->leftBar->GetNode().FindBelow("dailyBtn"))
                daily->SetActive(true);
        }
    }
    InitPass();
}

// Both the timer in `OnCreate` and the update event lead here. The flag lets only the first call
// through, and it is set even if that call finds nothing to show.
void MainBar::OnUpdateGame() {
    Log("OnUpdateGame {}", Globals().ShowVersion ? "True" : "False");
    if (std::exchange(Globals().ShowVersion, true))
        return;
    if (RemoteVersion() > Global::Version) {
        // Notes which version saw the notice. If version 12 shows it for 13, it stores 12; version
        // 13 then finds 12 below its own number, stores 13 and queues the reward popup once.
        Prefs().Set("Version", Global::Version);
        const std::string content = CloudSdk::GetValue("update_content").value_or("");
        Log("version_num {}", content);
        const Ref<Node> notice = Instantiate("Prefabs/UpdateGame", GetNode().Parent());
        if (const Ref<UpdateGame> update = notice ? notice->Get<UpdateGame>() : nullptr)
            update->SetUpdateContent(content);
        UIManager::Instance().AddUIList(notice);
        return;
    }
    // A record of 0 means that no notice was ever shown here, and then an update brings no reward
    // popup.
    const int recorded = Prefs().GetInt("Version");
    if (recorded > 0 && recorded < Global::Version) {
        Prefs().Set("Version", Global::Version);
        UIManager::Instance().AddUIList(Instantiate("Prefabs/UpdateReward", GetNode().Parent()));
    }
}

// Full lives lead to a different popup from the one shown while some are missing.
void MainBar::OnEnergyClick() {
    OpenPopup(SaveManager::Instance().IsFullLife() ? "Prefabs/LifeFull" : "Prefabs/LifeLayer");
}

void MainBar::OnDiamondClick() {
    // In debug mode the counter is refreshed by a direct call, without raising the event for other
    // listeners.
    if (Globals().isDebug) {
        Wallet().diamond += kDebugDiamonds;
        TalloSdk::Instance().SetMoneyEvent("isDebug", false);
        OnDiamondChanged();
    }
    OpenPopup("Prefabs/ShopLayer");
}

void MainBar::OnGoldClick() {
    if (Globals().isDebug) {
        Wallet().gold += kDebugGold;
        OnGoldChanged();
    }
    OpenPopup("Prefabs/MoreGold");
}

void MainBar::OnPassClick() {
    OpenPopup("Season/Season");
}

void MainBar::OnSettingClick() {
    OpenPopup("Prefabs/SettingLayer");
}

void MainBar::OnMiniClick() {
    OpenPopup("MiniGarden/MiniGarden");
}

void MainBar::OnMiniBarClick() {
    OpenPopup("MiniGarden/GardenerGuide");
}

// Popups opened by a click appear at once beside the bar and do not join the `UIManager` list.
void MainBar::OpenPopup(std::string_view path) {
    PlaySound("button");
    Instantiate(path, GetNode().Parent());
}

}  // namespace hearthside

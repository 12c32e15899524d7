/*
 * Compares the reports to each analytics service with exact names, data and order, and checks
 * which of them are held back. Starting the services and moving the clock stand for further runs
 * and later days. Reading the reports takes them, so a test empties the list first when it wants
 * only what the next call sends.
 */
#include "ServicesTest.h"
#include "services/analytics/Buckets.h"
#include "services/analytics/SocialEvents.h"
#include "services/analytics/TalloSdk.h"
#include "services/analytics/UserEventSdk.h"
#include "services/analytics/VendorAnalyticsSdk.h"
#include "support/LoopbackServer.h"

namespace hearthside {
namespace {

// In seconds, the unit that MoveClock takes.
constexpr double kHour = 60 * 60;

class AnalyticsTest : public ServicesTest {
protected:
    /// Takes the reports, each as one line.
    std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        for (const auto& [service, name, data] : Reports())
            lines.push_back(fmt::format("{} {} {}", service, name, data));
        return lines;
    }
};

// The labels don't give the true bounds: 3000 coins already fall under "3001~6000", while 30
// seconds still fall under "0~30s".
TEST(Buckets, KeepTheirOddBoundsAndLabels) {
    EXPECT_EQ(Buckets::GetStringCoinData(2999), "0~3000");
    EXPECT_EQ(Buckets::GetStringCoinData(3000), "3001~6000");
    EXPECT_EQ(Buckets::GetMoney(1000), "3001~5000");
    EXPECT_EQ(Buckets::GetMoney(10000), ">10001");
    EXPECT_EQ(Buckets::GetTimeIntervalOfString(30), "0~30s");
    EXPECT_EQ(Buckets::GetTimeIntervalOfString(31), "30~90s");
}

TEST_F(AnalyticsTest, OpensAndDaysAreCountedAcrossRuns) {
    // Each call is one more run with the same save data.
    const auto open = [this] {
        StartWith();
        return JsonText(Sent("open_app").at(0));
    };
    EXPECT_EQ(
        open(),
        R"({"is_first_install":1,"network":"WiFi","is_today_firstlogin":1,"active_days":1,"open_times":1})");
    EXPECT_EQ(
        open(),
        R"({"is_first_install":-1,"network":"WiFi","is_today_firstlogin":-1,"active_days":1,"open_times":2})");
    // A day later active_days goes up by one, while open_times has counted every run.
    MoveClock(24 * kHour);
    EXPECT_EQ(
        open(),
        R"({"is_first_install":-1,"network":"WiFi","is_today_firstlogin":1,"active_days":2,"open_times":3})");
}

TEST_F(AnalyticsTest, APurchaseSendsItsRecordsInOrderWithoutDefaults) {
    TalloSdk::Instance().SetLevelStartEvent();
    EXPECT_THAT(Reports(), IsEmpty()) << "before the bridge exists";

    StartWith();
    // These twelve seconds appear below as game_time and as the gap between 09:05:01 and 09:05:13.
    Wait(12);
    Reports();
    // An empty stock is reported as -1, not as 0. This and the next line put that into the
    // expected records as "life" and "bombs".
    Wallet().energy = 0;
    Wallet().toolNums[5] = 0;
    TalloSdk::Instance().SetPurchasingEvent("second1", 1.99F);
    // Neighbouring string pieces join into one line, so these are five records, and their order
    // counts.
    EXPECT_THAT(
        Lines(),
        ElementsAre(
            R"(analytics TalloUserUpdate {"last_login_time":"2024-03-07 09:05:01","is_iap_player":1,)"
            R"("is_buy_noads":-1,"last_iap_time":"2024-03-07 09:05:13","is_goldpass_player":-1,"life":-1,)"
            R"("coins":"0~3000","money":"201~500","strongbox_money":"0~100","db_bombs":1,"db_elimination":1,)"
            R"("color_balls":1,"hammer":1,"crossdrill":1,"bombs":-1,"pinwheel":1,"unlimited_life":-1,)"
            R"("decorate_progress":"0-0","maxlevel":1})",
            R"(analytics finish_IAP {"game_time":12,"active_days":1,"maxlevel":1,"is_iap_player":1,)"
            R"("money":"201~500","life":-1,"unlimitlife":-1,"is_buy_noads":-1,"iap_entry":"second1"})",
            R"(analytics TalloUserSetOnce {"first_iap_time":"2024-03-07 09:05:13","first_iap_lev":1,)"
            R"("first_iap_enrty":"second1"})",
            R"(analytics TalloUserAdd {"total_iap_amount":1.99})",
            R"(analytics TalloUserAdd {"total_iap_times":1})"));
}

TEST_F(AnalyticsTest, LevelsAreReportedInBucketsAndMirroredWhileTheCloudIsUp) {
    StartWith();
    Reports();
    VendorAnalyticsSdk::FinishLevel(999);
    EXPECT_THAT(
        Lines(),
        ElementsAre(R"(vendor finish_level {"level":"999"})", R"(vendor level_1_1000 {"success":"999"})",
                    R"(cloud level_1_1000 {"success":"999"})", R"(cloud level_win {"level":"999"})"));

    // The cloud now fails to start, so its copies must be missing while the vendor's still go out.
    StartWith({{"cloud.fail", "start"}});
    Reports();
    // Level 1000 already counts in the range 1001 to 2000, and level 2000 gets no record for a
    // range.
    VendorAnalyticsSdk::StartLevel(1000);
    VendorAnalyticsSdk::FailLevel(2000);
    EXPECT_THAT(Lines(), ElementsAre(R"(vendor start_level {"level":"1000"})",
                                     R"(vendor level_1001_2000 {"start":"1000"})",
                                     R"(vendor fail_level {"level":"2000"})"));
}

TEST_F(AnalyticsTest, EachReturnDayIsReportedOnceAndNeverForAnOldUser) {
    // The hours add up from call to call. Earlier reports are dropped before the call, so only its
    // own lines come back.
    const auto returnAfter = [this](double hours, int level) {
        MoveClock(hours * kHour);
        Reports();
        UserEventSdk::UserFirstDay3Start(level);
        return Lines();
    };
    EXPECT_THAT(returnAfter(0, 10), IsEmpty());
    StartWith();
    // 47 hours after the start the first return day is reported, half an hour later nothing is
    // repeated, and at 48.5 hours the event for day three comes.
    EXPECT_THAT(returnAfter(47, 12), Contains(R"(vendor leave_user_start {"day-1":"12"})"));
    EXPECT_THAT(returnAfter(0.5, 12), IsEmpty());
    EXPECT_THAT(returnAfter(1, 13), Contains("social first_day3_start {}"));

    // A new data folder makes a separate install, whose first call comes at level 11. Neither that
    // call nor one 48 hours later may report.
    Restart({.dataFolder = DataFolder() / "other"});
    EXPECT_THAT(returnAfter(0, 11), IsEmpty());
    EXPECT_THAT(returnAfter(48, 11), IsEmpty());
}

TEST_F(AnalyticsTest, AttributionRunsOnlyWhenTheLookupAndTheDeviceAreInListedCountries) {
    struct Case {
        LoopbackServer::Reply reply;
        std::string region;
        // 2 when both countries are listed, 1 when the lookup answered but one of them isn't, and
        // 0 when it gave no usable answer.
        int verdict;
    };
    const auto country = [](std::string_view code) {
        // The code goes in as raw JSON, so a caller adds the quotes itself and can also pass a
        // number, as the row with 7 does.
        return LoopbackServer::Answer(200, fmt::format(R"({{"countryCode":{}}})", code));
    };
    int install = 0;
    for (const auto& [reply, region, verdict] : {
             Case{country(R"("US")"), "DE", 2},
             Case{country(R"("US")"), "BR", 1},
             Case{country(R"("BR")"), "US", 1},
             Case{country("7"), "US", 0},
             Case{LoopbackServer::Answer(500, R"({"countryCode":"US"})"), "US", 0},
             Case{LoopbackServer::Answer(200, R"(["countryCode"])"), "US", 0},
             Case{LoopbackServer::Answer(200, "<html>\xff"), "US", 0},
             Case{"not HTTP", "US", 0},
             Case{LoopbackServer::kSilence, "US", 0},
         }) {
        SCOPED_TRACE(reply.value_or("silence") + " in " + region);
        const LoopbackServer server(reply);
        const Settings settings{{"ipLookupHost", server.Address()},
                                {"ipLookupTimeout", reply ? "10" : "0.3"}};
        Machine().device.region = region;
        // Each row gets its own folder, or the verdict saved by the row before would be used.
        Restart({.dataFolder = DataFolder() / std::to_string(++install)});

        StartWith(settings);
        EXPECT_EQ(Prefs().GetInt("exclude_country"), verdict);
        UserEventSdk::UserFirstVideo();
        UserEventSdk::UserFirstVideo();
        using Names = std::vector<std::string>;
        // The whole list is compared, so a name sent too often fails as well as a missing one.
        EXPECT_EQ(ReportNames("attribution"),
                  (verdict == 2 ? Names{"start", "q7tzwa", "x2ngok", "x2ngok"} : Names{}));

        // A second run with the same data: verdicts 1 and 2 are remembered and cause no new
        // request, while 0 asks again, which makes two.
        StartWith(settings);
        EXPECT_EQ(server.Requests(), Names(verdict == 0 ? 2 : 1, "/json/"));
        // The purchase is passed on to attribution only with verdict 2.
        SocialEvents::LogPurchase(4.99F);
        EXPECT_EQ(Sent("h4pqes").size(), verdict == 2 ? 1U : 0U);
    }
}

TEST_F(AnalyticsTest, TheFileOfReportsStopsGrowing) {
    // 200 events of this size make at least 2 MB. With each file under 600 kB, the older reports
    // must have been dropped.
    const std::string padding(10'000, 'x');
    for (int i = 0; i < 200; ++i)
        VendorAnalyticsSdk::Event(padding);
    for (const char* file : {"reports.jsonl", "reports.jsonl.old"})
        EXPECT_LT(std::filesystem::file_size(DataFolder() / file), 600'000U);
}

}  // namespace
}  // namespace hearthside

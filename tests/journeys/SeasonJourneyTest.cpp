// A whole season of the season pass, day by day on a moved clock: each day the game starts again, learns the
// day from the trusted date, and the player wins levels, opens the track from the home screen's pass button,
// and claims each level's rewards as it is reached. Once with and once without the gold pass; the day after
// the season, the pass starts again from nothing and the wallet keeps what was claimed.

#include <chrono>

#include "engine/Application.h"
#include "framework/core/Global.h"
#include "framework/save/SaveManager.h"
#include "popups/season/SeasonPass.h"
#include "popups/season/SeasonTable.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

namespace hearthside {
namespace {

using testing::IsEmpty;

/// Day 100 of the year, so that the season lies inside it.
const DateTime kFirstDay = DateTime::Of(2024, 4, 9, 9, 0, 0);
constexpr int kLevel = 40;
constexpr int kPastTheStory = 99;
constexpr int kWinsADay = 5;
constexpr int kSeasonDays = 31;

/// The Date header of a web reply at that time, which the device's zone, UTC, leaves as it is.
std::string DateHeader(DateTime when) {
    static constexpr std::array<std::string_view, 7> kDays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr std::array<std::string_view, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::chrono::year_month_day date = when.Date();
    const std::chrono::weekday weekday{std::chrono::sys_days(date)};
    return fmt::format("Date: {}, {:02} {} {} 09:00:00 GMT", kDays.at(weekday.c_encoding()),
                       static_cast<unsigned>(date.day()), kMonths.at(static_cast<unsigned>(date.month()) - 1),
                       static_cast<int>(date.year()));
}

/// What every reward of the track adds up to, by code, with or without the paid ones.
std::map<RewardCode, float> TrackTotal(bool withGold) {
    std::map<RewardCode, float> total{{RewardCode::UnlimitedLives, 0.2F}};
    for (const PassLevel& level : LoadSeasonTable()) {
        for (const PassReward* reward : {&level.free, &level.gold}) {
            if (reward == &level.gold && !withGold)
                continue;
            for (const auto& [code, amount] : reward->contents)
                total[code] += amount;
        }
    }
    return total;
}

class SeasonJourney : public GameTest, public testing::WithParamInterface<bool> {
protected:
    SeasonJourney() : GameTest(OnTheFirstDay()) {
        Wallet().gameLevel = kLevel;
        Single().storySection = kPastTheStory;
        RequestSave();
        Wait(0.5);
    }

    static Options OnTheFirstDay() {
        Options options;
        options.now = kFirstDay;
        return options;
    }

    /// A new start of the game on the device's day, up to the home screen with the day known.
    void StartTheDay() {
        m_server.SetReply(LoopbackServer::Answer(200, "", DateHeader(Now())));
        Options options;
        options.settings["trustedDateUrl"] = m_server.Url("/now");
        Restart(options);
        LoadScene("Main");
        WaitUntil([] { return Globals().netDayOfYear != 0; });
        Wait(1);
        EXPECT_EQ(Globals().netDayOfYear, Now().DayOfYear());
    }

    void NextDay() { MoveClock(DateTime::kSecondsPerDay); }

    /// Wins as the result screen counts them, after an attempt lost now and then.
    void WinLevels(int wins) {
        for (int i = 0; i < wins; ++i) {
            Single().passPlayCount = i % 3 == 2 ? 1 : 0;
            Single().passExp += SeasonPass::ExperienceForWin();
            Single().passPlayCount = 0;
        }
        RequestSave();
    }

    /// Opens the track from the pass button, lets it raise a level, claims what is claimable and closes it.
    void VisitTheTrack() {
        Tap("mainBar/btn_Pass");
        WaitFor("Season(Clone)/bg/close");
        while (CanTap("btnClaim")) {
            Tap("btnClaim");
            WaitFor("RewardLayer(Clone)");
            while (IsOpen("Prefabs/RewardLayer")) {
                Tap("RewardLayer(Clone)");
                Wait(0.5);
            }
        }
        Tap("Season(Clone)/bg/close");
        Wait(0.5);
    }

    void BuyTheGoldPass() {
        Tap("mainBar/btn_Pass");
        WaitFor("Season(Clone)/bg/close");
        Tap("btnUpgrade");
        WaitFor("BuyGoldPass(Clone)/bg/play");
        Tap("BuyGoldPass(Clone)/bg/play");
        ConfirmPurchase();
        WaitFor("ActiveGoldPass(Clone)/bg/play");
        Tap("ActiveGoldPass(Clone)/bg/play");
        Wait(2.5);
    }

    LoopbackServer m_server{LoopbackServer::Answer(200, "", DateHeader(kFirstDay))};
};

TEST_P(SeasonJourney, AWholeSeasonIsPlayedAndClaimedAndTheNextStartsFromNothing) {
    const bool withGold = GetParam();
    const WalletData before = Wallet();

    StartTheDay();
    EXPECT_EQ(Single().passStartDay, kFirstDay.DayOfYear() + kSeasonDays - 1);
    EXPECT_EQ(TextOf("mainBar/btn_Pass/Text"), "30day");
    if (withGold)
        BuyTheGoldPass();
    // The starting gift.
    VisitTheTrack();

    for (int day = 1; day < kSeasonDays && Single().passLv < SeasonPass::kLevels; ++day) {
        NextDay();
        StartTheDay();
        ASSERT_TRUE(Globals().OpenPassSwitch) << "day " << day;
        EXPECT_EQ(TextOf("mainBar/btn_Pass/Text"), fmt::format("{}day", kSeasonDays - 1 - day));
        WinLevels(kWinsADay);
        // One level a visit, for as long as the experience pays for one.
        while (SeasonPass::CanLevelUp()) {
            const int reached = Single().passLv;
            VisitTheTrack();
            ASSERT_EQ(Single().passLv, reached + 1);
        }
    }
    ASSERT_EQ(Single().passLv, SeasonPass::kLevels);
    std::vector<int> everyLevel(SeasonPass::kLevels + 1);
    std::iota(everyLevel.begin(), everyLevel.end(), 0);
    EXPECT_EQ(Single().passFreeClaimList, everyLevel);
    EXPECT_EQ(Single().passGoldClaimList.size(), withGold ? SeasonPass::kLevels : 0);
    EXPECT_EQ(Single().buyGoldPass, withGold);

    // What was claimed is in the wallet, and stays there.
    const std::map<RewardCode, float> total = TrackTotal(withGold);
    const auto gained = [&](RewardCode code) {
        const auto found = total.find(code);
        return found == total.end() ? 0 : static_cast<int>(found->second);
    };
    EXPECT_EQ(Wallet().diamond, before.diamond + gained(RewardCode::Diamond));
    EXPECT_EQ(Wallet().gold, before.gold + gained(RewardCode::Gold));
    for (int slot = 0; slot < std::ssize(before.toolNums); ++slot)
        EXPECT_EQ(Wallet().toolNums[slot], before.toolNums[slot] + gained(RewardOfToolSlot(slot))) << slot;
    EXPECT_EQ(Wallet().energy, withGold ? 8 : 5);

    // The day after the season's last, the pass has closed and starts again from nothing.
    const WalletData claimed = Wallet();
    while (Now().DayOfYear() <= kFirstDay.DayOfYear() + kSeasonDays - 1)
        NextDay();
    StartTheDay();
    EXPECT_FALSE(Globals().OpenPassSwitch);
    EXPECT_FALSE(IsShown("mainBar/btn_Pass"));
    EXPECT_EQ(std::tie(Single().passLv, Single().passExp, Single().passStartDay, Single().buyGoldPass),
              std::tuple(0, 0, 0, false));
    EXPECT_THAT(Single().passFreeClaimList, IsEmpty());
    EXPECT_THAT(Single().passGoldClaimList, IsEmpty());
    EXPECT_EQ(std::tie(Wallet().diamond, Wallet().gold, Wallet().toolNums),
              std::tie(claimed.diamond, claimed.gold, claimed.toolNums));

    // The next start of the game opens a new season.
    NextDay();
    StartTheDay();
    EXPECT_TRUE(Globals().OpenPassSwitch);
    EXPECT_EQ(Single().passStartDay, Now().DayOfYear() + kSeasonDays - 1);
}

INSTANTIATE_TEST_SUITE_P(, SeasonJourney, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& param) {
                             return param.param ? "WithTheGoldPass" : "WithoutTheGoldPass";
                         });

}  // namespace
}  // namespace hearthside

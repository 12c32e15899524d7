/*
 * Tests the bar of counters and buttons on the home screen, and the two network checks that run
 * when that screen opens: the day taken from a server's date, and the version taken from the
 * remote configuration. OpenHome loads the screen with a given level, and calling it again in one
 * test stands for coming back within the same run. StartWith restarts the game with other
 * settings, so it has to come before OpenHome. Wallet values are written directly, and the bar
 * learns of them through raised events.
 */
#include "framework/core/EventMgr.h"
#include "framework/core/Global.h"
#include "framework/save/SaveManager.h"
#include "home/bars/MainBar.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

namespace hearthside {
namespace {

class MainBarTest : public GameTest {
protected:
    /// A player past the opening story, on that level.
    void OpenHome(int level = 12) {
        Wallet().gameLevel = level;
        Single().storySection = 5;
        LoadScene("Main");
        Wait(1);
    }

    void StartWith(std::map<std::string, std::string> settings) {
        Restart({.settings = std::move(settings)});
    }

    /// The setting that makes the remote configuration's server hold that text.
    std::pair<std::string, std::string> ServerHolding(std::string_view json) {
        const std::filesystem::path file = DataFolder() / "server.json";
        // EXPECT is used because ASSERT needs a function that returns void.
        EXPECT_TRUE(WriteFileAtomically(file, json));
        return {"remoteConfigFile", file};
    }
};

TEST_F(MainBarTest, CountersShowTheWalletAndFollowItsChanges) {
    OpenHome();
    EXPECT_EQ(TextOf("mainBar/diamond/Text"), "300");
    EXPECT_EQ(TextOf("mainBar/gold/Text"), "500");
    EXPECT_EQ(TextOf("mainBar/energy/lifeTxt"), "5");

    // Writing the field tells nobody; the event is what makes the counter read the wallet again.
    Wallet().gold = 1240;
    Raise(EventType::ON_GOLD_CHANGED);
    Wallet().diamond = 7;
    Raise(EventType::ON_DIAMOND_CHANGED);
    EXPECT_EQ(TextOf("mainBar/gold/Text"), "1240");
    EXPECT_EQ(TextOf("mainBar/diamond/Text"), "7");

    Wallet().minigardenMilk = 9;
    Raise(EventType::REWARD_MINIGARDEN);
    EXPECT_EQ(TextOf("btn_MiniBar/text_milknum"), "9");
}

TEST_F(MainBarTest, EachButtonOpensItsPopup) {
    struct Case {
        std::string button;
        int lives;
        bool isUnlimited;
        std::string popup;
    };
    // The energy button depends on the lives: 5 is full, 3 opens the popup for missing lives, and
    // 3 with unlimited lives counts as full again.
    for (const auto& [button, lives, isUnlimited, popup] : {
             Case{"mainBar/energy", 5, false, "Prefabs/LifeFull"},
             Case{"mainBar/energy", 3, false, "Prefabs/LifeLayer"},
             Case{"mainBar/energy", 3, true, "Prefabs/LifeFull"},
             Case{"mainBar/diamond", 5, false, "Prefabs/ShopLayer"},
             Case{"mainBar/gold", 5, false, "Prefabs/MoreGold"},
             Case{"MainPanel/btn_Setting", 5, false, "Prefabs/SettingLayer"},
             Case{"mainBar/btn_MiniAct", 5, false, "MiniGarden/MiniGarden"},
             Case{"btn_MiniAct/btn_MiniBar", 5, false, "MiniGarden/GardenerGuide"},
         }) {
        SCOPED_TRACE(popup);
        Wallet().energy = lives;
        OpenHome();
        if (isUnlimited)
            SaveManager::Instance().SetUnlimit(600);
        // Drops the sounds made so far, so that the check below hears the tap and not the loading
        // of the screen.
        Sounds();
        Tap(button);
        Wait(0.5);
        EXPECT_TRUE(IsOpen(popup));
        EXPECT_THAT(Sounds(), testing::Contains("button"));
        // The save is shared by the rows, so unlimited lives left on would change what a later row
        // sees.
        Wallet().energy = 5;
        Single().unlimitOpen = false;
    }
}

TEST_F(MainBarTest, WhileDebuggingTheDiamondAndGoldButtonsAlsoGiveCurrency) {
    OpenHome();
    Tap("mainBar/diamond");
    // Without the debug flag the tap leaves the 300 diamonds alone. With it, one tap adds 1000
    // diamonds here and 100000 gold further down.
    EXPECT_EQ(Wallet().diamond, 300);

    Globals().isDebug = true;
    OpenHome();
    Reports();
    Tap("mainBar/diamond");
    Wait(0.5);
    EXPECT_EQ(Wallet().diamond, 1300);
    EXPECT_EQ(TextOf("mainBar/diamond/Text"), "1300");
    EXPECT_TRUE(IsOpen("Prefabs/ShopLayer"));
    EXPECT_THAT(Reports(),
                testing::Contains(testing::Field(&Report::data, testing::HasSubstr(R"("isDebug")"))));

    OpenHome();
    Tap("mainBar/gold");
    Wait(0.5);
    EXPECT_EQ(Wallet().gold, 100500);
    EXPECT_EQ(TextOf("mainBar/gold/Text"), "100500");
    EXPECT_TRUE(IsOpen("Prefabs/MoreGold"));
}

TEST(TrustedDay, IsTheLocalDayOfAnHttpDate) {
    // 7 March 2024 is day 31 + 29 + 7 = 67. An hour east, 23:30 becomes 00:30 on the 8th, day 68.
    // An hour west, 00:30 on 1 January falls back to 31 December 2023, day 365 of a year without a
    // leap day.
    EXPECT_EQ(MainBar::DayOfYearOf("Thu, 07 Mar 2024 09:05:01 GMT", 0), 67);
    EXPECT_EQ(MainBar::DayOfYearOf("Thu, 07 Mar 2024 23:30:00 GMT", 3600), 68);
    EXPECT_EQ(MainBar::DayOfYearOf("Mon, 01 Jan 2024 00:30:00 GMT", -3600), 365);
    // A date is taken whole or not at all: a missing zone, trailing text, a day the month lacks
    // and an hour of 25 each give no value, not a nearby day.
    for (const char* bad : {"", "yesterday", "Thu, 07 Mar 2024 09:05:01", "Thu, 07 Mar 2024 09:05:01 GMT x",
                            "Thu, 31 Feb 2024 09:05:01 GMT", "Thu, 07 Mar 2024 25:05:01 GMT", "1709802301"})
        EXPECT_EQ(MainBar::DayOfYearOf(bad, 0), std::nullopt) << bad;
}

TEST_F(MainBarTest, TheTrustedDayIsFetchedAboveLevelEightUntilAnAnswerCarriesADate) {
    struct Case {
        LoopbackServer::Reply reply;
        int level;
        int day;
        std::size_t requests;
    };
    const std::string date = "Date: Thu, 07 Mar 2024 23:30:00 GMT";
    // `requests` counts both openings of the screen. A good answer is asked for once, a failed one
    // twice, and level 8 sends nothing. A date on a 500 answer does not count, and day 0 means
    // unknown.
    for (const auto& [reply, level, day, requests] : {
             Case{LoopbackServer::Answer(200, "", date), 9, 68, 1},
             Case{LoopbackServer::Answer(200, "", date), 8, 0, 0},
             Case{LoopbackServer::Answer(500, "", date), 9, 0, 2},
             Case{LoopbackServer::Answer(200, ""), 9, 0, 2},
             Case{LoopbackServer::Answer(200, "", "Date: soon"), 9, 0, 2},
             Case{LoopbackServer::kSilence, 9, 0, 2},
         }) {
        SCOPED_TRACE(reply.value_or("silence"));
        // Built anew for each row, so its request count starts at zero, and before the restart,
        // because its address goes into the settings.
        const LoopbackServer server(reply);
        StartWith({{"trustedDateUrl", server.Url("/now")}});
        Machine().device.utcOffsetSeconds = 3600;
        OpenHome(level);
        Wait(3);
        EXPECT_EQ(Globals().netDayOfYear, day);

        // A day that is known holds for the run; one that is not is asked for again.
        OpenHome(level);
        Wait(3);
        EXPECT_EQ(Globals().netDayOfYear, day);
        EXPECT_EQ(server.Requests().size(), requests);
    }
}

TEST_F(MainBarTest, ANewerVersionIsAnnouncedAndAnUpdateRewardedOnceARun) {
    struct Case {
        std::string remote;
        int recorded;
        int stored;
        std::string popup;
    };
    // The rows behave as a game of version 49. A remote 50 is announced, a recorded 48 earns the
    // reward, no record with nothing newer leaves the store at 0, and a version that is text is
    // ignored.
    for (const auto& [remote, recorded, stored, popup] : {
             Case{"50", 0, 49, "Prefabs/UpdateGame"},
             Case{"49", 48, 49, "Prefabs/UpdateReward"},
             Case{"49", 0, 0, ""},
             Case{"\"soon\"", 49, 49, ""},
         }) {
        SCOPED_TRACE(remote);
        // The argument is evaluated first, so the file is in place before the restart. Doubled
        // braces are literal ones in fmt, and "soon" keeps its quotes to stay valid JSON.
        StartWith({ServerHolding(fmt::format(R"({{"version_num": {}}})", remote))});
        if (recorded != 0)
            Prefs().Set("Version", recorded);
        OpenHome();
        EXPECT_EQ(Prefs().GetInt("Version"), stored);
        for (const char* shown : {"Prefabs/UpdateGame", "Prefabs/UpdateReward"})
            EXPECT_EQ(IsOpen(shown), popup == shown) << shown;

        OpenHome();
        EXPECT_FALSE(IsOpen("Prefabs/UpdateGame") || IsOpen("Prefabs/UpdateReward"));
        // The stored version outlives the restart, so it is set back to 0, which the next row
        // takes as no record.
        Prefs().Set("Version", 0);
    }
}

}  // namespace
}  // namespace hearthside

#include "engine/Application.h"
#include "framework/core/Global.h"
#include "framework/language/LanguageMgr.h"
#include "framework/save/SaveManager.h"
#include "home/MainPanel.h"
#include "home/bars/LeftBar.h"
#include "support/GameTest.h"

namespace hearthside {
namespace {

using testing::Contains;
using testing::IsEmpty;

constexpr int kPastTheStory = 99;
const std::vector<std::string> kPacks{"PackSell/EpicPack", "PackSell/LuckyPack", "PackSell/ValuePack",
                                      "PackSell/WarmPack", "PackSell/MerryPack"};

class SideBars : public GameTest {
protected:
    SideBars() {
        // The streak is open and full, so that a win shows no streak popup of its own.
        Single().winStreakOpen = true;
        Single().winCount = 3;
    }

    /// The home screen at `level`, as the win screen leaves it when `isWin`.
    void ComeHome(int level, bool isWin = true) {
        Wallet().gameLevel = level;
        Single().storySection = kPastTheStory;
        Globals().playNext = isWin;
        LoadScene("Main");
        Wait(1);
    }

    std::vector<std::string> OpenPacks() const {
        std::vector<std::string> open;
        for (const std::string& pack : kPacks)
            if (IsOpen(pack))
                open.push_back(pack);
        return open;
    }

    /// Starts the badge on a saved offer of that length whose start lies `ago` seconds back.
    void SaveOffer(PackId pack, int length, std::int64_t ago) {
        Single().packId = static_cast<int>(pack);
        Single().packCountTime = length;
        Single().packTime = Now().Seconds() - ago;
    }

    static PackTimer& Badge() { return *MainPanel::Live()->leftBar->packBtn; }
};

TEST_F(SideBars, AWinOpensTheTimedOfferOfTheNewLevel) {
    struct Case {
        int level;
        int warmBought;
        int luckyBought;
        std::string pack;
        std::string label;
    };
    for (const auto& [level, warm, lucky, pack, label] : {
             Case{10, 0, 0, "PackSell/WarmPack", "15:00"},
             Case{20, 0, 0, "PackSell/MerryPack", "30:00"},
             Case{29, 0, 0, "", ""},
             Case{30, 0, 0, "PackSell/ValuePack", "60:00"},
             Case{31, 0, 0, "", ""},
             Case{38, 0, 0, "PackSell/MerryPack", "60:00"},
             Case{46, 0, 0, "PackSell/EpicPack", "60:00"},
             Case{54, 0, 0, "PackSell/LuckyPack", "60:00"},
             Case{62, 0, 0, "PackSell/WarmPack", "60:00"},
             Case{70, 0, 0, "PackSell/ValuePack", "60:00"},
             // One warm purchase or two lucky ones take the warm pack out of the cycle; both, the lucky too.
             Case{62, 1, 0, "PackSell/ValuePack", "60:00"},
             Case{54, 0, 2, "PackSell/LuckyPack", "60:00"},
             Case{62, 0, 2, "PackSell/ValuePack", "60:00"},
             Case{54, 1, 2, "PackSell/ValuePack", "60:00"},
             Case{100, 0, 0, "PackSell/ValuePack", "60:00"},
             Case{116, 0, 0, "PackSell/WarmPack", "60:00"},
             Case{120, 0, 0, "PackSell/ValuePack", "60:00"},
             Case{120, 1, 0, "PackSell/MerryPack", "60:00"},
         }) {
        SCOPED_TRACE(level);
        Single().warnParkBuyCount = warm;
        Single().luckyParkBuyCount = lucky;
        Single().packTime = 0;
        Sounds();
        ComeHome(level);
        if (pack.empty()) {
            EXPECT_THAT(OpenPacks(), IsEmpty());
            EXPECT_FALSE(IsShown("leftBar/packBtn"));
            EXPECT_EQ(Single().packTime, 0);
            continue;
        }
        EXPECT_THAT(OpenPacks(), testing::ElementsAre(pack));
        EXPECT_THAT(Sounds(), Contains("showpack"));
        EXPECT_EQ(TextOf("packBtn/tag/Text"), label);
        EXPECT_EQ(kPacks.at(Single().packId), pack);
        EXPECT_FALSE(Globals().playNext);
    }
}

TEST_F(SideBars, NoOfferOpensWithoutAWinAndANewOneReplacesTheOneThatRuns) {
    SaveOffer(PackId::Epic, 3600, 600);
    ComeHome(10, false);
    EXPECT_THAT(OpenPacks(), IsEmpty());
    EXPECT_EQ(TextOf("packBtn/tag/Text"), "49:59");

    ComeHome(10);
    EXPECT_THAT(OpenPacks(), testing::ElementsAre("PackSell/WarmPack"));
    EXPECT_EQ(Single().packId, static_cast<int>(PackId::Warm));
    EXPECT_EQ(Single().packCountTime, 900);
    EXPECT_EQ(TextOf("packBtn/tag/Text"), "15:00");
}

TEST_F(SideBars, TheBadgeShowsTheTimeLeftAndEndsWithItOrWithAClockSetBack) {
    struct Case {
        int length;
        std::int64_t ago;
        std::string label;
        Language language = Language::English;
    };
    for (const auto& [length, ago, label, language] : {
             Case{3600, 0, "59:59"},
             Case{7200, 3598, "01h 00m"},
             Case{100000, 9999, "01d 01h"},
             // In the player's own units.
             Case{7200, 3598, "01時間 00分", Language::Japanese},
             Case{100000, 9999, "01\u00a0T. 01\u00a0Std.", Language::German},
             Case{3600, 3700, ""},
             Case{3600, 3600, ""},
             Case{3600, -60, ""},
         }) {
        SCOPED_TRACE(ago);
        LanguageMgr::Instance().LoadLanguage();
        Single().languageId = static_cast<int>(language);
        LanguageMgr::Instance().LoadLanguage();
        SaveOffer(PackId::Value, length, ago);
        ComeHome(50, false);
        Wait(0.1);
        if (label.empty()) {
            EXPECT_FALSE(IsShown("leftBar/packBtn"));
            EXPECT_EQ(Single().packTime, -1);
        } else {
            // The second that the screen took to start has gone too.
            const std::int64_t left = length - ago - 1;
            EXPECT_EQ(Badge().totalTime, left);
            EXPECT_EQ(TextOf("packBtn/tag/Text"), label);
        }
    }
}

TEST_F(SideBars, ATimedOfferRunsOnAcrossARestartUntilItsTimeIsUpOrItsPackIsBought) {
    ComeHome(10);
    ASSERT_TRUE(IsOpen("PackSell/WarmPack"));
    Tap("close");
    Wait(0.5);

    // The game is closed for ten minutes: the offer has five left.
    Restart();
    MoveClock(600);
    ComeHome(10, false);
    EXPECT_THAT(OpenPacks(), IsEmpty());
    const int left = Badge().totalTime;
    EXPECT_LE(left, 300);
    EXPECT_GE(left, 295);

    // Its badge reopens its pack, not queued, and counts down to the end.
    Tap("leftBar/packBtn");
    Wait(0.5);
    EXPECT_TRUE(IsOpen("PackSell/WarmPack"));
    Tap("close");
    Wait(left);
    EXPECT_FALSE(IsShown("leftBar/packBtn"));
    EXPECT_EQ(Single().packTime, -1);
    Restart();
    ComeHome(10, false);
    EXPECT_FALSE(IsShown("leftBar/packBtn"));

    // A clock set back ends it too, and so does buying its pack.
    ComeHome(20);
    ASSERT_TRUE(IsOpen("PackSell/MerryPack"));
    Tap("close");
    Restart();
    MoveClock(-120);
    ComeHome(20, false);
    EXPECT_FALSE(IsShown("leftBar/packBtn"));
    EXPECT_EQ(Single().packTime, -1);

    ComeHome(30);
    ASSERT_TRUE(IsOpen("PackSell/ValuePack"));
    Tap("play");
    ConfirmPurchase();
    Wait(1.5);
    EXPECT_FALSE(IsShown("leftBar/packBtn"));
    Restart();
    ComeHome(30, false);
    EXPECT_FALSE(IsShown("leftBar/packBtn"));
}

TEST_F(SideBars, TheStreakOpensOnceAfterAWinAboveItsLevelAndThenShowsItsTip) {
    Single().winStreakOpen = false;
    Single().winCount = -1;
    Globals().popSaveBoxLayer = true;
    ComeHome(31);
    EXPECT_FALSE(IsOpen("Prefabs/Liansheng"));
    EXPECT_FALSE(IsShown("leftBar/streakBtn"));
    // Without a streak step the gold reserve opens, and its flag is used up.
    EXPECT_TRUE(IsOpen("GoldReserve/ReserveLayer"));
    EXPECT_FALSE(Globals().popSaveBoxLayer);

    Globals().popSaveBoxLayer = true;
    ComeHome(32);
    EXPECT_TRUE(IsOpen("Prefabs/Liansheng"));
    EXPECT_TRUE(Single().winStreakOpen);
    EXPECT_EQ(Single().winCount, 0);
    EXPECT_TRUE(IsShown("leftBar/streakBtn"));
    // The streak's popup took the reserve's place; the flag waits for a later win.
    EXPECT_FALSE(IsOpen("GoldReserve/ReserveLayer"));
    EXPECT_TRUE(Globals().popSaveBoxLayer);
    Tap("close");
    Wait(0.5);

    // A streak under way shows its tip for two seconds; a full one only nudges the Play button's icon.
    Single().winCount = 2;
    ComeHome(33);
    EXPECT_TRUE(IsOpen("Prefabs/LianshengTip"));
    EXPECT_FALSE(IsOpen("Prefabs/Liansheng"));
    Wait(2.5);
    EXPECT_FALSE(IsOpen("Prefabs/LianshengTip"));
    EXPECT_TRUE(Globals().popSaveBoxLayer);

    Single().winCount = 3;
    ComeHome(34);
    EXPECT_FALSE(IsOpen("Prefabs/LianshengTip"));
    EXPECT_TRUE(IsOpen("GoldReserve/ReserveLayer"));

    // The badge and the Play button's icon open the streak's popup.
    for (const std::string_view button : {"leftBar/streakBtn", "btn_Play/wazi"}) {
        ComeHome(34, false);
        Tap(button);
        Wait(0.5);
        EXPECT_TRUE(IsOpen("Prefabs/Liansheng")) << button;
    }

    // Below the streak's levels the badge goes, and the count with it.
    ComeHome(20, false);
    EXPECT_FALSE(IsShown("leftBar/streakBtn"));
    EXPECT_EQ(Single().winCount, -1);
}

TEST_F(SideBars, TheDailyCalendarWaitsForAnyLevelAboveTenWithTheDayKnownAndUnclaimed) {
    struct Case {
        int level;
        int day;
        int claimed;
        bool isOpen;
    };
    for (const auto& [level, day, claimed, isOpen] : {
             Case{11, 100, 99, true},
             Case{10, 100, 99, false},
             Case{11, 0, 99, false},
             Case{11, 100, 100, false},
         }) {
        SCOPED_TRACE(testing::Message() << level << " " << day << " " << claimed);
        Globals().netDayOfYear = day;
        Single().dailyDay = claimed;
        Globals().backToMain = true;
        ComeHome(level, false);
        EXPECT_EQ(IsOpen("Prefabs/DailyLayer"), isOpen);
        EXPECT_FALSE(Globals().backToMain);
        EXPECT_EQ(IsShown("leftBar/dailyBtn"), level > 10 && day != 0);
        // Its red dot says whether today's reward still waits.
        EXPECT_EQ(IsShown("dailyBtn/dot"), isOpen);
    }
    // Its button opens it whenever it shows, and the home screen alone does not.
    Globals().netDayOfYear = 100;
    Single().dailyDay = 100;
    ComeHome(11, false);
    EXPECT_FALSE(IsOpen("Prefabs/DailyLayer"));
    Tap("leftBar/dailyBtn");
    Wait(0.5);
    EXPECT_TRUE(IsOpen("Prefabs/DailyLayer"));

    // Claiming the day takes the dot away.
    Single().dailyDay = 99;
    Globals().backToMain = true;
    ComeHome(11, false);
    ASSERT_TRUE(IsShown("dailyBtn/dot"));
    Tap("DailyLayer(Clone)/bg/play");
    WaitUntil([&] { return IsOpen("Prefabs/RewardLayer"); });
    EXPECT_FALSE(IsShown("dailyBtn/dot"));
}

TEST_F(SideBars, TheRightBarOffersItsVideosAndTheGoldReserveFromTheirLevels) {
    struct Case {
        int level;
        bool hasReserve;
        bool video;
        bool reserve;
    };
    for (const auto& [level, hasReserve, video, reserve] : {
             Case{20, false, true, false},
             Case{4, true, false, false},
             Case{5, true, true, false},
             Case{20, true, true, true},
         }) {
        SCOPED_TRACE(level);
        if (hasReserve)
            Prefs().Set("Reserve_total", 1240);
        ComeHome(level, false);
        EXPECT_EQ(IsShown("rightBar/btn_Video"), video);
        EXPECT_EQ(IsShown("reserve/btn_Reserve"), reserve);
        if (reserve) {
            EXPECT_EQ(TextOf("btn_Reserve/tag/Text"), "1240");
        }
    }
    for (const auto& [button, popup] : {std::pair{"rightBar/btn_Video", "Prefabs/VideoCoin"},
                                        std::pair{"reserve/btn_Reserve", "GoldReserve/ReserveLayer"}}) {
        ComeHome(20, false);
        Sounds();
        Tap(button);
        Wait(0.5);
        EXPECT_TRUE(IsOpen(popup)) << button;
        EXPECT_THAT(Sounds(), Contains("button"));
    }
}

}  // namespace
}  // namespace hearthside

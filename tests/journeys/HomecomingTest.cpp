// Coming home from a won level, by pointer only: the popups that wait for the player join one queue and
// show one at a time, in a fixed order, and each leads on to the next when it is closed.

#include "engine/Application.h"
#include "framework/core/Global.h"
#include "framework/level/LevelFile.h"
#include "framework/save/SaveManager.h"
#include "match3/GameControl.h"
#include "playtest/Bot.h"
#include "support/GameTest.h"

namespace hearthside {
namespace {

constexpr int kPastTheStory = 99;
constexpr int kToday = 100;

class Homecoming : public GameTest {
protected:
    /// The player stands at `level`, an easy one, on the home screen.
    void Reach(int level) {
        MapData map = MapData::Blank(7, 7);
        map.move = 30;
        map.targets = {{Goal::Colour1, 6}};
        map.creators = {{PieceType::Colour1, 1}, {PieceType::Colour2, 1}, {PieceType::Colour3, 1}};
        WriteResource(LevelPath(level) + ".txt", LevelFileText(map));
        Wallet().gameLevel = level;
        Single().storySection = kPastTheStory;
        LoadScene("Main");
        WaitFor("btn_Play");
        Wait(1);
    }

    /// From the Play button to a win, and back to the home screen.
    void WinTheLevel() {
        Tap("btn_Play");
        WaitFor("StartLayer(Clone)/bg/play");
        Tap("StartLayer(Clone)/bg/play");
        WaitUntil([&] { return SceneName() == "game"; });
        WaitUntil([&] { return Bot::AtRest(*GameControl::Live()); });
        ASSERT_EQ(Bot(*this).Play().outcome, "won");
        WaitUntil([&] { return IsOpen("Prefabs/WinLayer"); }, 60);
        Wait(1.2);
        Tap(Vec2{640, 700});
        WaitUntil([&] { return SceneName() == "Main"; }, 10);
    }

    /// Those of `popups` that are on the screen.
    std::vector<std::string> Shown(const std::vector<std::string>& popups) const {
        std::vector<std::string> shown;
        for (const std::string& popup : popups)
            if (IsOpen(popup))
                shown.push_back(popup);
        return shown;
    }
};

TEST_F(Homecoming, TheQueuedPopupsAfterAWinShowOneAtATimeInTheirOrderAndNoneIsLostOrStuck) {
    // The trusted day is known and not yet claimed, the season pass runs, and the streak has not opened.
    Globals().netDayOfYear = kToday;
    Single().dailyDay = kToday - 1;
    Single().passExp = 3;
    Reach(37);
    ASSERT_TRUE(Globals().OpenPassSwitch);
    // The game was updated since the last run, and this is the run's first home screen to say so.
    Prefs().Set("Version", Global::Version - 1);
    Globals().ShowVersion = false;

    WinTheLevel();
    ASSERT_EQ(Wallet().gameLevel, 38);

    const std::vector<std::string> expected{"Prefabs/DailyLayer", "Prefabs/UpdateReward",
                                            "PackSell/MerryPack", "Prefabs/Liansheng", "Season/Season"};
    // All have joined by then; the gold reserve waits while the streak's popup shows.
    Wait(3);
    std::vector<std::string> order;
    for (int i = 0; i < 8 && order.size() < expected.size(); ++i) {
        const std::vector<std::string> shown = Shown(expected);
        ASSERT_EQ(shown.size(), 1U) << testing::PrintToString(sight::OpenTemplates());
        order.push_back(shown.front());
        // The update's gift has only its claim button; the season's track first shows the level raised.
        const std::string button =
            order.back() == "Prefabs/UpdateReward" ? "UpdateReward(Clone)/Button" : "close";
        WaitFor(button, 10);
        Tap(button);
        WaitUntil([&] { return !IsOpen(order.back()); }, 5);
        Wait(0.6);
    }
    EXPECT_EQ(order, expected);
    EXPECT_THAT(Shown(expected), testing::IsEmpty());
    EXPECT_FALSE(IsOpen("GoldReserve/ReserveLayer"));

    // The timed offer's badge runs, and the home screen takes taps again.
    EXPECT_TRUE(CanTap("leftBar/packBtn"));
    EXPECT_TRUE(CanTap("leftBar/streakBtn"));
    Tap("btn_Play");
    WaitFor("StartLayer(Clone)/bg/play");
}

}  // namespace
}  // namespace hearthside

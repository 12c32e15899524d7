#include "engine/Application.h"
#include "framework/core/EventMgr.h"
#include "framework/core/Global.h"
#include "framework/save/SaveManager.h"
#include "home/MainPanel.h"
#include "home/bars/MainBar.h"
#include "home/room/StepMgr.h"
#include "journeys/HomePlayer.h"
#include "playtest/Bot.h"
#include "playtest/Sight.h"

namespace hearthside {
namespace {

constexpr int kHolidayRoom = 2;
constexpr int kHolidayRoomPrice = 5740;

/// A player of level 25 while the holiday event runs, by pointer wherever the screen allows.
class HolidayJourney : public HomePlayer {
protected:
    HolidayJourney() : HomePlayer({.now = DateTime::Of(2023, 12, 1, 10)}) {}

    static int Coins() {
        const RoomData* room = SaveManager::Instance().FindFestivalRoom(kHolidayRoom);
        return room ? room->festivalGold : 0;
    }

    /// Closes what opens by itself on the home screen, until it rests.
    void Settle() override {
        for (int i = 0; i < 200; ++i) {
            Wait(0.5);
            if (IsOpen("Prefabs/Dialog")) {
                if (CanTap("Dialog(Clone)"))
                    Tap("Dialog(Clone)");
            } else if (IsOpen("Prefabs/RewardLayer")) {
                if (CanTap("RewardLayer(Clone)"))
                    Tap("RewardLayer(Clone)");
            } else if (const std::optional<Vec2> close = Find("close"); close && SceneName() == "Main") {
                Tap(*close);
            } else if (AtHome() && !IsOpen("Prefabs/TopBar_Progress") && !IsOpen("Prefabs/GiftReward") &&
                       !MainPanel::Live()->shieldPanel->IsActive()) {
                return;
            }
        }
        FAIL() << "the home screen never came to rest: " << testing::PrintToString(sight::OpenTemplates());
    }

    /// Plays the saved level to a win and comes back home.
    /// Buys one step of the holiday room on its buy button and bubble, in its first style.
    void BuyStep() {
        const int coins = Coins();
        const std::optional<Vec2> button = Find("Btn_OpenBuy(Clone)/btn_OpenBuy", "/sceneGrid/");
        ASSERT_TRUE(button) << "no buy button: " << testing::PrintToString(sight::OpenTemplates());
        Tap(*button);
        WaitFor("BuyPanel(Clone)/btn_Buy");
        Tap("BuyPanel(Clone)/btn_Buy");
        WaitFor("SelectPanel(Clone)/btn_OK");
        EXPECT_LT(Coins(), coins);
        Tap("SelectPanel(Clone)/btn_OK");
        Settle();
    }

    int DearestStep() const {
        int cost = 0;
        for (const Ref<StepObj>& item : Room().currentSteps)
            cost = std::max(cost, item->selfStep->cost);
        return cost;
    }
};

TEST_F(HolidayJourney, TheEventIsPlayedFromItsGuideToAFinishedRoom) {
    Wallet().gameLevel = 25;
    Single().storySection = 5;
    LoadScene("Main");

    // The guide: the event's popup, the hand on the holiday room's button, and the room's own page.
    WaitFor("HolidayRoom(Clone)/bg/play");
    Tap("HolidayRoom(Clone)/bg/play");
    WaitFor("guide(Clone)/babyRoomBtn");
    Tap("guide(Clone)/babyRoomBtn");
    WaitFor("RoomGuide(Clone)/bg/play");
    EXPECT_TRUE(Globals().isFestivalRoom);
    ASSERT_TRUE(IsShown(fmt::format("sceneGrid/Scene{}(Clone)", kHolidayRoom)));
    Tap("RoomGuide(Clone)/bg/play");
    Settle();
    EXPECT_FALSE(IsOpen("Prefabs/guide") && IsShown("guide(Clone)/panel"));
    EXPECT_TRUE(MainPanel::Live()->mainBar->btn_GiftBar->interactable);
    EXPECT_EQ(Prefs().GetInt("christ_guide"), 1);
    // The room's record now exists, so that its coins have somewhere to go.
    ASSERT_TRUE(SaveManager::Instance().FindFestivalRoom(kHolidayRoom));

    // A level drops coins into the running event's room.
    EXPECT_TRUE(IsShown("btn_Play/bear"));
    PlayLevel();
    ASSERT_FALSE(HasFatalFailure());
    const int dropped = Coins();
    EXPECT_GT(dropped, 0);
    EXPECT_EQ(TextOf("mainBar/btn_GiftBar/Text"), std::to_string(dropped));

    // More coins from the coin counter's offer.
    Tap("mainBar/btn_GiftBar");
    WaitFor("MoreBear(Clone)/bg/Image2/play");
    Tap("MoreBear(Clone)/bg/Image2/play");
    ConfirmPurchase();
    Settle();
    EXPECT_EQ(Coins(), dropped + 280);

    // The room's nineteen steps, each paid in its coins; what the levels would bring is topped up.
    if (!Globals().isFestivalRoom) {
        Tap("topBtnBar/babyRoomBtn");
        WaitUntil([&] { return Globals().isFestivalRoom && AtHome(); });
        Settle();
    }
    ASSERT_EQ(Room().steps.size(), 19u);
    int spent = 0;
    for (int bought = 0; !Room().currentSteps.empty(); ++bought) {
        SCOPED_TRACE(fmt::format("step {}", bought + 1));
        ASSERT_LT(bought, 19);
        if (Coins() < DearestStep()) {
            SaveManager::Instance().AddFestivalCoin(DearestStep() - Coins(), kHolidayRoom);
            Raise(EventType::ON_FESTIVAL_CHANGED);
        }
        const int before = Coins();
        BuyStep();
        ASSERT_FALSE(HasFatalFailure());
        spent += before - Coins();
        EXPECT_EQ(Prefs().GetInt("christ_Max_count"), kHolidayRoomPrice - spent);
    }
    EXPECT_EQ(spent, kHolidayRoomPrice);
    EXPECT_EQ(Prefs().GetInt("christ_Max_count"), 0);
    EXPECT_EQ(Prefs().GetInt("baby_room_compelte"), 1);
    EXPECT_FALSE(Globals().OpenFestivalActive);
    EXPECT_FALSE(IsShown("btn_Play/bear"));
    EXPECT_FALSE(IsShown("rightBar/btn_hallowVideo"));

    // Back among the chapters, and in the next run, the finished room drops nothing and offers nothing.
    EXPECT_EQ(Coins(), 0);
    Tap("mainBar/btn_exitRoom");
    WaitUntil([&] { return !Globals().isFestivalRoom && AtHome(); });
    for (const bool isNewRun : {false, true}) {
        SCOPED_TRACE(isNewRun ? "the next run" : "this run");
        if (isNewRun)
            Restart();
        LoadScene("Main");
        WaitUntil([&] { return AtHome(); });
        Wait(1);
        EXPECT_FALSE(Globals().OpenFestivalActive);
        EXPECT_FALSE(IsShown("btn_Play/bear"));
        EXPECT_FALSE(IsShown("rightBar/btn_hallowVideo"));
        EXPECT_FALSE(IsOpen("FestivalRoom/prefab2/libao2"));
    }
}

}  // namespace
}  // namespace hearthside

/*
 * Opens the holiday popups at a date inside the event and checks what their buttons cause:
 * purchase reports, queue changes, callbacks and the way to the wheel. The fixture fixes the
 * clock, prepares the canvas and discards the reports made during startup. Popups added to the
 * UIManager queue appear one at a time, so the order in which they are added decides which can be
 * tapped.
 */
#include "engine/Application.h"
#include "engine/records/Json.h"
#include "framework/core/EventMgr.h"
#include "framework/core/Global.h"
#include "framework/ui/UIManager.h"
#include "popups/holiday/HappyChildrenDay.h"
#include "support/GameTest.h"

namespace hearthside {
namespace {

/// In the holiday event's window.
const DateTime kDecember = DateTime::Of(2023, 12, 1, 10, 0, 0);

class HolidayEventPopups : public GameTest {
protected:
    HolidayEventPopups() : GameTest({.now = kDecember}) {
        EnsureCanvas();
        RunFrames(2);
        // Reading the reports also empties them, so each later call returns just what came since
        // the previous one.
        Reports();
    }
};

TEST_F(HolidayEventPopups, HolidayOffersTellTheVendorAnalyticsAtWhichLevelTheyWereBought) {
    // One offer to buy: the prefab to open, the path of its buy button, the product name expected
    // as the report's key, and whether a report is expected.
    struct Case {
        std::string_view offer;
        std::string_view button;
        std::string_view product;
        bool isReported;
    };
    Globals().curLevel = 33;
    bool isFirst = true;
    for (const auto& [offer, button, product, isReported] : {
             Case{"FestivalRoom/prefab/libao2", "bundle1/play", "momo_pack1", true},
             Case{"PackSell/babyDay", "bundle2/play", "baby_pack2", true},
             Case{"FestivalRoom/prefab2/libao2", "holiday_pack1/play", "holiday_pack1", true},
             Case{"FestivalRoom/prefab2/MoreBear", "Image2/play", "bear_coins1", true},
             Case{"FestivalRoom/prefab2/libao1", "bg/play", "holiday_style", true},
             // The thanksgiving offer reports nothing at all.
             Case{"PackSell/ThankPack", "bundle1/play", "thank_pack", false},
         }) {
        SCOPED_TRACE(product);
        Open(offer);
        Wait(0.5);
        Tap(button);
        ConfirmPurchase();
        std::vector<std::pair<std::string, Json>> levels;
        for (const Report& report : Reports()) {
            if (report.service == "vendor")
                levels.emplace_back(report.name, Json::parse(report.data));
        }
        if (!isReported) {
            EXPECT_THAT(levels, testing::IsEmpty());
            continue;
        }
        // The first purchase of the run sends a second event for the first level bought at; later
        // ones send the pack event alone.
        ASSERT_EQ(levels.size(), isFirst ? 2u : 1u);
        EXPECT_EQ(levels[0].first, "puchase_pack_level");
        // Doubled braces print as single ones, so the first case expects {"momo_pack1":"33"}, with
        // the level as a string.
        EXPECT_EQ(levels[0].second.dump(), fmt::format(R"({{"{}":"33"}})", product));
        if (std::exchange(isFirst, false)) {
            EXPECT_EQ(levels[1].first, "purchase_first_level");
            EXPECT_EQ(levels[1].second.dump(), R"({"level":"33"})");
        }
        Wait(3);
        // Offers differ in what they leave open, up to two reward layers and a closing button, so
        // each is tapped only if it is there. The next offer then starts with a clear screen.
        for (const char* closing : {"RewardLayer(Clone)", "RewardLayer(Clone)", "show"}) {
            if (CanTap(closing))
                Tap(closing);
            Wait(0.6);
        }
    }
}

TEST_F(HolidayEventPopups, ClosingRunsTheCallbackAndEmptiesTheQueue) {
    int calls = 0;
    const Ref<Node> other = Open("Prefabs/LifeFull");
    // Queued first, so it holds the screen and the holiday popup has to wait behind it.
    UIManager::Instance().AddUIList(other);
    const Ref<Node> popup = Open("FestivalRoom/prefab/HolidayRoom");
    popup->Get<HappyChildrenDay>()->callBack = [&calls] { ++calls; };
    UIManager::Instance().AddUIList(popup);
    // The queue shows its first entry alone.
    EXPECT_FALSE(popup->IsActive());
    Tap("LifeFull(Clone)/bg/close");
    Wait(0.5);
    // This tap can only land once closing the first entry has brought the second one up.
    Tap("HolidayRoom(Clone)/bg/close");
    Wait(0.5);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(IsOpen("FestivalRoom/prefab/HolidayRoom"));

    // What is queued after it is dropped with it.
    const Ref<Node> first = Open("FestivalRoom/prefab2/RoomGuide");
    UIManager::Instance().AddUIList(first);
    const Ref<Node> second = Open("Prefabs/LifeFull");
    UIManager::Instance().AddUIList(second);
    Wait(0.5);
    Tap("RoomGuide(Clone)/bg/play");
    Wait(0.5);
    EXPECT_FALSE(IsOpen("FestivalRoom/prefab2/RoomGuide"));
    // Asks the queue for its next entry. Had the second popup still been queued, this would have
    // shown it.
    Raise(EventType::ON_NEXT_UI);
    Wait(0.5);
    EXPECT_FALSE(second->IsActive());
}

TEST_F(HolidayEventPopups, TheHolidayPopupLeadsToTheWheelWithoutItsCallback) {
    int calls = 0;
    const Ref<Node> popup = Open("FestivalRoom/prefab/HolidayRoom");
    popup->Get<HappyChildrenDay>()->callBack = [&calls] { ++calls; };
    // At 0.1 seconds the wheel button can't be tapped yet; by 0.7 seconds in all it can.
    Wait(0.1);
    // It comes in after a moment.
    EXPECT_FALSE(CanTap("HolidayRoom(Clone)/bg/wheel"));
    Wait(0.6);
    EXPECT_THAT(Overflows(), testing::IsEmpty());
    Tap("HolidayRoom(Clone)/bg/wheel");
    Wait(0.5);
    EXPECT_TRUE(IsOpen("summer/SummerTime"));
    EXPECT_FALSE(IsOpen("FestivalRoom/prefab/HolidayRoom"));
    // Leaving by the wheel closes the popup too, but unlike the close button it must not run the
    // callback.
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace hearthside

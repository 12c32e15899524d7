/*
 * Drives the mini garden popup from a wallet prepared in advance: the milk held and the flags of
 * the tiers already claimed decide what each of the three tiers shows. The tests go on from there
 * to claiming, previews, the guide, the play button and the bundle offer. The wallet has to be
 * filled before the popup opens, which is why OpenGarden does both in that order, and TierState
 * turns each tier's widgets into one word or label to compare.
 */
#include "engine/widgets/Button.h"
#include "framework/core/EventMgr.h"
#include "framework/save/SaveManager.h"
#include "popups/garden/MiniGarden.h"
#include "support/GameTest.h"

namespace hearthside {
namespace {

using testing::ElementsAre;

/// A day of the mini garden's event, which ends on day 261.
const DateTime kDuringTheEvent = DateTime::Of(2024, 9, 6, 12, 0, 0);  // day 250

class MiniGardenTest : public GameTest {
protected:
    MiniGardenTest() : GameTest({.now = kDuringTheEvent}) {}

    // With no flags given the wallet starts with an empty list, and opening the garden is expected
    // to bring it to three entries.
    void OpenGarden(int milk, std::vector<bool> claimed = {}) {
        Wallet().minigardenMilk = milk;
        Wallet().milkreawd = std::move(claimed);
        Open("MiniGarden/MiniGarden");
        Wait(0.5);
    }

    /// "claim" where the tier can be claimed, its progress label otherwise, or "claimed".
    std::string TierState(int tier) {
        // The button is shown for a full tier and for a claimed one; only whether it can be
        // pressed tells them apart. A tier still filling hides it and shows its progress label.
        const std::string make = fmt::format("make{}", tier);
        if (IsShown(make))
            return NodeAt(make).Get<Button>()->interactable ? "claim" : "claimed";
        return TextOf(fmt::format("progress{}/reawd_num", tier));
    }
};

TEST_F(MiniGardenTest, MilkFillsTheOpenTiersInOrder) {
    struct Case {
        int milk;
        std::vector<bool> claimed;
        std::vector<std::string> states;
    };
    // The tiers cost 5, 10 and 15 milk, and claimed ones take none. With 12 milk and nothing
    // claimed, tier 0 takes 5 and leaves 7/10 for tier 1; with tier 0 claimed, tier 1 takes 10 and
    // leaves 2/15 for tier 2.
    for (const auto& [milk, claimed, states] : {
             Case{12, {}, {"claim", "7/10", "0/15"}},
             Case{12, {true, false, false}, {"claimed", "claim", "2/15"}},
             Case{25, {false, false, false}, {"claim", "claim", "10/15"}},
             Case{30, {}, {"claim", "claim", "claim"}},
             Case{3, {true, true, false}, {"claimed", "claimed", "3/15"}},
         }) {
        SCOPED_TRACE(milk);
        OpenGarden(milk, claimed);
        EXPECT_EQ(TextOf("milk_num"), std::to_string(milk));
        // The extra parentheses keep the macro from splitting its arguments at the commas inside
        // the braces.
        EXPECT_THAT((std::vector{TierState(0), TierState(1), TierState(2)}), testing::ContainerEq(states));
        EXPECT_THAT(Wallet().milkreawd, testing::SizeIs(3));
        Tap("MiniGarden(Clone)/bg/close");
        Wait(0.1);
    }
}

TEST_F(MiniGardenTest, ClaimingTheLastTierOpensAllThreeAgain) {
    OpenGarden(20, {true, true, false});
    std::vector<std::string> raised;
    // Registered before the tap, because the event is expected during the claim itself, before any
    // time passes.
    EventMgr::Instance().AddEventListener(EventType::REWARD_MINIGARDEN, App(),
                                          [&](const std::any&) { raised.push_back("milk"); });
    Tap("make2");
    // The last tier costs 15, so 20 milk leaves 5, and the flags are cleared for a new round. The
    // 7200 is in seconds, two hours of unlimited lives.
    EXPECT_EQ(Wallet().minigardenMilk, 5);
    EXPECT_THAT(Wallet().milkreawd, ElementsAre(false, false, false));
    EXPECT_EQ(Single().unlimitNum, 7200);
    EXPECT_EQ(Wallet().toolNums[2], 4);
    EXPECT_THAT(raised, ElementsAre("milk"));
    EXPECT_THAT(ReportNames("vendor"), testing::Contains("prop_icecream2_get"));
    Wait(0.5);
    EXPECT_FALSE(IsOpen("MiniGarden/MiniGarden"));
    EXPECT_TRUE(IsOpen("Prefabs/RewardLayer"));
}

TEST_F(MiniGardenTest, APreviewRunsAloneAndEndsAfterTwoSeconds) {
    OpenGarden(0);
    Tap("show0");
    Wait(0.5);
    Tap("show1");
    EXPECT_TRUE(IsShown("preview0"));
    EXPECT_FALSE(IsShown("preview1"));
    // This makes 2.2 seconds since the first preview began but only 1.7 since the refused tap, so
    // a tap that restarted the preview would leave it still showing here.
    Wait(1.7);
    EXPECT_FALSE(IsShown("preview0"));
    Tap("show1");
    Wait(0.5);
    EXPECT_TRUE(IsShown("preview1"));
}

TEST_F(MiniGardenTest, PlayLeadsToTheLevelOrToTheLives) {
    for (const auto& [lives, popup] :
         {std::pair{0, "Prefabs/LifeLayer"}, std::pair{5, "Prefabs/StartLayer"}}) {
        SCOPED_TRACE(popup);
        Restart();
        Wallet().energy = lives;
        OpenGarden(0);
        Tap("MiniGarden(Clone)/bg/play");
        Wait(0.5);
        EXPECT_FALSE(IsOpen("MiniGarden/MiniGarden"));
        EXPECT_TRUE(IsOpen(popup));
    }
}

TEST_F(MiniGardenTest, TheGuideTakesThePlaceOfTheGardenAndGivesItBack) {
    OpenGarden(0);
    Tap("help");
    Wait(1.5);
    EXPECT_FALSE(IsShown("MiniGarden(Clone)"));
    Tap("GardenerGuide(Clone)/bg/Dec2");
    Wait(0.1);
    EXPECT_FALSE(IsOpen("MiniGarden/GardenerGuide"));
    EXPECT_TRUE(IsShown("MiniGarden(Clone)"));
}

TEST_F(MiniGardenTest, TheOfferCountsDownToTheEventsEndAndSellsItsBundles) {
    struct Case {
        std::string bundle;
        int milk;
        int diamonds;
        bool removesAds;
    };
    for (const auto& [bundle, milk, diamonds, removesAds] : {
             Case{"bundle1", 5, 100, false},
             Case{"bundle2", 15, 1500, true},
         }) {
        SCOPED_TRACE(bundle);
        Restart();
        OpenGarden(0);
        Wallet().removeAds = false;
        const int diamondsBefore = Wallet().diamond;
        Tap("packBtn");
        Wait(0.5);
        EXPECT_TRUE(IsOpen("PackSell/MiniPack"));
        EXPECT_THAT(Texts(), testing::Contains("11 Days"));
        Tap(bundle + "/play");
        Tap("close");  // the store's sheet, cancelled
        EXPECT_EQ(Wallet().minigardenMilk, 0);
        Tap(bundle + "/play");
        ConfirmPurchase();
        EXPECT_EQ(Wallet().minigardenMilk, milk);
        EXPECT_EQ(Wallet().diamond, diamondsBefore + diamonds);
        EXPECT_EQ(Wallet().removeAds, removesAds);
        EXPECT_FALSE(IsOpen("PackSell/MiniPack"));

        // The garden beneath shows the new milk once the reward is tapped away.
        Wait(1.5);
        // The reward may need several taps to go. The limit of three keeps a layer that stays open
        // from looping forever.
        for (int tap = 0; tap < 3 && IsOpen("Prefabs/RewardLayer"); ++tap) {
            Tap("RewardLayer(Clone)");
            Wait(0.6);
        }
        EXPECT_EQ(TextOf("milk_num"), std::to_string(milk));
        // Both bundles bring at least the 5 milk that the first tier costs.
        EXPECT_EQ(TierState(0), "claim");
    }
}

TEST_F(MiniGardenTest, TheOfferIsNotShownOnceTheEventIsOver) {
    // Twelve days after day 250 is day 262, one past the event's last day. The clock moves before
    // the garden opens, so the popup is built with the event already over.
    MoveClock(12 * 24 * 3600.0);
    OpenGarden(0);
    EXPECT_FALSE(IsShown("packBtn"));
}

}  // namespace
}  // namespace hearthside

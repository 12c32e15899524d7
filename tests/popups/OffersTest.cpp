/*
 * Buys the products of the shop, the packs and the gold reserve through their own buttons and the
 * store's sheet, then checks the diamonds, the ad removal and the reports sent to each service.
 * Other tests cover purchases that fall through, the reserve's threshold, what closing the shop
 * leads to and how the shop fits various screens. The last test opens no popup: it loads the pack
 * assets and compares their contents, so a mistake made while editing the data shows up here.
 */
#include "engine/Application.h"
#include "framework/config/LoadConfig.h"
#include "framework/config/ShopConfig.h"
#include "framework/save/SaveManager.h"
#include "support/GameTest.h"

namespace hearthside {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class Offers : public GameTest {
protected:
    /// The names of what went to one service, from what the game has reported since this was last asked.
    std::map<std::string, std::vector<std::string>> ReportsByService() {
        // Reports() hands over what has gathered since the last call, so a second call would miss
        // what the first one took. Take the map once after an action and make every check on that
        // copy.
        std::map<std::string, std::vector<std::string>> names;
        for (const Report& report : Reports())
            names[report.service].push_back(report.name);
        return names;
    }

    void OpenOffer(std::string_view path) {
        Open(path);
        Wait(0.6);
        // The shop shows part of its goods at first; the rest come into reach after this tap and
        // the time it takes to unfold.
        if (path == "Prefabs/ShopLayer") {
            Tap("more");
            Wait(1);
        }
    }
};

TEST_F(Offers, EveryProductIsGrantedThroughItsButtonAndTheStoreSheet) {
    struct Case {
        std::string popup;
        std::string button;
        std::string product;
        int diamonds;
        bool removesAds;
    };
    // The reserve pays out its saved total, so this 500 is what the gold_reserve row expects in
    // diamonds. Buying it sets the total back to 0, as checked after the loop.
    Prefs().Set("Reserve_total", 500);
    bool isFirst = true;
    for (const auto& [popup, button, product, diamonds, removesAds] : {
             Case{"Prefabs/ShopLayer", "bundle1/play", "Condo Offer", 200, false},
             Case{"Prefabs/ShopLayer", "bundle2/play", "Townhouse Offer", 750, true},
             Case{"Prefabs/ShopLayer", "bundle3/play", "Bungalow Offer", 2100, true},
             Case{"Prefabs/ShopLayer", "bundle4/play", "Mansion Offer", 3800, true},
             Case{"Prefabs/ShopLayer", "bundle5/play", "Villa Offer", 8200, true},
             Case{"Prefabs/ShopLayer", "diamonds1/play", "Pack xxs", 110, false},
             Case{"Prefabs/ShopLayer", "diamonds2/play", "Pack xs", 600, false},
             Case{"Prefabs/ShopLayer", "diamonds3/play", "Pack s", 1300, true},
             Case{"Prefabs/ShopLayer", "diamonds4/play", "Pack m", 2800, true},
             Case{"Prefabs/ShopLayer", "diamonds5/play", "Pack l", 6000, true},
             Case{"Prefabs/ShopLayer", "diamonds6/play", "Pack xl", 13000, true},
             Case{"PackSell/EpicPack", "play", "epic_pack", 4000, true},
             Case{"PackSell/LuckyPack", "play", "lucky_pack", 550, false},
             Case{"PackSell/ValuePack", "play", "value_pack", 1300, true},
             Case{"PackSell/WarmPack", "play", "warm_pack", 150, false},
             Case{"PackSell/MerryPack", "play", "merry_pack", 8500, true},
             Case{"GoldReserve/ReserveLayer", "buyBtn", "gold_reserve", 500, false},
         }) {
        SCOPED_TRACE(product);
        // The game is not restarted between rows, so a flag set by an earlier product would
        // otherwise carry over and hide a wrong result.
        Wallet().removeAds = false;
        const int before = Wallet().diamond;
        OpenOffer(popup);
        // Drops the reports from opening the popup, leaving only those of the purchase for the
        // checks below.
        Reports();
        // Goods further along the row are off the screen and cannot be tapped yet. Each drag moves
        // 700 units to the left, and after four the tap is tried regardless.
        for (int drag = 0; drag < 4 && !CanTap(button); ++drag)
            Drag({1000, 400}, {300, 400});
        Tap(button);
        ConfirmPurchase();
        EXPECT_FALSE(IsOpen(popup));
        EXPECT_EQ(Wallet().diamond - before, diamonds);
        EXPECT_EQ(Wallet().removeAds, removesAds);

        auto sent = ReportsByService();
        EXPECT_THAT(sent["store"], ElementsAre("purchase"));
        // The reserve still records a purchase with the store, but neither analytics nor the
        // vendor hears of it.
        const bool isReported = product != "gold_reserve";
        EXPECT_EQ(std::ranges::count(sent["analytics"], "finish_IAP"), isReported ? 1 : 0);
        EXPECT_EQ(std::ranges::count(sent["vendor"], "puchase_pack_level"), isReported ? 1 : 0);
        // Reported for the first purchase of the run only, so the order of the rows matters to
        // this check.
        EXPECT_EQ(std::ranges::count(sent["vendor"], "purchase_first_level"), isFirst ? 1 : 0);
        isFirst = false;
        // The reward has to be dismissed before the next row opens its popup.
        TakeReward();
    }
    EXPECT_EQ(Single().luckyParkBuyCount, 1);
    EXPECT_EQ(Single().warnParkBuyCount, 1);
    EXPECT_EQ(Prefs().GetInt("Reserve_total"), 0);
    EXPECT_EQ(Prefs().GetInt("first_puchase"), 1);
}

TEST_F(Offers, ACancelledOrDeclinedPurchaseChangesNothing) {
    for (const char* failing : {"", "purchase"}) {
        SCOPED_TRACE(failing);
        Restart({.settings = {{"store.fail", failing}}});
        const int diamonds = Wallet().diamond;
        OpenOffer("PackSell/EpicPack");
        Reports();
        Tap("play");
        // With a failure set, the player confirms and the store declines; without one, the player
        // closes the sheet. Both ways must leave the offer open and the wallet untouched.
        if (*failing)
            ConfirmPurchase();
        else
            Tap("close");
        // Leaves time for a late grant or reward layer to appear, so that the checks below would
        // catch it.
        Wait(1);
        EXPECT_TRUE(IsOpen("PackSell/EpicPack"));
        EXPECT_FALSE(IsOpen("Prefabs/RewardLayer"));
        EXPECT_EQ(Wallet().diamond, diamonds);
        EXPECT_FALSE(Wallet().removeAds);
        EXPECT_FALSE(Prefs().Has("first_puchase"));
        auto sent = ReportsByService();
        EXPECT_THAT(sent["store"], IsEmpty());
        EXPECT_THAT(sent["analytics"], Not(Contains("finish_IAP")));
        EXPECT_THAT(sent["vendor"], Not(Contains("puchase_pack_level")));
        Tap("close");
    }
}

TEST_F(Offers, TheReserveIsSoldFromThreeHundred) {
    // The values 299 and 300 sit on either side of the threshold. Just one of the two buttons can
    // be tapped at any total.
    for (const int total : {0, 299, 300, 640}) {
        SCOPED_TRACE(total);
        Prefs().Set("Reserve_total", total);
        Open("GoldReserve/ReserveLayer");
        Wait(0.6);
        EXPECT_EQ(CanTap("buyBtn"), total >= 300);
        EXPECT_EQ(CanTap("okBtn"), total < 300);
        EXPECT_THAT(Overflows(), IsEmpty());
        Tap(total < 300 ? "okBtn" : "close");
        Wait(0.2);
        EXPECT_FALSE(IsOpen("GoldReserve/ReserveLayer"));
    }
}

TEST_F(Offers, TheShopOffersFreeDiamondsOnClosingFromLevelFive) {
    for (const int level : {4, 5}) {
        // Level 4 is the last level without the video offer. Level 5 comes second because its
        // offer stays open for the text check after the loop.
        Wallet().gameLevel = level;
        Open("Prefabs/ShopLayer");
        Wait(0.6);
        Tap("close");
        Wait(0.2);
        EXPECT_FALSE(IsOpen("Prefabs/ShopLayer"));
        EXPECT_EQ(IsOpen("Prefabs/VideoCoin"), level == 5);
    }
    EXPECT_THAT(Texts(), Contains(HasSubstr("0/5")));
}

TEST_F(Offers, TheShopsAwningHangsFromTheTopEdgeAtEveryAspect) {
    for (const glm::ivec2 size : {glm::ivec2{1024, 768}, glm::ivec2{1280, 720}, glm::ivec2{1680, 720}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        Restart({.size = size});
        EnsureCanvas();
        Open("Prefabs/ShopLayer");
        Wait(0.6);
        // The canvas has its origin in the centre, so its top edge lies at half its height.
        const float screenTop = App().GetStage().CanvasSize().y / 2;
        const Node& awning = NodeAt("bg/top/awning");
        const float awningTop = (awning.ToWorld() * awning.Area()).max.y;
        // An awning ending below the edge would leave a gap, while one 12 units or more above it
        // would be cut off too far.
        EXPECT_GE(awningTop, screenTop);
        EXPECT_LT(awningTop, screenTop + 12);
        EXPECT_THAT(Overflows(), IsEmpty());
        Tap("close");
    }
}

TEST_F(Offers, EachAuthoredPackHoldsAFewDistinctGrantsAndDearerOnesHoldMore) {
    struct Case {
        std::string asset;
        std::size_t rows;
        /// Rows from the cheapest to the dearest. The second chance's two packs are alternatives, not steps.
        std::vector<std::vector<int>> series;
    };
    for (const auto& [asset, rows, series] : {
             Case{"reward/ShopConfig", 11, {{0, 1, 2, 3, 4}, {5, 6, 7, 8, 9, 10}}},
             Case{"PackSell/PackConfig", 7, {{3, 1, 2, 0, 4}}},
             Case{"reward/DailyPack", 4, {{0, 1, 2, 3}}},
         }) {
        SCOPED_TRACE(asset);
        const ShopConfig config = LoadConfig<ShopConfig>(asset);
        // Stops the test on a wrong row count, before the series below look rows up by index.
        ASSERT_EQ(config.shopList.size(), rows);
        for (const RewardConfig& pack : config.shopList) {
            SCOPED_TRACE(pack.ids);
            // A dictionary keeps one entry for each reward, so a type listed twice would make it
            // smaller than the list.
            EXPECT_EQ(ToRewardDict(pack.dict).size(), pack.dict.size());
            EXPECT_LE(pack.dict.size(), 9U);
            for (const RewardStep& step : pack.dict) {
                EXPECT_GE(step.type, RewardType::BringBomb);
                EXPECT_LT(step.type, RewardType::Gold);
                EXPECT_GT(step.num, 0);
            }
        }
        // Each row is compared with the one before it: {3, 1, 2, 0, 4} checks 3 against 1, 1
        // against 2, 2 against 0 and 0 against 4.
        for (const std::vector<int>& dearer : series) {
            for (std::size_t i = 1; i < dearer.size(); ++i) {
                const RewardDict cheap = ToRewardDict(config.shopList.at(dearer[i - 1]).dict);
                const RewardDict dear = ToRewardDict(config.shopList.at(dearer[i]).dict);
                // A reward the pack lacks counts as 0. As all amounts are above 0, a dearer pack
                // that drops something the cheaper one holds fails the comparison below.
                const auto amountIn = [](const RewardDict& pack, RewardCode code) {
                    const float* amount = pack.Find(code);
                    return amount ? *amount : 0;
                };
                // Diamonds must rise with every step. Other rewards may stay level, and the dearer
                // pack may add new ones.
                EXPECT_LT(amountIn(cheap, RewardCode::Diamond), amountIn(dear, RewardCode::Diamond))
                    << dearer[i];
                for (const auto& [code, amount] : cheap)
                    EXPECT_LE(amount, amountIn(dear, code)) << dearer[i];
            }
        }
    }
}

}  // namespace
}  // namespace hearthside

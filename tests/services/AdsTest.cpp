/*
 * Runs rewarded videos, interstitials and the ad on return to the app against a test ad card. Each
 * test starts the services with its settings, then watches the card to the end or closes it early,
 * and looks at the diamonds and the reports. Starting the services again within a test gives the
 * next case other settings.
 */
#include "ServicesTest.h"
#include "framework/core/Global.h"
#include "services/SDKApiToolClass.h"
#include "services/ads/Interstitials.h"
#include "services/ads/RewardedAdListener.h"
#include "services/cloud/RemoteConfigData.h"

namespace hearthside {
namespace {

constexpr std::string_view kCard = "StandIns/AdCard";

// Both the screen's component and the listener for its reward. Each success is worth one diamond,
// so the balance counts the rewards.
struct Offer : Component, RewardedAdListener {
    void Click() { ShowVideo("more_lives"); }
    void VideoSuccess() override { ++Wallet().diamond; }
};

class AdsTest : public ServicesTest {
protected:
    Offer& AddOffer() {
        // Starts from zero, so the balance equals the number of rewards.
        Wallet().diamond = 0;
        return Canvas().AddChild("offer").Add<Offer>();
    }

    /// The units that the rewarded slots have tried since this was last asked; "!" marks a failure.
    std::string Loads() {
        // For example, "high! middle" means that the high unit failed and the middle one then
        // loaded.
        std::vector<std::string> units;
        for (const Json& load : Sent("ads_cache")) {
            if (load["ads_type"] == "reward")
                units.push_back(load["ads_value"].get<std::string>() +
                                (load["is_cache_finish"] == 1 ? "" : "!"));
        }
        return fmt::format("{}", fmt::join(units, " "));
    }

    /// Whether an ad is showing, which it then closes.
    bool SkipAd() {
        // Noted before the tap, which closes the card.
        const bool isShowing = IsOpen(kCard);
        if (isShowing)
            Tap("close");
        RunFrames(2);
        return isShowing;
    }

    bool ShowsAdOnReturn() {
        App().SetForeground(false);
        App().SetForeground(true);
        return SkipAd();
    }
};

TEST_F(AdsTest, AVideoIsGrantedOnceEvenToAScreenThatWasAboutToGo) {
    StartWith();
    Offer& offer = AddOffer();
    // The screen is destroyed while its ad is still playing, yet the reward must arrive.
    offer.GetNode().DestroyAfter(0.001);
    offer.Click();
    Wait(2.9);
    EXPECT_EQ(Wallet().diamond, 0);
    EXPECT_THAT(Buttons(), ElementsAre(testing::EndsWith("bg/close")));
    EXPECT_THAT(Overflows(), IsEmpty());

    WatchAd();
    EXPECT_EQ(Wallet().diamond, 1);
    EXPECT_FALSE(IsOpen("Prefabs/buyLoad"));
    // Leaves time for a second reward, which must not come.
    Wait(10);
    EXPECT_EQ(Wallet().diamond, 1);
    EXPECT_THAT(Sent("reward_ads_close"), ElementsAre(Json{{"is_get_reward", 1}}));
}

TEST_F(AdsTest, AVideoThatIsClosedEarlyOrFailsToShowEarnsNothing) {
    for (const char* failing : {"", "show"}) {
        StartWith({{"ads.fail", failing}});
        AddOffer().Click();
        // Closes the ad in the first round; in the second there is no card, and this only runs two
        // frames.
        SkipAd();
        Wait(5.1);
        EXPECT_EQ(Wallet().diamond, 0);
        EXPECT_THAT(Sent("reward_ads_close"), IsEmpty());
        EXPECT_FALSE(IsOpen("Prefabs/buyLoad"));
        EXPECT_TRUE(SDKApiToolClass::Instance().isRewardedAds());
    }
}

TEST_F(AdsTest, ThereIsNoVideoUntilTheNextSlotHasLoaded) {
    StartWith({{"ads.delay", "10"}});
    Wait(21);
    Offer& offer = AddOffer();
    offer.Click();
    WatchAd();
    // Drops the report of the first click, so that entry 0 below belongs to the second one.
    Reports();

    offer.Click();
    EXPECT_TRUE(IsOpen("Prefabs/noadtxt"));
    EXPECT_EQ(Sent("click_reward_ads").at(0)["is_ads_play"], -1);
    Wait(8);
    offer.Click();
    WatchAd();
    EXPECT_EQ(Wallet().diamond, 2);
}

TEST_F(AdsTest, UnitsAreRetriedEachMinuteAndTheBestIsSkippedEverLonger) {
    StartWith({{"ads.fail", "load"}});
    EXPECT_EQ(Loads(), "high! middle! low!");
    Wait(59);
    EXPECT_EQ(Loads(), "");

    std::string firstUnits;
    for (int minute = 0; minute < 10; ++minute) {
        // With the 59 seconds above, the first wait ends at 61, so every reading falls just after
        // a full minute.
        Wait(minute == 0 ? 2 : 60);
        // Keeps the first letter of the first unit tried, h for high or m for middle.
        firstUnits += Loads().front();
    }
    // The high unit is left out for one round, then for two, then for four.
    EXPECT_EQ(firstUnits, "mhmmhmmmmh");
    // One failure at the start plus the three marked h.
    EXPECT_EQ(Single().reward_highads_fail, 4);
    // The middle unit fails at the start and in each of the ten rounds, also in those that begin
    // with high.
    EXPECT_EQ(Single().reward_mediumads_fail, 11);

    StartWith({{"ads.fail", "rewarded-high"}});
    // The low unit isn't tried once the middle one has loaded.
    EXPECT_EQ(Loads(), "high! middle");
}

TEST_F(AdsTest, InterstitialsFollowTheRemoteThresholdAndRate) {
    struct Case {
        int level;
        int rate;
        std::string_view afterEachLoss;
    };
    StartWith();
    // The sign of the rate doesn't matter: -1 acts like 1, and -2 shows an ad after every second
    // loss. A rate of 0 shows none, and neither does level 6.
    for (const auto& [level, rate, expected] :
         {Case{7, 1, "xxxxxx"}, Case{7, 3, "..x..x"}, Case{7, 0, "......"}, Case{7, -1, "xxxxxx"},
          Case{7, -2, ".x.x.x"}, Case{6, 1, "......"}}) {
        Globals().curLevel = level;
        Globals().loseCount = 0;
        RemoteConfigData::Instance().ad_inters_lose_rate = rate;
        std::string shown;
        // AfterLoss raises the count itself, which is what ends this loop.
        while (Globals().loseCount < 6) {
            Interstitials::AfterLoss();
            shown += SkipAd() ? 'x' : '.';
        }
        EXPECT_EQ(shown, expected) << "level " << level << ", rate " << rate;
    }

    Wallet().removeAds = true;
    Reports();
    SDKApiToolClass::Instance().showInterstitial();
    EXPECT_THAT(Reports(), IsEmpty());
}

TEST_F(AdsTest, TheAppOpenAdShowsOnReturnUnlessSomethingSpeaksAgainstIt) {
    StartWith({ServerHolding(R"({"ad_open_show": true})")});
    Wallet().gameLevel = 5;
    EXPECT_FALSE(ShowsAdOnReturn());
    Wallet().gameLevel = 6;
    EXPECT_TRUE(ShowsAdOnReturn());

    // An interstitial holds back the ad on the next return only; the one after that shows it
    // again.
    SDKApiToolClass::Instance().showInterstitial();
    WatchAd();
    EXPECT_FALSE(ShowsAdOnReturn()) << "from an interstitial";
    EXPECT_TRUE(ShowsAdOnReturn());

    // An ad loaded four hours ago isn't shown. That return goes without, and the next one has an
    // ad again.
    MoveClock(4 * 60 * 60);
    EXPECT_FALSE(ShowsAdOnReturn()) << "stale";
    EXPECT_TRUE(ShowsAdOnReturn());

    WriteResource("Shop.xml", R"(<node script="OpenAdCtrl"/>)");
    // Both shops are opened before the first round, so after one is destroyed the other must still
    // hold the ad back.
    for (const Ref<Node>& shop : {Open("Shop"), Open("Shop")}) {
        EXPECT_FALSE(ShowsAdOnReturn()) << "over a shop";
        shop->Destroy();
        RunFrames(1);
    }
    EXPECT_TRUE(ShowsAdOnReturn());

    // Without the server's setting, the ad on return stays off.
    StartWith();
    EXPECT_FALSE(ShowsAdOnReturn()) << "as shipped";
}

}  // namespace
}  // namespace hearthside

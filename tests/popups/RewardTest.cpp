/*
 * Checks how rewards reach the player: RewardLayer changes the save as soon as it opens, then
 * shows the entries and runs its follow-up once tapped away. The amounts' texts are compared
 * across languages, including a popup already open when the language changes. The layout of the
 * rows is tested without a game, and the gift box is followed both when it opens and when its
 * scene goes first.
 */
#include "framework/core/EventMgr.h"
#include "framework/language/LanguageMgr.h"
#include "framework/save/SaveManager.h"
#include "popups/reward/GiftReward.h"
#include "popups/reward/RewardLayer.h"
#include "popups/reward/Rewards.h"
#include "popups/season/PassItem.h"
#include "support/GameTest.h"

namespace hearthside {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;
using enum RewardCode;

using Reward = GameTest;

TEST_F(Reward, IsGrantedAtOnceAndAnnouncedAfterTheActionWhenTappedAway) {
    std::vector<std::string> order;
    // The cast needs the event to carry exactly a RewardDict; any other type would throw.
    EventMgr::Instance().AddEventListener(EventType::ON_GET_REWARD, App(), [&](const std::any& reward) {
        order.push_back(fmt::format("{} entries", std::any_cast<RewardDict>(reward).size()));
    });
    RewardLayer::Open(EnsureCanvas(),
                      {{Pinwheel, 2},
                       {UnlimitedLives, 0.5F},
                       {Diamond, 50},
                       {Lives, 5},
                       {Gold, 7},
                       {FestivalCoin, 30},
                       {Milk, 4}},
                      [&] { order.push_back("action"); });
    // Checked before any time passes, since the grant must not wait for the animation or a tap.
    // The 2 pinwheels raise the last count from 3 to 5, and half an hour becomes 1800 seconds.
    EXPECT_THAT(Wallet().toolNums, ElementsAre(3, 3, 3, 3, 3, 3, 5));
    EXPECT_EQ(std::tie(Wallet().diamond, Wallet().gold, Wallet().energy, Wallet().minigardenMilk),
              std::tuple(350, 507, 5, 4));
    EXPECT_EQ(Single().unlimitNum, 1800);
    EXPECT_EQ(SaveManager::Instance().FindFestivalRoom(2)->festivalGold, 30);

    Wait(1.1);
    EXPECT_THAT(Texts(), IsSupersetOf({"x2", "30min", "x50"}));
    Tap("RewardLayer(Clone)");
    Wait(0.5);
    // One tap is not enough to finish: neither the action nor the event may have run yet.
    ASSERT_TRUE(order.empty());
    Tap("RewardLayer(Clone)");
    Tap("RewardLayer(Clone)");
    Wait(0.5);
    EXPECT_THAT(order, ElementsAre("action", "7 entries"));
    EXPECT_FALSE(IsOpen("Prefabs/RewardLayer"));
}

TEST_F(Reward, AmountsAreWrittenShortAndLengthsOfTimeInThePlayersUnits) {
    struct Case {
        Language language;
        std::string_view rewardRow;
        std::string_view passCell;
    };
    const auto row = [] {
        std::vector<std::string> texts;
        // The type is written out because nested braces alone give the loop nothing to deduce it
        // from. Lengths are in hours, so 1/6 is 10 minutes.
        for (const auto& [code, amount] :
             std::initializer_list<std::pair<RewardCode, float>>{{UnlimitedLives, 1.0F / 6},
                                                                 {UnlimitedLives, 0.5F},
                                                                 {UnlimitedLives, 2},
                                                                 {Diamond, 100},
                                                                 {Hammer, 1}})
            texts.push_back(RewardAmountText(code, amount));
        return fmt::format("{}", fmt::join(texts, " "));
    };
    const auto pass = [] {
        // The season pass writes every length in minutes.
        return fmt::format("{} {} {}", PassItem::AmountText(UnlimitedLives, 0.25F),
                           PassItem::AmountText(UnlimitedLives, 2), PassItem::AmountText(Diamond, 50));
    };
    for (const auto& [language, rewardRow, passCell] : {
             Case{Language::English, "10min 30min 2h x100 x1", "15min 120min x50"},
             Case{Language::Japanese, "10分 30分 2時間 x100 x1", "15分 120分 x50"},
             Case{Language::French, "10\u00a0min 30\u00a0min 2\u00a0h x100 x1",
                  "15\u00a0min 120\u00a0min x50"},
         }) {
        SCOPED_TRACE(static_cast<int>(language));
        // The id must be set before LoadLanguage, which is what puts the new language into effect.
        Single().languageId = static_cast<int>(language);
        LanguageMgr::Instance().LoadLanguage();
        EXPECT_EQ(row(), rewardRow);
        EXPECT_EQ(pass(), passCell);
    }

    // Templates write theirs in minutes, and follow a change of language.
    Open("Prefabs/UpdateReward");
    Wait(1);
    // French is still loaded from the last row above, hence the no-break space.
    EXPECT_EQ(TextOf("reward/text"), "30\u00a0min");
    Single().languageId = static_cast<int>(Language::Korean);
    LanguageMgr::Instance().LoadLanguage();
    // The popup has stayed open, so its label must have been rewritten in place.
    EXPECT_EQ(TextOf("reward/text"), "30분");
}

// Entries stand 200 apart and two rows lie at 100 and -100, the fuller one on top. Seven split
// into 4 and 3: index 3 ends the upper row at 300 and index 4 starts the lower one at -200.
TEST(RewardLayout, RowsAreCentred) {
    EXPECT_EQ(RewardLayer::GetPosByIndex(0, 1), Vec2(0, 0));
    EXPECT_EQ(RewardLayer::GetPosByIndex(4, 5), Vec2(400, 0));
    EXPECT_EQ(RewardLayer::GetPosByIndex(3, 7), Vec2(300, 100));
    EXPECT_EQ(RewardLayer::GetPosByIndex(4, 7), Vec2(-200, -100));
    EXPECT_EQ(RewardLayer::GetPosByIndex(5, 9), Vec2(-300, -100));
}

TEST_F(Reward, AGiftBoxGivesItsGiftOnceWhetherItOpensOrGoesWithItsScene) {
    Instantiate<GiftReward>("Prefabs/GiftReward", EnsureCanvas())->Init(4);
    Wait(1.9);
    // At 1.9 seconds the balance is still the starting 300; the reward layer is up by 2.1.
    EXPECT_EQ(Wallet().diamond, 300);
    Wait(0.2);
    EXPECT_TRUE(IsOpen("Prefabs/RewardLayer"));
    Instantiate<GiftReward>("Prefabs/GiftReward", Canvas())->Init(5);
    // Restarting takes the scene away before the second box has opened, yet its gift must still
    // arrive. The two gifts together bring 110 diamonds.
    Restart();
    EXPECT_EQ(Wallet().diamond, 410);
}

}  // namespace
}  // namespace hearthside

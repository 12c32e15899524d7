/*
 * Drives the popups around a level as a player would: a test sets up the saved state and the
 * globals, opens a prefab on the canvas, taps nodes by name and reads back texts, open popups and
 * balances. The popups share Globals, Wallet, Single and Prefs, which outlive them, so a test that
 * loops over cases sets again what the next case depends on and relies on the rest being carried
 * over.
 */
#include "framework/core/EventMgr.h"
#include "framework/core/Global.h"
#include "framework/language/LanguageMgr.h"
#include "framework/level/LevelFile.h"
#include "framework/save/SaveManager.h"
#include "match3/screens/PropLayer.h"
#include "match3/screens/ReserveTarget.h"
#include "match3/screens/ReviveLayer.h"
#include "match3/screens/WinLayer.h"
#include "support/GameTest.h"

namespace hearthside {
namespace {

using testing::Contains;
using testing::ElementsAre;

class LevelPopups : public GameTest {
protected:
    LevelPopups() { EnsureCanvas(); }

    // Sets the current level and the wallet's level to the same number and writes a 5 by 5 level
    // file under that number. Call it before opening a popup that reads the level.
    void Reach(int level) {
        Globals().curLevel = Wallet().gameLevel = level;
        MapData map = MapData::Blank(5, 5);
        map.targets = {{Goal::Colour1, 24}};
        map.creators = {{PieceType::Colour1, 1}, {PieceType::Colour2, 1}, {PieceType::Colour3, 1}};
        WriteResource(LevelPath(level) + ".txt", LevelFileText(map));
    }

    // The second of waiting lets callers read and tap the popup after its first frames.
    void Show(std::string_view path) {
        Open(path);
        Wait(1);
    }

    // Empties the canvas without tapping any close button, so it works whichever popups are
    // stacked there.
    void CloseAll() {
        Canvas().DestroyChildren();
        RunFrames(1);
    }
};

TEST_F(LevelPopups, ANewBoosterIsPointedOutOnceAndFromThenOnChosenAtOnce) {
    Reach(14);
    Show("Prefabs/StartLayer");
    EXPECT_THAT(Texts(), Contains("Begin the level with 2 bombs for free."));
    EXPECT_FALSE(CanTap("play"));
    EXPECT_FALSE(Globals().bringBoosts[0]);
    Tap("booster0");
    Tap("booster1");
    EXPECT_THAT(Globals().bringBoosts, ElementsAre(true, false, false));
    EXPECT_TRUE(IsOpen("Prefabs/showtip"));
    Tap("close");
    // Closing drops the choice, so the flag that is set after the next opening can't be left over
    // from this one.
    EXPECT_FALSE(Globals().bringBoosts[0]);

    // The same level again, with no tap on the booster: opening alone now chooses it and leaves
    // the play button free.
    Show("Prefabs/StartLayer");
    EXPECT_TRUE(Globals().bringBoosts[0]);
    EXPECT_TRUE(CanTap("play"));
}

TEST_F(LevelPopups, EachNewBoosterIsPointedOutInThePlayersLanguage) {
    struct Case {
        int level;
        Language language;
        std::string_view lesson;
    };
    for (const auto& [level, language, lesson] : {
             Case{18, Language::Japanese, "ロケット2個を持って\nレベルを始めよう。"},
             Case{22, Language::German, "Starte das Level mit einem Regenbogen."},
         }) {
        SCOPED_TRACE(level);
        // After the first run's choice of the system's language.
        LanguageMgr::Instance().LoadLanguage();
        // Written between two loads, because the first load makes its own choice of language and
        // the second takes up the id set here.
        Single().languageId = static_cast<int>(language);
        LanguageMgr::Instance().LoadLanguage();
        Reach(level);
        Show("Prefabs/StartLayer");
        EXPECT_THAT(Texts(), Contains(lesson));
        // Guards against the English lesson being shown beside or instead of the translated one.
        EXPECT_THAT(Texts(), testing::Not(Contains(testing::HasSubstr("Begin the level"))));
        CloseAll();
    }
}

TEST_F(LevelPopups, LeavingTheStartPopupForAnotherForgetsTheChosenBoosters) {
    Reach(40);
    // With no lives left, the play button leads to LifeLayer instead of into the level.
    Wallet().energy = 0;
    Single().winStreakOpen = true;
    Single().winCount = 1;
    for (const auto& [button, next] : {std::pair{"play", "Prefabs/LifeLayer"},
                                       {"video", "Prefabs/LifeLayer"},
                                       {"streak", "Prefabs/Liansheng"}}) {
        SCOPED_TRACE(button);
        Show("Prefabs/StartLayer");
        Tap("booster2");
        // Without this check the one after the tap would also pass if the booster had never been
        // chosen.
        ASSERT_TRUE(Globals().bringBoosts[2]);
        Tap(button);
        EXPECT_TRUE(IsOpen(next));
        EXPECT_FALSE(Globals().bringBoosts[2]);
        CloseAll();
    }
}

TEST_F(LevelPopups, ThePurchasePopupSendsAShortPurseToTheShopAndItsVideoPaysOnce) {
    Wallet().diamond = 89;
    // 89 diamonds are too few, so the purchase callback must not run; it fails the test if it
    // does.
    PropLayer::Open(Canvas(), 6, [] { FAIL() << "nothing was bought"; });
    Wait(1);
    Tap("three/play");
    EXPECT_TRUE(IsOpen("Prefabs/ShopLayer"));
    CloseAll();

    // An empty callback is allowed: the purchase below still goes through.
    PropLayer::Open(Canvas(), 6, {});
    Wait(1);
    Tap("video");
    WatchAd();
    EXPECT_FALSE(CanTap("video"));
    Tap("three/play");
    Wait(1.5);
    // The price is above 89 and 9 are left, so the video paid at least 10 diamonds.
    EXPECT_EQ(Wallet().diamond, 9);
    EXPECT_EQ(Wallet().toolNums[6], 6);
}

TEST_F(LevelPopups, GivingUpFestivalCoinsTakesASecondTap) {
    int refusals = 0;
    const Ref<ReviveLayer> offer = Open("Prefabs/FuhuoLayer")->Get<ReviveLayer>();
    // The third callback is the refusal. The first tap on close must show the 7 coins at stake
    // without calling it.
    offer->Init({}, {}, [&] { ++refusals; });
    offer->SetReviveNum(0, 0);
    offer->SetBearNum(7);
    Wait(1);
    Tap("close");
    Wait(1);
    EXPECT_THAT(Texts(), Contains("x7"));
    EXPECT_EQ(refusals, 0);
    Tap("close");
    EXPECT_EQ(refusals, 1);
}

TEST_F(LevelPopups, ThePassPageStandsInForTheReviveAndItsPurchaseRevives) {
    Globals().OpenPassSwitch = true;
    int revives = 0;
    const Ref<ReviveLayer> offer = Open("Prefabs/FuhuoLayer")->Get<ReviveLayer>();
    offer->Init([&] { ++revives; }, {}, {});
    offer->SetReviveNum(0, 0);
    Wait(1);
    Tap("learn");
    WaitFor("BuyGoldPass(Clone)/bg/play");
    // The offer is hidden, not destroyed, while the pass page is up, so closing the page can bring
    // it back.
    EXPECT_FALSE(offer->GetNode().IsShown());
    Tap("BuyGoldPass(Clone)/bg/close");
    Wait(0.5);
    EXPECT_TRUE(offer->GetNode().IsShown());
    EXPECT_EQ(revives, 0);

    Tap("learn");
    WaitFor("BuyGoldPass(Clone)/bg/play");
    Tap("BuyGoldPass(Clone)/bg/play");
    ConfirmPurchase();
    RunFrames(1);
    EXPECT_EQ(revives, 1);
    // The reference tests false once the popup is gone, so nothing may be called through it from
    // here on.
    EXPECT_FALSE(offer);
    EXPECT_TRUE(Single().buyGoldPass);
}

TEST_F(LevelPopups, ALossCostsALifeFromLevelFive) {
    // Both cases use one wallet in this order: level 4 takes nothing, so 5 lives are still there
    // when level 5 takes one.
    for (const auto& [level, lives] : {std::pair{4, 5}, {5, 4}}) {
        Reach(level);
        Show("Prefabs/LoseLayer");
        EXPECT_EQ(Wallet().energy, lives);
        CloseAll();
    }
}

TEST_F(LevelPopups, TheReserveAsksToBeOfferedWhenItGoesOnSaleOrFillsUp) {
    // Each win adds 20 to 25. From 280 the total reaches 300 to 305 and is offered; from 300 it
    // was already there and is not; from 490 both bounds are capped, so it must be exactly 500.
    for (const auto& [before, isOffered] : {std::pair{0, false}, {280, true}, {300, false}, {490, true}}) {
        SCOPED_TRACE(before);
        Prefs().Set("Reserve_total", before);
        Globals().popSaveBoxLayer = false;
        bool hasLeft = false;
        Open("GoldReserve/ReserveTarget")->Get<ReserveTarget>()->action = [&] { hasLeft = true; };
        // Together with the 0.1 s below, this pins the moment of leaving between 2.95 and 3.05
        // seconds.
        Wait(2.95);
        EXPECT_FALSE(hasLeft);
        Wait(0.1);
        EXPECT_TRUE(hasLeft);
        EXPECT_GE(Prefs().GetInt("Reserve_total"), std::min(before + 20, 500));
        EXPECT_LE(Prefs().GetInt("Reserve_total"), std::min(before + 25, 500));
        EXPECT_EQ(Globals().popSaveBoxLayer, isOffered);
    }
}

TEST_F(LevelPopups, AWinIsCommittedAtOnceAndItsVideoDoublesTheFestivalCoins) {
    Reach(40);
    Globals().OpenPassSwitch = Globals().OpenFestivalActive = Single().winStreakOpen = true;
    Progress().festivalRoom = Progress().festivalIndex = 2;
    Single().winCount = 2;
    Single().passPlayCount = 3;
    const Ref<WinLayer> screen = Open("Prefabs/WinLayer")->Get<WinLayer>();
    screen->SetCoinNum(410);
    screen->SetBearNum(7);
    // Checked before any wait, so the result must be committed without a single frame being run.
    EXPECT_EQ(Wallet().gameLevel, 41);
    EXPECT_EQ(Wallet().gold, 910);
    EXPECT_EQ(Single().winCount, 3);
    EXPECT_EQ(Single().passExp, 1);

    Wait(0.9);
    Tap(Vec2{640, 20});
    EXPECT_FALSE(IsShown("GoldBar"));
    Wait(0.2);
    Tap("video");
    WatchAd();
    Wait(1.8);
    // The gold stays at the amount committed above: the video raises the festival coins on the
    // screen from 7 to 14, not the gold.
    EXPECT_EQ(TextOf("GoldBar"), "910");
    EXPECT_EQ(TextOf("DiamondBar"), "315");
    EXPECT_EQ(TextOf("bear"), "14");
    EXPECT_EQ(SaveManager::Instance().GetFestivalCoin(), 7);
}

}  // namespace
}  // namespace hearthside

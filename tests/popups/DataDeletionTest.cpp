/*
 * Fills the save and the run's global state with values unlike a new game's, clears the data from
 * the contact popup, and checks that only the chosen language survives. A restart at the end reads
 * the result back from storage.
 */
#include "framework/core/Global.h"
#include "framework/language/LanguageMgr.h"
#include "framework/save/SaveManager.h"
#include "support/GameTest.h"

namespace hearthside {
namespace {

using DataDeletion = GameTest;

TEST_F(DataDeletion, StartsANewGameInTheChosenLanguageAndForgetsWhatTheRunTookFromTheOldOne) {
    EnsureCanvas();
    // The first run took English from the system; the player then chose Japanese.
    LanguageMgr::Instance().LoadLanguage();
    Single().languageId = static_cast<int>(Language::Japanese);
    LanguageMgr::Instance().LoadLanguage();
    Wallet().gameLevel = 240;
    Wallet().gold = 9000;
    Single().buyGoldPass = true;
    // This reference is used again after the reset, so the checks below look at the same object,
    // whose fields must have been put back in place.
    Global& global = Globals();
    global.curLevel = 240;
    global.isFestivalRoom = true;
    global.OpenPassSwitch = true;
    global.bringBoosts = {true, false, true};
    global.freeBoosts = true;
    // Raised above the usual 5, so that a limit left over from the old game would show.
    SaveManager::Instance().Max_Life = 8;

    Open("Prefabs/ContactUs");
    Wait(0.5);
    Tap("clearData");
    // Clearing ends in the start scene, so nothing is checked until that scene has loaded.
    WaitUntil([&] { return SceneName() == "Start"; });

    EXPECT_EQ(std::tie(Wallet().gameLevel, Wallet().gold, Single().buyGoldPass), std::tuple(1, 500, false));
    EXPECT_EQ(Single().languageId, static_cast<int>(Language::Japanese));
    // The start menu speaks it.
    WaitUntil([&] { return std::ranges::count(Texts(), "プレイ") == 1; });
    EXPECT_EQ(global.curLevel, 1);
    EXPECT_FALSE(global.isFestivalRoom);
    EXPECT_FALSE(global.OpenPassSwitch);
    EXPECT_EQ(global.bringBoosts, (std::array<bool, 3>{}));
    EXPECT_FALSE(global.freeBoosts);
    EXPECT_EQ(SaveManager::Instance().Max_Life, 5);

    // And so it is written.
    Restart();
    EXPECT_EQ(Single().languageId, static_cast<int>(Language::Japanese));
    EXPECT_EQ(Wallet().gameLevel, 1);
}

}  // namespace
}  // namespace hearthside

/*
 * Checks how saved progress moves between installs that share one cloud folder. The cases start an
 * install at a chosen level, log in through the menu as a player would, and compare the local
 * wallet with the JSON files in the cloud. The outcome turns mainly on which side has the higher
 * game level and on whether the services answer in time. Later launches in a test build on the
 * cloud files that earlier ones left, so the order of steps matters.
 */
#include "ServicesTest.h"
#include "services/cloud/CloudSdk.h"

namespace hearthside {
namespace {

/// Several installs that share one cloud folder.
class CloudSaveTest : public ServicesTest {
protected:
    // The install's name picks its data folder, so launching a name again finds its earlier login,
    // and a new name starts without one. The level is set after the restart, on the wallet of the
    // new run.
    void Launch(const std::string& install, int gameLevel, Settings settings = {}) {
        settings["cloudFolder"] = root / "cloud";
        Restart({.dataFolder = root / install, .settings = std::move(settings)});
        Wallet().gameLevel = gameLevel;
    }

    void ShowMenu() {
        LoadScene("Start");
        WaitUntil([&] { return IsShown("menu/login"); });
        Wait(1);
    }

    void LogIn() {
        ShowMenu();
        Tap("menu/login");
        Tap("bg/play");
        Wait(0.5);
    }

    void PutInCloud(int gameLevel) {
        Launch("phone", gameLevel);
        LogIn();
    }

    std::filesystem::path CloudFile(const std::string& child) const {
        return root / "cloud/users/local-player" / (child + ".json");
    }
    int CloudLevel() const { return Json::parse(*ReadFile(CloudFile("walletData")))["gameLevel"]; }

    // Read while the fixture is built, before Launch moves the data folder to a subfolder of it.
    const std::filesystem::path root = DataFolder();
};

TEST_F(CloudSaveTest, ProgressTravelsToAnInstallThatIsBehind) {
    Launch("phone", 30);
    Wallet().gold = 4321;
    RoomData& room = Progress().levelDatas.emplace_back().roomDatas.emplace_back();
    room.steps.Set("sofa", {.isUnlock = true, .selectIndex = 2, .stepName = "sofa"});
    room.steps.Set("rug", {.stepName = "rug"});
    const GameProgress progress = Progress();
    LogIn();
    EXPECT_EQ(TextOf("menu/login"), "Log out");

    // At equal levels the install keeps its own 500 gold; the copy goes to one that is behind, 12
    // against 30 below.
    Launch("level-with-it", 30);
    LogIn();
    EXPECT_EQ(Wallet().gold, 500);

    Launch("behind", 12);
    Wallet().removeAds = true;
    LogIn();
    EXPECT_FALSE(IsOpen("Prefabs/buyLoad"));
    // The restart shows that the copy reached the disk. The purchase made on this install
    // survives, though the install that filled the cloud did not set it.
    Restart();
    EXPECT_EQ(Wallet().gameLevel, 30);
    EXPECT_EQ(Wallet().gold, 4321);
    EXPECT_EQ(Progress(), progress);
    EXPECT_TRUE(Wallet().removeAds);
}

TEST_F(CloudSaveTest, TheMenuNeverPushesOverACopyThatIsAheadButDeletingTheDataDoes) {
    PutInCloud(30);
    // This install is still logged in, so opening the menu is enough to raise the cloud from 30 to
    // 40.
    Launch("phone", 40);
    ShowMenu();
    EXPECT_EQ(CloudLevel(), 40);

    for (const char* failing : {"read", ""}) {
        Launch("phone", 35, {{"database.fail", failing}});
        ShowMenu();
        EXPECT_EQ(CloudLevel(), 40);
    }

    SaveManager::Instance().ResetGameData();
    CloudSdk::UpdateUserData();
    EXPECT_EQ(CloudLevel(), 1);
}

TEST_F(CloudSaveTest, NeitherCopyChangesWhenAServiceFails) {
    PutInCloud(30);
    for (const auto& [service, step] :
         Settings{{"social.fail", "login"}, {"cloud.fail", "start"}, {"database.fail", "read"}}) {
        Launch(service, 12, {{service, step}});
        LogIn();
        EXPECT_EQ(Wallet().gameLevel, 12) << service;
        EXPECT_EQ(CloudLevel(), 30) << service;
        EXPECT_TRUE(CanTap("menu/play")) << service;
        EXPECT_EQ(App().timeScale, 1) << service;
    }
}

TEST_F(CloudSaveTest, ADamagedOrIncompleteCopyIsIgnored) {
    PutInCloud(30);
    // The test leaves walletData alone, yet the level stays 12: one unreadable part rejects the
    // whole copy.
    ASSERT_TRUE(WriteFileAtomically(CloudFile("gameData"), "{\"levelDatas\":["));
    Launch("first", 12);
    LogIn();
    EXPECT_EQ(Wallet().gameLevel, 12);

    std::filesystem::remove(CloudFile("gameData"));
    Launch("second", 12);
    LogIn();
    EXPECT_EQ(Wallet().gameLevel, 12);
}

TEST_F(CloudSaveTest, ALateCopyIsNotTakenOncePlayHasBegun) {
    PutInCloud(30);
    Launch("tablet", 2, {{"database.delay", "15"}});
    LogIn();
    EXPECT_FALSE(CanTap("menu/play"));
    // Play opens within 10, ahead of the database's delay of 15.
    WaitFor("menu/play", 10);
    Tap("menu/play");
    Wait(10);
    EXPECT_EQ(SceneName(), "Main");
    EXPECT_EQ(Wallet().gameLevel, 2);
    EXPECT_EQ(CloudLevel(), 30);
}

TEST_F(CloudSaveTest, AUserIdCannotLeadOutOfTheUsers) {
    Launch("phone", 30, {{"socialUserId", "../../stolen"}});
    LogIn();
    CloudSdk::UpdateUserData();
    EXPECT_THAT(ReportNames("database"), IsEmpty());
}

TEST_F(CloudSaveTest, APlayerOfAnOlderVersionIsLoggedOutAndAskedToLogInAgain) {
    Launch("phone", 30);
    ASSERT_TRUE(WriteFileAtomically(DataFolder() / "social-login", "local-player"));
    Restart();
    Prefs().Set("UserId", "local-player");
    ShowMenu();
    EXPECT_EQ(TextOf("menu/login"), "Connect");
    EXPECT_THAT(Overflows(), IsEmpty());

    Tap("bg/play");
    EXPECT_TRUE(IsOpen("StandIns/LoginSheet"));
    Tap("bg/play");
    Wait(0.5);
    EXPECT_EQ(CloudLevel(), 30);

    Tap("menu/login");
    Restart();
    ShowMenu();
    EXPECT_EQ(TextOf("menu/login"), "Connect");
    EXPECT_FALSE(IsOpen("Prefabs/FacebookLayer"));
}

}  // namespace
}  // namespace hearthside

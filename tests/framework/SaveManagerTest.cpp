/*
 * Runs the save manager inside a started game and follows when its data reaches the disk: some
 * game time after a request, on leaving the foreground and on quitting. The fixture reads the file
 * through a SaveFile of its own, so its gold is what was stored and not what is in memory. The
 * last tests cover festival coins and lives.
 */
#include "framework/save/SaveManager.h"
#include "support/GameTest.h"

namespace hearthside {
namespace {

namespace fs = std::filesystem;

class SaveManagerTest : public GameTest {
protected:
    SaveManagerTest() { EnsureCanvas(); }

    static SaveManager& Saves() { return SaveManager::Instance(); }
    fs::path File() const { return DataFolder() / "GameConfig.save"; }
    int GoldOnDisk() const { return SaveFile(File()).Load({})->walletData.gold; }
};

TEST_F(SaveManagerTest, RequestsShareOneWriteThatWaitsForGameTime) {
    // The start-up's own request is written first, so that the requests below start a write of their own.
    Wait(0.2);
    fs::remove(File());
    int scheduled = 0;
    Saves().writeScheduled.Connect(App(), [&] { ++scheduled; });
    // With game time standing still, the second waited below must pass without a write.
    App().timeScale = 0;
    for (int request = 0; request < 3; ++request) {
        RequestSave();
        // The gold rises after the request, so 500 + 3 = 503 on disk shows that the write takes
        // the data as it is when it runs.
        ++Wallet().gold;
    }
    Wait(1);
    EXPECT_FALSE(fs::exists(File()));

    App().timeScale = 1;
    Wait(0.12);
    EXPECT_EQ(GoldOnDisk(), 503);
    EXPECT_EQ(scheduled, 1);
    // The handler refers to the local `scheduled` and must not outlive it.
    Saves().writeScheduled.Disconnect(App());
}

TEST_F(SaveManagerTest, ARequestAfterAFailedWriteWritesAgain) {
    Wallet().gold = 7;
    // A directory in the file's place makes the write fail.
    fs::create_directory(File());
    RequestSave();
    Wait(0.2);
    fs::remove(File());
    RequestSave();
    Wait(0.2);
    EXPECT_EQ(GoldOnDisk(), 7);
}

TEST_F(SaveManagerTest, ChangesWithoutARequestAreWrittenOnLeavingAndOnQuitting) {
    Wallet().gold = 1;
    App().SetForeground(false);
    EXPECT_EQ(GoldOnDisk(), 1);

    Wallet().gold = 2;
    Restart();
    EXPECT_EQ(Wallet().gold, 2);
}

TEST_F(SaveManagerTest, ACorruptFileGivesAFreshStartAndIsKept) {
    Quit();
    ASSERT_TRUE(WriteFileAtomically(File(), "garbage"));
    Restart();
    EXPECT_EQ(Wallet().diamond, 300);
    // The garbage is set aside when a save replaces it, which quitting brings about at the latest.
    Quit();
    EXPECT_EQ(*ReadFile(File().string() + ".unreadable"), "garbage");
}

TEST_F(SaveManagerTest, TheFirstGrantOfFestivalCoinsMakesTheRoomsRecord) {
    Saves().AddFestivalCoin(5, GameProgress::kNoFestival);
    // Taking coins from a room without a record must not create one.
    Saves().AddFestivalCoin(-5, 2);
    EXPECT_TRUE(Progress().festivalDatas.empty());

    Saves().AddFestivalCoin(30, 2);
    Saves().AddFestivalCoin(-10, 2);
    // The count is that of the room in `festivalRoom`: 0 until it is set, then 30 - 10 = 20.
    EXPECT_EQ(Saves().GetFestivalCoin(), 0);
    Progress().festivalRoom = 2;
    EXPECT_EQ(Saves().GetFestivalCoin(), 20);
}

TEST_F(SaveManagerTest, TheGoldPassRaisesTheMaximumUntilTheGameIsClosed) {
    Single().buyGoldPass = true;
    MoveClock(86'400);
    Saves().RecountLives();
    // Resetting the pass must not lower the maximum of 8 at once; the 5 comes back with the
    // restart.
    Saves().ResetPassStatus();
    Saves().RecountLives();
    EXPECT_EQ(Wallet().energy, 8);

    Restart();
    Saves().RecountLives();
    EXPECT_EQ(Wallet().energy, 5);
}

}  // namespace
}  // namespace hearthside

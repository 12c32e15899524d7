/*
 * Makes storage fail under a running game and checks that play goes on, that what was stored
 * stays, and that writing resumes by itself. The full disk is a small mounted file system or,
 * where mounting isn't allowed, an injected write error. The tests then read the save, the
 * preferences and the log directly from the data folder, since the live objects would also hold
 * what never reached the disk.
 */
#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>

#include "engine/core/Files.h"
#include "framework/save/SaveManager.h"
#include "playtest/TemporaryFolder.h"
#include "support/GameTest.h"

namespace hearthside {
namespace {

namespace fs = std::filesystem;

using testing::HasSubstr;

constexpr std::string_view kNotice = "Prefabs/SaveNotice";

/// A data folder on a small disk of its own, which a test can fill and free. Where the test may not mount
/// one, a folder whose writes fail, as a full disk's do, while it is "full".
class SmallDisk {
public:
    // A refused mount is no error: the flag then makes Fill inject faults instead. `m_folder` must
    // be declared before the flag, because the mount needs its path.
    SmallDisk()
        : m_isMounted(mount("hearthside-test", m_folder.Path().c_str(), "tmpfs", 0, "size=256k") == 0) {}
    // A copy would unmount the same folder a second time.
    SmallDisk(const SmallDisk&) = delete;
    ~SmallDisk() {
        InjectFileFault(FileAccess::Write, Path(), ENOSPC, 0);
        // A test's disk goes out of scope while the game may still have files open on it.
        // MNT_DETACH lets the mount go all the same, and it has to go before `m_folder` is
        // destroyed.
        if (m_isMounted)
            umount2(m_folder.Path().c_str(), MNT_DETACH);
    }

    const fs::path& Path() const { return m_folder.Path(); }

    void Fill() {
        if (!m_isMounted) {
            // With -1 the writes go on failing until a call with 0 ends it.
            InjectFileFault(FileAccess::Write, Path(), ENOSPC, -1);
            return;
        }
        // The 256 KiB hold about 64 of these 4096-byte blocks; the first write that fails ends the
        // loop.
        std::ofstream filler(Path() / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), block.size()))
            ;
    }

    void Free() {
        // Both steps fit either kind of disk: without a filler file, `remove` just returns false.
        InjectFileFault(FileAccess::Write, Path(), ENOSPC, 0);
        fs::remove(Path() / "filler");
    }

private:
    TemporaryFolder m_folder;
    bool m_isMounted;
};

class StorageFaultsTest : public GameTest {
protected:
    int GoldOnDisk() const { return SaveFile(DataFolder() / "GameConfig.save").Load({})->walletData.gold; }
    std::string Log() const { return BytesOf(DataFolder() / "hearthside.log"); }
};

TEST_F(StorageFaultsTest, ADiskThatFillsDuringPlayGetsTheSaveOnceItFreesAndTheNoticeMeanwhile) {
    SmallDisk disk;
    Restart({.dataFolder = disk.Path()});
    EnsureCanvas();
    Wallet().gold = 100;
    RequestSave();
    Wait(0.2);
    ASSERT_EQ(GoldOnDisk(), 100);
    EXPECT_FALSE(IsOpen(kNotice));

    disk.Fill();
    Wallet().gold = 200;
    // The preferences live on the same disk, so they have to be caught up later too.
    Prefs().Set("holiday_style", 2);
    RequestSave();
    Wait(0.2);
    EXPECT_EQ(GoldOnDisk(), 100);
    EXPECT_TRUE(IsOpen(kNotice));
    EXPECT_THAT(Texts(), testing::Contains(HasSubstr("progress can't be saved")));
    // Play goes on beneath it, and the next scene keeps it.
    LoadScene("Start");
    Wait(3);
    EXPECT_TRUE(IsOpen(kNotice));
    EXPECT_EQ(Wallet().gold, 200);

    disk.Free();
    // No new request is made here. The game has to try again by itself within these five seconds,
    // and then close the notice.
    Wait(5);
    EXPECT_EQ(GoldOnDisk(), 200);
    EXPECT_FALSE(IsOpen(kNotice));
    EXPECT_EQ(Prefs().UnwrittenKeys(), std::vector<std::string>());
    EXPECT_THAT(BytesOf(DataFolder() / "preferences.json"), HasSubstr("\"holiday_style\": 2"));
    EXPECT_THAT(Log(), HasSubstr("The records are written again"));

    // A quit that can't write says what it loses, where the log can take it.
    InjectFileFault(FileAccess::Write, disk.Path(), EROFS, -1);
    Wallet().gold = 300;
    Quit();
    InjectFileFault(FileAccess::Write, disk.Path(), EROFS, 0);
    EXPECT_THAT(Log(), HasSubstr("keeps level 1, 200 gold"));
    EXPECT_THAT(Log(), HasSubstr("loses level 1, 300 gold"));
    Restart();
    EXPECT_EQ(Wallet().gold, 200);
}

TEST_F(StorageFaultsTest, ATornPreferencesFileIsKeptAsideBeforeItIsReplaced) {
    // The game has to be closed first, or it could write its own preferences over the torn file.
    Quit();
    const fs::path file = DataFolder() / "preferences.json";
    // The text breaks off inside a key, so it can't be parsed.
    const std::string torn = R"({"is_music": 0, "christ_Max_c)";
    ASSERT_TRUE(WriteFileAtomically(file, torn));
    Restart();
    Prefs().Set("is_sound", 1);
    RunFrames(1);
    EXPECT_EQ(BytesOf(file.string() + ".unreadable"), torn);
    EXPECT_THAT(BytesOf(file), HasSubstr("\"is_sound\": 1"));
}

TEST_F(StorageFaultsTest, TheLogWritesAgainAfterALineItCouldNotWrite) {
    hearthside::Log("before");
    // Writes past the log's present size now fail, as on a full disk.
    rlimit original{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &original), 0);
    // The soft limit is the log's present size, so not one more byte fits. The hard limit stays,
    // so that the old limit can be restored.
    const rlimit full{fs::file_size(DataFolder() / "hearthside.log"), original.rlim_max};
    // This must come before the limit, since the signal would otherwise kill the test at the first
    // failed write.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
    hearthside::Log("lost to the full disk");
    // The limit is lifted before the signal gets its old handling back, the reverse of the order
    // above.
    setrlimit(RLIMIT_FSIZE, &original);
    std::signal(SIGXFSZ, previous);

    hearthside::Log("after the disk freed");
    EXPECT_THAT(Log(), testing::Not(HasSubstr("lost to the full disk")));
    // The lost line is counted, and the first line that can be written again is preceded by a
    // warning with that count, here 1.
    EXPECT_THAT(Log(),
                HasSubstr("before\nwarning: lines of the log are missing here (1)\nafter the disk freed\n"));
}

}  // namespace
}  // namespace hearthside

/*
 * Starts another game on a data folder that is in use, can't be made or can't be read, and checks
 * that the start is refused with a reason and a message box. `StartAnother` makes the attempt and
 * returns both texts. `Contents` is taken before and after, to show that the attempt changed
 * nothing on disk. `Played` leaves a save behind and quits, so that the next start gets past the
 * lock and as far as reading.
 */
#include "engine/core/Files.h"
#include "framework/save/SaveManager.h"
#include "support/GameTest.h"

namespace hearthside {
namespace {

namespace fs = std::filesystem;

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Every file under a folder, with its bytes.
std::map<fs::path, std::string> Contents(const fs::path& folder) {
    // Keyed by the path below the folder, so two maps are equal only if no file has come, gone or
    // changed a byte.
    std::map<fs::path, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), folder)] = BytesOf(entry.path());
    }
    return files;
}

class RefusalTest : public GameTest {
protected:
    /// What a second start on these options says, to the terminal and in its message box.
    std::pair<std::string, std::vector<std::string>> StartAnother(const Options& options) {
        // Drops the boxes of earlier starts, so that the list returned belongs to this one.
        Machine().device.refusals.clear();
        const auto game = Game::Start(Machine().Get(), options);
        EXPECT_FALSE(game);
        return {game ? "" : game.Reason(), Machine().device.refusals};
    }

    /// Played a little and quit, so that the data folder holds a save and preferences.
    void Played() {
        EnsureCanvas();
        Wallet().gold = 4321;
        Prefs().Set("is_music", 1);
        RequestSave();
        Wait(0.2);
        Quit();
    }
};

TEST_F(RefusalTest, ASecondCopyIsRefusedWithABoxNamingTheFolderHoweverTheLockFileFares) {
    const std::string sentence =
        fmt::format("Hearthside is already running with the data folder {}.", DataFolder().string());
    const fs::path lockFile = DataFolder() / "lock";
    // While the first copy runs, its lock file is left alone, removed, or written anew. The
    // refusal must come each time, so it can't hang on that one file still being in place.
    for (const auto& fate : std::vector<std::function<void()>>{
             [] {},
             [&] { fs::remove(lockFile); },
             [&] { ASSERT_TRUE(WriteFileAtomically(lockFile, "")); },
         }) {
        fate();
        const auto [reason, boxes] = StartAnother(GetOptions());
        EXPECT_THAT(reason, HasSubstr("already running"));
        EXPECT_THAT(boxes, ElementsAre(sentence));
    }
    // The running copy plays on.
    Wait(0.5);
}

TEST_F(RefusalTest, TheBoxSpeaksTheSavedLanguageElseTheSystems) {
    Machine().device.language = Language::German;
    EXPECT_THAT(
        StartAnother(GetOptions()).second,
        ElementsAre(fmt::format("Hearthside läuft bereits mit dem Datenordner {}.", DataFolder().string())));

    EnsureCanvas();
    // The device still says German, so a Japanese box shows that the saved language goes first.
    Single().languageId = static_cast<int>(Language::Japanese);
    RequestSave();
    Wait(0.2);
    EXPECT_THAT(StartAnother(GetOptions()).second,
                ElementsAre(fmt::format("Hearthsideはデータフォルダ{}ですでに起動しています。",
                                        DataFolder().string())));
}

TEST_F(RefusalTest, AFolderThatCantBeMadeIsRefusedAndNothingIsWritten) {
    // The first copy must end before the snapshot, or its own writes could change the folder in
    // between.
    Quit();
    const fs::path file = DataFolder() / "plain-file";
    ASSERT_TRUE(WriteFileAtomically(file, "x"));
    const auto before = Contents(DataFolder());
    Options options = GetOptions();
    // Nobody can make a folder below a plain file, not even a user whom permissions don't stop, so
    // the failure is the same on each account.
    options.dataFolder = file / "data";

    const auto [reason, boxes] = StartAnother(options);
    EXPECT_THAT(reason, HasSubstr("can't write to the data folder"));
    EXPECT_THAT(boxes,
                ElementsAre(fmt::format("Hearthside can't write to its data folder {}: Not a directory.",
                                        options.dataFolder.string())));
    EXPECT_EQ(Contents(DataFolder()), before);
}

TEST_F(RefusalTest, AReadErrorOnTheFirstOpenStopsTheStartAndLeavesEveryByte) {
    Played();
    for (const char* name : {"GameConfig.save", "preferences.json"}) {
        SCOPED_TRACE(name);
        const fs::path file = DataFolder() / name;
        auto before = Contents(DataFolder());
        // Set after the snapshot, so that the start meets the error and not `Contents`.
        InjectFileFault(FileAccess::Read, file, EIO);

        const auto [reason, boxes] = StartAnother(GetOptions());
        EXPECT_EQ(reason, file.string() + ": Input/output error");
        EXPECT_THAT(boxes, ElementsAre(HasSubstr(fmt::format(
                               "can't read {}: Input/output error.\nIt has stopped", file.string()))));
        // Only the log has a line more, which says the same.
        auto after = Contents(DataFolder());
        EXPECT_THAT(after["hearthside.log"], HasSubstr("error: " + reason));
        after.erase("hearthside.log");
        before.erase("hearthside.log");
        EXPECT_EQ(after, before);
    }
    // The disk is well again, and so is the game.
    Restart();
    EXPECT_EQ(Wallet().gold, 4321);
    EXPECT_EQ(Prefs().GetInt("is_music"), 1);
    // A read error must not pass for a broken save, which would be set aside and replaced by a
    // fresh one.
    EXPECT_FALSE(fs::exists(DataFolder() / "GameConfig.save.unreadable"));
}

}  // namespace
}  // namespace hearthside

/*
 * Checks how resource paths become plain ASCII file names and back, and that an archive opened on
 * a folder finds files under either form. Callers use the readable path throughout.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "engine/resources/Archive.h"
#include "engine/resources/StoredName.h"
#include "playtest/TemporaryFolder.h"

namespace hearthside {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(StoredName, KeepsToAsciiAndGivesBackThePath) {
    // Names that hold a percent sign themselves, even one that looks like an escape, must survive
    // the round trip too.
    for (const std::string path : {"data/中文简体.json", "maps/map12.txt", "100%.txt", "%E4.txt", "é/ü"}) {
        const std::string stored = StoredName(path);
        EXPECT_TRUE(std::ranges::all_of(stored, [](char letter) { return letter > 0x20 && letter < 0x7F; }))
            << stored;
        EXPECT_EQ(ResourceName(stored), path);
    }
    // Each UTF-8 byte outside ASCII becomes a percent sign and two hex digits, so three bytes make
    // nine letters. The slash stays.
    EXPECT_EQ(StoredName("data/英语.json"), "data/%E8%8B%B1%E8%AF%AD.json");
    EXPECT_EQ(StoredName("maps/map12.txt"), "maps/map12.txt");
    EXPECT_EQ(ResourceName("50%.txt"), "50%.txt");
    // A name with broken escapes comes back unchanged, including the part that has two hex digits.
    EXPECT_EQ(ResourceName("%e8%zz%"), "%e8%zz%");
}

TEST(Archive, FindsAFileByItsPathUnderItsStoredNameOrAsItWasPutThere) {
    const TemporaryFolder folder;
    std::filesystem::create_directories(folder.Path() / "data");
    std::ofstream(folder.Path() / StoredName("data/中文简体.json")) << "stored";
    std::ofstream(folder.Path() / "data/英语.json") << "by hand";
    std::ofstream(folder.Path() / "plain.txt") << "plain";
    const auto archive = Archive::Open(folder.Path());
    ASSERT_TRUE(archive);

    EXPECT_EQ(archive->Read("data/中文简体.json"), "stored");
    EXPECT_EQ(archive->Read("data/英语.json"), "by hand");
    EXPECT_EQ(archive->Read("plain.txt"), "plain");
    EXPECT_TRUE(archive->Has("data/中文简体.json"));
    EXPECT_FALSE(archive->Has("data/中文繁体.json"));
    // Paths are listed in readable form and in order, whichever way the file was named.
    EXPECT_THAT(archive->List(), ElementsAre("data/中文简体.json", "data/英语.json", "plain.txt"));
    // A folder's files, by their paths from the top; a folder that isn't there has none.
    EXPECT_THAT(archive->List("data"), ElementsAre("data/中文简体.json", "data/英语.json"));
    EXPECT_THAT(archive->List("effects"), IsEmpty());
}

}  // namespace
}  // namespace hearthside

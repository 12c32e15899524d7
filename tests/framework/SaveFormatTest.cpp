/*
 * Tests the binary save format and the JSON cloud copy against data that the game did not write
 * itself. One test exchanges files with a program run by Mono, one feeds in hand-built streams
 * that must be refused for a given reason, and two spoil good data at random and accept either a
 * refusal or a usable save. The stream cases are joined from small builders that each return the
 * bytes of a record or of a number. The random edits come from a generator with a fixed seed, so a
 * failing round comes up again in the next run.
 */
#include <random>
#include <source_location>
#include <sys/resource.h>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/records/Binary.h"
#include "framework/PlayedSave.h"
#include "framework/save/CloudCopy.h"
#include "framework/save/SaveFile.h"
#include "framework/save/SaveRepair.h"
#include "playtest/TemporaryFolder.h"

namespace hearthside {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(SaveFormat, MonoReadsOurSaveAndWeReadItsSaves) {
    const TemporaryFolder folder;
    SaveData ours = PlayedSave();
    ours.walletData.milkreawd.clear();
    ASSERT_TRUE(SaveFile(folder.Path() / "ours").Write(ours));
    // The C# source is looked up beside this file, by the path that the compiler recorded. A
    // relative path resolves against the directory in which the test runs.
    const fs::path source =
        fs::absolute(std::source_location::current().file_name()).replace_filename("SavePeer.cs");
    // The program runs inside the temporary folder, where it finds `ours` and where the files
    // checked below are expected. Because of the `&&`, a failed compilation or run gives a status
    // other than 0.
    const std::string command = fmt::format(
        "cd '{}' && mcs -warn:0 -codepage:utf8 -out:Hearthside.exe '{}' && mono Hearthside.exe >seen",
        folder.Path().string(), source.string());
    ASSERT_EQ(std::system(command.c_str()), 0);
    const auto load = [&](const char* name) {
        const Result<SaveData> save = SaveFile(folder.Path() / name).Load({});
        EXPECT_TRUE(save) << save.Reason();
        return *save;
    };

    EXPECT_EQ(*ReadFile(folder.Path() / "seen"), "40 7 True 2024-03-07T09:05:01 2 True");
    EXPECT_EQ(load("rewritten"), ours);

    const auto [wallet, single, progress] = load("sample");
    EXPECT_EQ(wallet, (WalletData{.gold = 77, .gameLevel = 12, .toolNums = {9, 8}}));
    EXPECT_EQ(single.lastTime, kSaveTime.Seconds());
    EXPECT_EQ(single.last_iap_time, DateTime::Of(2023, 12, 1, 10));
    EXPECT_THAT(single.passFreeClaimList, ElementsAre(4, 5));
    EXPECT_THAT(single.passGoldClaimList, ElementsAre(4, 5));
    const StepData sofa{.isUnlock = true, .selectIndex = 2, .stepName = "Sofa"};
    const RoomData room{.steps = {{"Sofa", sofa}, {"Lamp", {.stepName = "Lamp"}}}, .stepList = {sofa}};
    EXPECT_EQ(progress, (GameProgress{.levelDatas = {{.roomDatas = {room, {}, room, {}}}}}));

    // Apart from the wallet, `hollow` must load as the data of a first run.
    SaveData hollow = SaveData::FirstRun({});
    hollow.walletData = ours.walletData;
    EXPECT_EQ(load("hollow"), hollow);
}

// Copies the four bytes in the machine's own order: on a little-endian machine Int(1) is 01 00 00
// 00.
std::string Int(std::int32_t number) {
    return {reinterpret_cast<const char*>(&number), sizeof number};
}

std::string Repeated(const std::string& bytes, int times) {
    std::string all;
    while (times-- > 0)
        all += bytes;
    return all;
}

/// An object of a nameless class with one member, which refers to the object of the next id.
std::string Holder(int id, const std::string& member) {
    // The zero is a char because a literal "\0" would append nothing. The name's length goes into
    // a single byte, so names must stay short.
    return "\4" + Int(id) + '\0' + Int(1) + static_cast<char>(member.size()) + member + "\2\t" + Int(id + 1);
}

/// An array whose elements all refer to the object of the next id.
std::string Fan(int id, int count) {
    // An element takes five bytes, one for the mark and four for the id, so a fan of 1000 needs
    // only about 5 kB.
    return "\20" + Int(id) + Int(count) + Repeated("\t" + Int(id + 1), count);
}

TEST(SaveFormat, HostileStreamsAreRefused) {
    // The escapes are octal: "\17" is the byte 15 and "\20" the byte 16. In the second case 40,000
    // times 40,000 is 1,600,000,000, which still fits an int32, so the refusal can't rest on an
    // overflow. In the last one three fans of 1000 lead to each other, so some 15 kB would unfold
    // into 1000 x 1000 x 1000 objects if each reference were followed by a copy.
    const std::pair<std::string, const char*> cases[] = {
        {"\17" + Int(1) + Int(INT32_MAX) + "\10", "a count is out of range"},
        {"\7" + Int(1) + "\2" + Int(2) + Int(40'000) + Int(40'000) + "\2\16" + Int(1'600'000'000),
         "more values than"},
        {"\6" + Int(1) + "\xFF\xFF\xFF\xFF\x07", "ends too early"},
        {Repeated("\20" + Int(1) + Int(1), 50'000), "nested too deeply"},
        {Holder(1, "walletData"), "walletData refers to no object"},
        {Holder(1, "somethingElse"), "holds something else"},
        {Holder(1, "walletData") + Holder(2, "gold") + Fan(3, 0), "gold has the wrong type"},
        {Holder(1, "gameProgress") + Holder(2, "levelDatas") + Fan(3, 1000) + Holder(4, "roomDatas") +
             Fan(5, 1000) + Holder(6, "stepList") + Fan(7, 1000) + Holder(8, ""),
         "beyond all proportion"},
    };
    for (const auto& [records, reason] : cases) {
        // The `s` suffix keeps the leading zero byte, at which a plain literal would end.
        const auto save = FromBinary<SaveData>("\0"s + Int(1) + Int(-1) + Int(1) + Int(0) + records + "\13");
        ASSERT_FALSE(save) << reason;
        EXPECT_THAT(save.Reason(), HasSubstr(reason));
    }
}

/// Spoils good data at random, in a process where a large allocation fails.
class SaveMutations : public testing::Test {
protected:
    static constexpr int kRounds = 4000;

    SaveMutations() {
        getrlimit(RLIMIT_DATA, &m_limit);
#ifndef __SANITIZE_ADDRESS__  // The sanitizer reserves terabytes.
        // Only the soft limit drops, to 256 MiB. A lowered hard limit could not be raised again by
        // an unprivileged process, and the destructor has to restore the old one.
        const rlimit tight{256 << 20, m_limit.rlim_max};
        setrlimit(RLIMIT_DATA, &tight);
#endif
    }
    ~SaveMutations() override {
        setrlimit(RLIMIT_DATA, &m_limit);
    }

    std::string Mutated(std::string bytes, const std::vector<std::string>& splices) {
        // Makes one to three edits, but stops once nothing is left, because Below can't take a
        // limit of 0.
        for (std::size_t edits = 1 + Below(3); edits > 0 && !bytes.empty(); --edits) {
            const std::size_t at = Below(bytes.size());
            const std::string& splice = splices[Below(splices.size())];
            // Values 4 and 5 both reach the default, so a third of the edits flip a single bit. An
            // erasure takes up to seven bytes or, as often, the whole tail. Erasing and replacing
            // stop at the end of the string: a four-byte splice put over the last byte replaces
            // one byte and adds three.
            switch (Below(6)) {
            case 0: bytes.erase(at, Below(2) ? Below(8) : bytes.size()); break;
            case 1: bytes.insert(at, bytes.substr(Below(bytes.size()), Below(40))); break;
            case 2: bytes.insert(at, splice); break;
            case 3: bytes.replace(at, splice.size(), splice); break;
            default: bytes[at] = static_cast<char>(bytes[at] ^ (1 << Below(8)));
            }
        }
        return bytes;
    }

    /// What was let in must be sound, and must survive being saved.
    static void ExpectUsable(const SaveData& save) {
        const GameProgress& progress = save.gameProgress;
        EXPECT_THAT(save.walletData.gold, testing::AllOf(testing::Ge(0), testing::Le(kMaxSavedNumber)));
        // The cast turns a negative level into a huge number, so this one check covers both ends.
        // A level equal to the size is allowed.
        EXPECT_LE(static_cast<std::size_t>(progress.selectLevel), progress.levelDatas.size());
        // The save is read back without another repair, so what was accepted must already be in a
        // form that survives writing.
        EXPECT_TRUE(*FromBinary<SaveData>(ToBinary(save, "Test")) == save);
        EXPECT_TRUE(ParseJson(JsonText(ToCloudCopy(save))));
    }

private:
    // `limit` must be above 0.
    std::size_t Below(std::size_t limit) {
        return m_random() % limit;
    }

    std::mt19937 m_random{1};
    rlimit m_limit{};
};

TEST_F(SaveMutations, OfAFileAreRefusedOrRepaired) {
    const std::string good = ToBinary(PlayedSave(), "Test");
    int accepted = 0;
    for (int round = 0; round < kRounds; ++round) {
        if (auto save = FromBinary<SaveData>(
                Mutated(good, {Int(-1), Int(1), Int(INT32_MAX), Int(INT32_MIN), "\16"}))) {
            // Data from a file needs this separate step, while the cloud test below uses the
            // result of FromCloudCopy as it comes.
            Repair(*save);
            ExpectUsable(*save);
            ++accepted;
        }
    }
    // More than 200 of the 4000 rounds must get through, or a reader that refuses everything would
    // pass.
    EXPECT_GT(accepted, kRounds / 20);
}

TEST_F(SaveMutations, OfACloudCopyAreRefusedOrRepaired) {
    const SaveData local = PlayedSave();
    const std::string good = JsonText(ToCloudCopy(local));
    int accepted = 0;
    for (int round = 0; round < kRounds; ++round) {
        // The splices aim at the edges of JSON: "214748364" put before an 8 gives 2147483648, one
        // more than an int32 holds.
        const auto copy = ParseJson(Mutated(good, {"-", "214748364", "e99", "null,", "[],", "{},", "7,"}));
        // Text that doesn't even parse becomes a Failure and counts as refused.
        if (const auto save = copy ? FromCloudCopy(*copy, local) : Failure{}) {
            ExpectUsable(*save);
            ++accepted;
        }
    }
    EXPECT_GT(accepted, kRounds / 20);
}

}  // namespace
}  // namespace hearthside

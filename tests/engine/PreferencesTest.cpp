/*
 * Writes a preferences file by hand and checks which of its values can be read back as an int or a
 * string.
 */
#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "engine/core/Preferences.h"
#include "playtest/TemporaryFolder.h"

namespace hearthside {
namespace {

TEST(Preferences, KeepOnlyTheNumbersThatAnIntHolds) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "preferences.json";
    // The wide number is 2^32 + 1, which would turn into 1 if it were cut down to 32 bits.
    ASSERT_TRUE(WriteFileAtomically(file, R"({"level": 12, "low": -2147483648, "wide": 4294967297,
        "huge": 1e300, "half": 0.5, "id": "local-player"})"));
    const Preferences preferences(file);
    EXPECT_EQ(preferences.GetInt("level"), 12);
    EXPECT_EQ(preferences.GetInt("low"), INT32_MIN);
    EXPECT_EQ(preferences.GetString("id"), "local-player");
    // Numbers that don't fit are treated as absent, not rounded or clamped.
    for (const char* key : {"wide", "huge", "half"})
        EXPECT_FALSE(preferences.Has(key)) << key;
}

}  // namespace
}  // namespace hearthside

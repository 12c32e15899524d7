#pragma once

#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "playtest/Harness.h"

namespace hearthside {

/// A file's bytes, or nothing for a file that can't be read.
inline std::string BytesOf(const std::filesystem::path& file) {
    const Result<std::string> bytes = ReadFile(file);
    return bytes ? *bytes : "";
}

/// A test with a fresh game, whose harness it is: it calls `Tap`, `Wait` and the rest directly. It fails
/// when the game has reported a problem that the test did not take with `TakeProblems`.
///
///     TEST_F(ShopTest, ClosesByItsButton) {
///         Open("Prefabs/ShopLayer");
///         Tap("close");
///         WaitUntil([&] { return !IsOpen("Prefabs/ShopLayer"); });
///     }
///
/// For other options, a fixture passes them to this constructor, or a test calls `Restart` with them.
class GameTest : public testing::Test, public Harness {
protected:
    explicit GameTest(Options options = {}) : Harness(std::move(options)) {}
    ~GameTest() override {
        Quit();
        EXPECT_THAT(Problems(), testing::IsEmpty());
    }

    /// Puts a file, such as "Prefabs/Sample.xml" or "maps/map500.txt", over the content's resources.
    void WriteResource(const std::string& file, std::string_view bytes) {
        ASSERT_TRUE(WriteFileAtomically(App().Config().appDataFolder / "Resources" / file, bytes));
    }

    /// Waits for the reward popup, lets its items land, and taps it away.
    void TakeReward() {
        WaitUntil([this] { return IsOpen("Prefabs/RewardLayer"); });
        Wait(1.1);
        while (IsOpen("Prefabs/RewardLayer")) {
            Tap("RewardLayer(Clone)");
            Wait(0.5);
        }
    }
};

}  // namespace hearthside

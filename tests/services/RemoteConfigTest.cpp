/*
 * Checks which values the remote configuration shows when the server answers, answers in part or
 * fails. The fixture's tests start the game with a service setting and read the singleton, while
 * the last test hands text straight to the parser of a fresh object and needs no game.
 */
#include "ServicesTest.h"
#include "services/cloud/CloudSdk.h"
#include "services/cloud/RemoteConfigData.h"

namespace hearthside {
namespace {

using RemoteConfigTest = ServicesTest;

const RemoteConfigData& Remote() {
    return RemoteConfigData::Instance();
}

TEST_F(RemoteConfigTest, TheBuiltInValuesHoldUnlessAFetchSucceeds) {
    struct Case {
        Settings::value_type setting;
        std::optional<std::string> version;
    };
    // With the cloud itself down or 5 late there is no version at all; once it is up, a failed
    // fetch or broken JSON leaves "0". StartWith runs two frames, too few for the delay to pass.
    for (const auto& [setting, version] :
         {Case{{"cloud.fail", "all"}, std::nullopt}, Case{{"cloud.delay", "5"}, std::nullopt},
          Case{{"remoteConfig.fail", "fetch"}, "0"}, Case{ServerHolding("{"), "0"}}) {
        SCOPED_TRACE(setting.first);
        StartWith({setting});
        EXPECT_TRUE(Remote().ad_open_show);
        EXPECT_EQ(Remote().ad_inters_win_rate, 1);
        EXPECT_EQ(Remote().GetMovesByLv(1), 0);
        EXPECT_EQ(CloudSdk::GetValue("version_num"), version);
    }
}

TEST_F(RemoteConfigTest, WhatTheServerLacksReadsAsItsRegisteredDefaultOrFalse) {
    StartWith({ServerHolding(R"({"game_rate": 1.5, "ad_inters_quit_lv": "12", "version_num": 50})")});
    EXPECT_EQ(Remote().game_rate, 1.5F);
    EXPECT_EQ(Remote().ad_inters_quit_lv, 12);
    EXPECT_EQ(CloudSdk::GetValue("version_num"), "50");
    EXPECT_EQ(Remote().ad_inters_win_lv, 7);
    EXPECT_EQ(Remote().GetMovesByLv(2), 25);
    // True when no fetch has succeeded, but a successful fetch that lacks it turns it to false.
    EXPECT_FALSE(Remote().ad_open_show);
    EXPECT_FALSE(Remote().win_role_show);
}

TEST(RemoteMoves, AreReadUpToTheFirstBadMemberAndLeaveOutWhatNoLevelCouldHave) {
    // Zero means no value. A whole number out of range is left out and reading goes on, so 100
    // gives 5, 0, 7. A fraction, an object, a repeated name or a number too big for an int stops
    // the reading, which gives 5, 0, 0. Text that is not a complete JSON object gives nothing.
    const std::pair<std::string, std::array<int, 3>> cases[] = {
        {R"({"level1":5,"level2":"6","level3":7})", {5, 6, 7}},
        {R"({"level1":5,"level2":-6,"level3":7})", {5, 0, 7}},
        {R"({"level1":5,"level2":99,"level3":7})", {5, 99, 7}},
        {R"({"level1":5,"level2":100,"level3":7})", {5, 0, 7}},
        {R"({"level1":5,"level2":"2147483619","level3":7})", {5, 0, 7}},
        {R"({"level1":5,"level2":2147483647,"level3":7})", {5, 0, 7}},
        {R"({"level1":5,"level2":6.5,"level3":7})", {5, 0, 0}},
        {R"({"level1":5,"level2":{"level2":6},"level3":7})", {5, 0, 0}},
        {R"({"level1":5,"level2":99999999999,"level3":7})", {5, 0, 0}},
        {R"({"level1":5,"level1":6,"level3":7})", {5, 0, 0}},
        {R"({"level1":5,)", {0, 0, 0}},
        {"[5]", {0, 0, 0}},
    };
    for (const auto& [text, moves] : cases) {
        RemoteConfigData remote;
        remote.MovesJsonToList(text);
        EXPECT_EQ((std::array{remote.GetMovesByLv(1), remote.GetMovesByLv(2), remote.GetMovesByLv(3)}), moves)
            << text;
    }
}

}  // namespace
}  // namespace hearthside

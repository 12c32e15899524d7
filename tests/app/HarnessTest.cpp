/*
 * Drives a running game by text commands and by the fixture's own helpers, and checks the answers.
 * `Ask` hands a line to `Command::Answer`, with the fixture as the game to act on, and gets JSON
 * back. `OpenSample` writes and opens a small screen for the tests that tap or list things. The
 * rest try bad lines, a restart, network access, random play and the lock on the data folder.
 */
#include "engine/widgets/Button.h"
#include "playtest/Command.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

namespace hearthside {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

class HarnessTest : public GameTest {
protected:
    /// Two buttons, of which a card hides one wholly and the other but for its rim.
    void OpenSample() {
        // The images share one centre and later ones lie on top. The card of 300 covers all of
        // "hidden" and leaves a rim of 50 on each side of the image of 400.
        WriteResource("Sample.xml", R"(
            <node anchor="fill">
              <image name="rim" size="400,400" script="Button"/>
              <image name="hidden" size="50,50" script="Button"/>
              <image name="card" size="300,300">
                <text name="fits" size="200,40" text="Welcome home"/>
                <text name="long" size="20,20" at="0,60" shrink="false" text="Much too long"/>
                <text name="edge" at="640,0" text="Half outside"/>
                <text name="unseen" alpha="0" text="Unseen"/>
              </image>
            </node>)");
        Open("Sample");
    }

    Json Ask(std::string_view line) { return Command::Answer(*this, line); }
};

TEST_F(HarnessTest, TapsAndListsOnlyWhatAPlayerCouldReach) {
    OpenSample();
    int clicks = 0;
    NodeAt("rim").Get<Button>()->clicked.Connect(App(), [&] { ++clicks; });

    EXPECT_EQ(Ask("tap Sample/rim")["ok"], true);
    // "im" is only the end of "rim": part of a name must not match.
    for (const char* miss : {"tap hidden", "tap im", "tap nothing"})
        EXPECT_EQ(Ask(miss)["ok"], false) << miss;
    // The middle of the window lies on the card, so the tap is carried out but reaches no button,
    // and the count stays at 1.
    EXPECT_EQ(Ask("tap 640 360")["ok"], true);
    EXPECT_EQ(clicks, 1);

    const Json screen = Ask("screen");
    ASSERT_EQ(screen["buttons"].size(), 1U);
    // Feeds the listed place back as it was printed, which must hit the button.
    Ask(fmt::format("tap {} {}", screen["buttons"][0]["x"].dump(), screen["buttons"][0]["y"].dump()));
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(screen["open"], Json::array({"Sample"}));
    EXPECT_THAT(Texts(), ElementsAre("Welcome home", "Much too long", "Half outside"));
    EXPECT_THAT(Overflows(), ElementsAre(EndsWith("/long"), EndsWith("/edge")));
}

TEST_F(HarnessTest, ABadLineIsAnErrorAndRunsNoFrame) {
    for (const char* line : {"", "dance", "wait", "wait soon", "wait -1", "wait 1 2", "wait 1e99",
                             "drag 1 2 3", "tap 1 nan", "key front", "scene Nowhere", "open Nothing",
                             "pref key [1]", "monkey 1.5", "shot /proc/none/x.png", "\xFF"}) {
        // Goes through text and back, so that even the answer to the lone byte 0xFF has to be
        // valid JSON.
        const Json answer = *ParseJson(JsonText(Ask(line)));
        EXPECT_EQ(answer["ok"], false) << line;
        EXPECT_NE(answer["error"], "") << line;
    }
    EXPECT_EQ(Ask("stats")["frames"], 0);
}

TEST_F(HarnessTest, TheDateFollowsTheFramesAndPreferencesOutliveARestart) {
    EnsureCanvas();
    const DateTime start = Now();
    Ask("pref count 3");
    Ask(R"(pref name "3")");
    Ask("wait 10");
    Ask("clock -86400");
    ReportProblem("before the restart");
    // 10 seconds at 60 frames each; the other commands add no frame.
    EXPECT_EQ(Ask("stats")["frames"], 600);

    Restart();

    // Both the 10 seconds played and the day taken off by "clock" must outlast the restart.
    EXPECT_EQ(Now(), start.Plus(10 - 86400));
    EXPECT_EQ(Ask("pref count")["value"], 3);
    EXPECT_EQ(Ask("pref name")["value"], "3");
    EXPECT_EQ(Ask("pref other")["value"], nullptr);
    EXPECT_THAT(TakeProblems(), ElementsAre("before the restart"));
}

TEST_F(HarnessTest, ReachesOnlyAGivenAddressAndWaitsForItsAnswer) {
    LoopbackServer server(LoopbackServer::Answer(200, "hello"));
    const auto fetch = [&] {
        EnsureCanvas();
        // Captured by reference, so the answer has to come within the one frame run below;
        // otherwise this text is what the test sees.
        std::string outcome = "no answer";
        App().HttpGet(App(), server.Url(), 20, [&](const HttpResponse& response) {
            outcome = response.error.empty() ? response.body : "refused";
        });
        RunFrames(1);
        return outcome;
    };
    EXPECT_EQ(fetch(), "refused");
    EXPECT_THAT(server.Requests(), testing::IsEmpty());

    Restart({.settings = {{"anyHost", server.Address()}}});
    EXPECT_EQ(fetch(), "hello");
}

TEST_F(HarnessTest, TheMonkeyPlaysAndNoticesALock) {
    OpenSample();
    EXPECT_EQ(Ask("monkey 20")["visited"], Json::array({"Sample"}));

    // Larger than the window, the card now covers the rim as well, and no button is left to reach.
    NodeAt("card").SetSize({2000, 2000});
    EXPECT_THAT(Ask("monkey 1")["error"].get<std::string>(), HasSubstr("nothing has been reachable"));
}

TEST_F(HarnessTest, TheMonkeySoakPlaysInstallsOfItsOwnAndThenGoesOnWithThisGame) {
    // A mark in this game's own preferences, which must still be there after the soak.
    Ask("pref DEBUG_INFO 7");
    const Json answer = Ask("monkeysoak 1 20");
    EXPECT_EQ(answer["ok"], true) << answer.dump();
    EXPECT_EQ(answer["runs"], 1);
    EXPECT_EQ(answer["inputs"], 20);
    EXPECT_EQ(answer["faults"], Json::array());
    EXPECT_EQ(Ask("pref DEBUG_INFO")["value"], 7);
    EXPECT_EQ(Ask("wait 1")["ok"], true);
}

TEST_F(HarnessTest, ASecondGameCannotShareTheDataFolder) {
    const auto second = Game::Start(Machine().Get(), GetOptions());
    ASSERT_FALSE(second);
    EXPECT_THAT(second.Reason(), HasSubstr("already running"));
}

}  // namespace
}  // namespace hearthside

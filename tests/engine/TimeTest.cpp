/*
 * Moves the engine's time on by hand to check scheduled calls, tweens, easing curves, clips and
 * the pacing of frames. The Time tests share one node on a canvas: they start work on it, let time
 * pass with Wait or RunFrames, then read where things stand. Most FramePacer tests pass in
 * invented time points, so their results do not hang on the machine's speed; one uses the real
 * clock, as WaitForNext takes no time argument.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Tweens.h"
#include "engine/time/FramePacer.h"
#include "support/GameTest.h"

namespace hearthside {
namespace {

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "it is at " << arg.x << ", " << arg.y;
    return glm::distance(arg, Vec2(x, y)) < 0.05F;
}

class Time : public GameTest {
protected:
    /// Where the clips of `root` have posed its node "arm" after that long, once arranged.
    Vec2 ArmOffsetAfter(const Ref<Node>& root, double seconds) {
        Wait(seconds);
        App().GetStage().Arrange();
        return root->Find("arm")->pose.offset;
    }

    Node& node = EnsureCanvas().AddChild("node");
};

TEST_F(Time, CallsOfOneFrameRunByDueTimeThenBySchedulingAndCarryLeftoverTime) {
    std::string order;
    node.After(0.012, [&] { order += 'd'; });
    // Wait is qualified because inside a test the plain name finds the fixture's own member, which
    // lets time pass instead of building a step.
    node.Play(Sequence(hearthside::Wait(0.001), hearthside::Wait(0.002)).Then([&] { order += 'a'; }));
    node.After(0.003, [&] {
        order += 'b';
        node.After(0.005, [&] { order += 'c'; });
    });
    // One frame covers all four calls. a and b fall due at 3 ms and run in the order they were
    // scheduled, c counts from b's due time and comes at 8 ms, and d comes last at 12 ms although
    // it was asked for first.
    RunFrames(1);
    EXPECT_EQ(order, "abcd");

    int ticks = 0;
    node.Every(0.01, 0.01, [&] { ++ticks; });
    RunFrames(60);
    node.CancelCalls();
    RunFrames(60);
    // Sixty frames make one second, or 100 ticks of 0.01 s, so a single frame can hold more than
    // one tick. The second after CancelCalls adds none.
    EXPECT_EQ(ticks, 100);
}

TEST(Ease, TheBackEasesGoAsFarBeyondTheirEndsAsTheyAreTold) {
    for (const float t : {0.1F, 0.5F, 0.8F}) {
        EXPECT_NEAR(Eased(Ease::OutBack, t, 1.70158F), Eased(Ease::OutBack, t), 1e-5F);
        EXPECT_NEAR(Eased(Ease::InBack, t, 1.70158F), Eased(Ease::InBack, t), 1e-5F);
    }
    // With 0.6 it goes about 1% beyond its end, where the default goes 10%.
    float peak = 0;
    for (int i = 0; i <= 100; ++i)
        peak = std::max(peak, Eased(Ease::OutBack, i / 100.0F, 0.6F));
    EXPECT_GT(peak, 1.01F);
    EXPECT_LT(peak, 1.03F);
    EXPECT_LT(Eased(Ease::InBack, 0.3F, 0.6F), 0);
}

TEST_F(Time, GameTimeIsScaledAndHeldButRealTimeIsNot) {
    auto sheet = std::make_unique<Object>();
    sheet->UseRealTime();
    bool realCallCame = false;
    sheet->After(0.5, [&] { realCallCame = true; });
    node.Play(MoveBy(node, {100, 0}, 1).Eased(Ease::Linear));
    App().timeScale = 2;
    App().HoldTime(*sheet);
    Wait(1);
    EXPECT_TRUE(realCallCame);
    EXPECT_THAT(node.LocalPosition(), IsAt(0, 0));
    // Destroying the sheet ends its hold on game time. The 0.25 s that follow count double at a
    // timeScale of 2, which is half of the one-second move.
    sheet.reset();
    Wait(0.25);
    EXPECT_THAT(node.LocalPosition(), IsAt(50, 0));
}

TEST_F(Time, StepsStartFromWhatTheyFindAndRelativeMovesAddUp) {
    // The second MoveTo takes its start when its turn comes, after the call has put the node at
    // 100. At 0.6 s it is halfway through: 100 + 0.5 × 100 = 150.
    node.Play(Sequence(MoveTo(node, {10, 0}, 0.1), Call([&] {
                           node.SetLocalPosition({100, 0});
                       }),
                       MoveTo(node, {200, 0}, 1).Eased(Ease::Linear)));
    Wait(0.6);
    EXPECT_THAT(node.LocalPosition(), IsAt(150, 0));
    StopTweens(node);
    node.Play(MoveBy(node, {0, 30}, 0.3));
    // Both relative moves run on the node at once: x goes 150 - 3 × 50 = 0 and y goes 30 + 3 × 5 =
    // 45.
    node.Play(MoveBy(node, {-50, 5}, 0.1).Looped(3));
    Wait(1);
    EXPECT_THAT(node.LocalPosition(), IsAt(0, 45));
    EXPECT_EQ(App().GameTime().LiveTweens(), 0);
}

TEST_F(Time, JumpsAndCurvesKeepTheirShapeUnderAScaledParent) {
    node.SetScale(2);
    Node& child = node.AddChild("child");
    child.Play(JumpToWorld(child, {200, 0}, 10, 1));
    Wait(0.5);
    EXPECT_THAT(child.WorldPosition(), IsAt(100, 60));
    Wait(0.5);
    // The path is a cubic curve from where the jump ended, (100, 0) in the parent's units.
    // Halfway, x is (100 + 3 × 100 + 3 × 300 + 300) / 8 = 200 and y is (3 × 100 + 3 × 100) / 8 =
    // 75, and the curve runs level there. Its end at 300 doubles to 600 in the world.
    child.Play(Follow(child, {{100, 100}, {300, 100}, {300, 0}, true}, 1).Eased(Ease::Linear));
    Wait(0.5);
    EXPECT_THAT(child.LocalPosition(), IsAt(200, 75));
    EXPECT_NEAR(child.rotation, 0, 0.5);
    Wait(0.5);
    EXPECT_THAT(child.WorldPosition(), IsAt(600, 0));
}

TEST_F(Time, AQueuedClipFollowsTheEndOfALoopAndTheLastPoseHolds) {
    WriteResource("T.xml", R"(<node play="idle">
        <node name="arm"/>
        <clip name="idle" loop="true"><track node="arm" y="0:0 1:10" ease="linear"/></clip>
        <clip name="reach"><track node="arm" x="0:0 1:100" ease="linear"/></clip></node>)");
    const Ref<Node> root = Instantiate("T", node);
    EXPECT_THAT(ArmOffsetAfter(root, 1.5), IsAt(0, 5));
    root->Get<ClipPlayer>()->QueueClip("reach");
    // The loop still had 0.5 s of its second pass to go, so the queued clip has run for 0.25 s,
    // and y, which it does not move, is back at 0.
    EXPECT_THAT(ArmOffsetAfter(root, 0.75), IsAt(25, 0));
    EXPECT_THAT(ArmOffsetAfter(root, 5), IsAt(100, 0));
}

TEST_F(Time, AClipPlayerThatStoodAsideWithNothingToPlayPlaysAndStopsAgain) {
    WriteResource("T.xml", R"(<node>
        <node name="arm"/>
        <clip name="reach"><track node="arm" x="0:0 1:100" ease="linear"/></clip></node>)");
    const Ref<Node> root = Instantiate("T", node);
    ClipPlayer& player = *root->Get<ClipPlayer>();
    // Arranged with nothing to play, it stands aside; each call below brings it back.
    EXPECT_THAT(ArmOffsetAfter(root, 0.5), IsAt(0, 0));
    // The second round starts from a player that was stopped and then left idle, where the first
    // starts from one that has not played yet.
    for (int round = 0; round < 2; ++round) {
        player.PlayClip("reach");
        EXPECT_THAT(ArmOffsetAfter(root, 0.5), IsAt(50, 0));
        EXPECT_THAT(ArmOffsetAfter(root, 1), IsAt(100, 0));
        player.Stop();
        EXPECT_THAT(ArmOffsetAfter(root, 0.1), IsAt(0, 0));
        EXPECT_THAT(ArmOffsetAfter(root, 0.1), IsAt(0, 0));
    }
    player.QueueClip("reach");
    EXPECT_THAT(ArmOffsetAfter(root, 0.25), IsAt(25, 0));
}

TEST(Ease, TheSoftInBackDipsLessThanTheInBack) {
    // Overshoots of 1.2 and 1.70158 dip back to about 5 % and 10 % of the way.
    float soft = 0;
    float back = 0;
    for (int i = 0; i <= 100; ++i) {
        soft = std::min(soft, Eased(Ease::InBackSoft, static_cast<float>(i) / 100));
        back = std::min(back, Eased(Ease::InBack, static_cast<float>(i) / 100));
    }
    // The low point lies at t = 2s / (3(s + 1)), about 0.364 and 0.420 for these overshoots, so
    // steps of a hundredth come well within the tolerance.
    EXPECT_NEAR(soft, -0.053F, 0.002F);
    EXPECT_NEAR(back, -0.100F, 0.002F);
    EXPECT_EQ(Eased(Ease::InBackSoft, 1), 1);
    EXPECT_EQ(EaseNamed("inBackSoft"), Ease::InBackSoft);
}

TEST(FramePacer, FramesComeHalfAsOftenOnceTheScreenIsStillUntilItChangesOrThePlayerActs) {
    using Clock = FramePacer::Clock;
    const Clock::time_point start{};
    FramePacer pacer(start);
    Clock::time_point now = start;
    // Each frame takes no time, and the next starts when it is due.
    const auto gaps = [&](int count, bool hasShown) {
        std::vector<int> periods;
        for (int i = 0; i < count; ++i) {
            const Clock::time_point next = pacer.Next(hasShown, now);
            periods.push_back(static_cast<int>((next - now) / FramePacer::kPeriod));
            now = next;
        }
        return periods;
    };
    EXPECT_EQ(gaps(3, true), std::vector<int>(3, 1));
    // The frame that makes it still enough is the first to be followed by a long wait.
    std::vector<int> still(FramePacer::kStillFramesBeforeEasing + 2, 1);
    // With a limit of N still frames, the first N - 1 gaps last one period, and the Nth and the
    // two after it are long.
    still.end()[-3] = still.end()[-2] = still.end()[-1] = FramePacer::kEasedPeriods;
    EXPECT_EQ(gaps(FramePacer::kStillFramesBeforeEasing + 2, false), still);
    EXPECT_TRUE(pacer.IsEasing());
    EXPECT_EQ(gaps(2, true), std::vector<int>(2, 1));
    EXPECT_FALSE(pacer.IsEasing());

    std::ignore = gaps(FramePacer::kStillFramesBeforeEasing, false);
    ASSERT_TRUE(pacer.IsEasing());
    now += FramePacer::kPeriod / 2;
    // Waking in the middle of a long wait makes the next frame due now and restarts the count of
    // still frames, so the gap after it is one period and nothing counts as late.
    pacer.Wake(now);
    EXPECT_FALSE(pacer.IsEasing());
    EXPECT_EQ(pacer.Next(false, now), now + FramePacer::kPeriod);
    EXPECT_EQ(pacer.LateFrames(), 0);
}

TEST(FramePacer, TheWaitForEventsIsRoundedUpToMillisecondsAndIsNoneOnceTheFrameIsDue) {
    using namespace std::chrono_literals;
    using Clock = FramePacer::Clock;
    const Clock::time_point due = Clock::time_point{} + FramePacer::kPeriod;
    FramePacer pacer(Clock::time_point{});
    ASSERT_EQ(pacer.Next(true, Clock::time_point{}), due);
    // A period is a little under 17 ms. After 16 ms less than 1 ms is left, and rounding that down
    // to 0 would end the wait early. Past the due time the answer is 0, not a negative wait.
    const std::vector<std::pair<Clock::duration, std::chrono::milliseconds>> cases{
        {16ms, 1ms}, {FramePacer::kPeriod - 200us, 1ms}, {1ms, 16ms},
        {0ms, 17ms}, {FramePacer::kPeriod, 0ms},         {30ms, 0ms}};
    for (const auto& [elapsed, patience] : cases)
        EXPECT_EQ(pacer.Patience(Clock::time_point{} + elapsed), patience) << elapsed.count();
}

TEST(FramePacer, WhileEasedItWaitsForEventsUntilTheFrameIsDueAndOneThatComesWakesIt) {
    using Clock = FramePacer::Clock;
    const Clock::time_point start = Clock::now();
    FramePacer pacer(start);
    // Still frames that take no time put the next far enough ahead that nothing here sleeps.
    for (int i = 0; i < FramePacer::kStillFramesBeforeEasing; ++i)
        std::ignore = pacer.Next(false, start);
    ASSERT_TRUE(pacer.IsEasing());
    std::vector<std::chrono::milliseconds> waits;
    for (const bool doesAnyCome : {false, true}) {
        pacer.WaitForNext(false, [&](std::chrono::milliseconds patience) {
            // This returns without waiting, so hardly any time passes between the rounds while the
            // deadline moves on by a long wait. That makes the second patience the greater, and
            // returning true in that round wakes the pacer.
            waits.push_back(patience);
            return doesAnyCome;
        });
    }
    ASSERT_EQ(waits.size(), 2U);
    EXPECT_GT(waits[1], waits[0]);
    EXPECT_FALSE(pacer.IsEasing());
    EXPECT_LE(pacer.Patience(Clock::now()), std::chrono::milliseconds(0));
}

TEST(FramePacer, ALateFrameIsFollowedAtOnceAndTheLostTimeIsNotMadeUp) {
    using Clock = FramePacer::Clock;
    FramePacer pacer(Clock::time_point{});
    const Clock::time_point late = Clock::time_point{} + 5 * FramePacer::kPeriod / 2;
    // The frame was due after 1 period and comes at 2.5. The next one is due at once, and later
    // deadlines count from there, so the 1.5 periods lost are not caught up by shorter gaps.
    EXPECT_EQ(pacer.Next(true, late), late);
    EXPECT_EQ(pacer.Next(true, late), late + FramePacer::kPeriod);
    EXPECT_EQ(pacer.LateFrames(), 1);
}

}  // namespace
}  // namespace hearthside

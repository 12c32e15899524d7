#include <map>

#include "framework/config/LoadConfig.h"
#include "framework/language/LanguageMgr.h"
#include "framework/save/SaveManager.h"
#include "match3/GameControl.h"
#include "playtest/BoardSight.h"
#include "playtest/Command.h"
#include "playtest/Sight.h"
#include "support/GameTest.h"

namespace hearthside {
namespace {

/// Every level that teaches something, and the seeds that each is played on.
constexpr std::array kTutorialLevels{1,  2,   3,   4,   5,   6,   7,   8,   9,   12,  13,
                                     17, 21,  24,  25,  27,  32,  36,  52,  62,  73,  84,
                                     96, 121, 154, 302, 303, 309, 310, 314, 339, 350, 1620};
constexpr std::array<std::uint64_t, 3> kSeeds{1, 77, 4242};

/// The levels that teach a tool, by the tool bar's button.
const std::map<int, int> kToolLevels{{12, 0}, {24, 1}, {27, 2}, {32, 3}};

std::string SwipeWord(Cell from, Cell to) {
    if (to.x > from.x)
        return "right";
    if (to.x < from.x)
        return "left";
    return to.y > from.y ? "up" : "down";
}

/// Plays a tutorial level by pointer, doing what each step shows, on one seed.
class Tutorial : public GameTest, public testing::WithParamInterface<int> {
protected:
    void Ask(const std::string& line) {
        const Json answer = Command::Answer(*this, line);
        ASSERT_TRUE(answer.value("ok", false)) << line << ": " << answer.dump();
    }

    GameControl& Control() const { return *boardsight::Control(); }

    std::string ShownText() const {
        return IsShown("guide(Clone)/guideNode/guideTxt") ? TextOf("guide(Clone)/guideNode/guideTxt") : "";
    }

    /// The step's text box, with its "tap to continue", covers none of the pieces that the step points at,
    /// nor those just above them.
    void ExpectBoxLeavesInSight(const GuideStep& step) const {
        const Transform toWindow = App().GetStage().WorldToWindow();
        std::vector<Rect> box;
        for (const std::string_view part : {"guide(Clone)/guideNode", "guide(Clone)/guideNode/tapObject"}) {
            if (IsShown(part)) {
                const Node& node = NodeAt(part);
                box.push_back(toWindow * (node.ToWorld() * node.Area()));
            }
        }
        for (const std::vector<Cell>* cells : {&step.showPoints, &step.swapPoints}) {
            for (const Cell cell : *cells) {
                for (const Cell seen : {cell, Cell{cell.x, cell.y + 1}}) {
                    const Vec2 centre = boardsight::CellPoint(seen);
                    const Vec2 half =
                        glm::abs(boardsight::CellPoint({seen.x + 1, seen.y + 1}) - centre) * 0.5F;
                    for (const Rect& part : box)
                        EXPECT_TRUE(part.Intersection({centre - half, centre + half}).IsEmpty())
                            << "the text box covers (" << seen.x << ", " << seen.y << ")";
                }
            }
        }
    }

    /// Waits for the step's text, then does what it asks. `tool` is the tool bar's button of a tool lesson.
    void PlayStep(int level, int index, const GuideStep& step, std::optional<int> tool) {
        const std::string text = TextOr(fmt::format("guide level{}_{}", level, index + 1), step.guideText);
        WaitUntil([&] { return ShownText() == text; });
        Wait(0.5);
        EXPECT_THAT(Texts(), testing::Contains(testing::HasSubstr(text)));
        ExpectBoxLeavesInSight(step);

        const int moves = Control().board.m_moveNum;
        if (tool && index == 0) {
            // The button is lifted above the dark, and picking the tool up shows the next step.
            Tap(fmt::format("guide(Clone)/tool{}", *tool));
            EXPECT_EQ(Control().m_toolIndex, *tool);
            return;
        }
        if (step.swapPoints.size() >= 2) {
            const Cell from = step.swapPoints[0];
            Ask(fmt::format("swipe {} {} {}", from.x, from.y, SwipeWord(from, step.swapPoints[1])));
        } else if (step.swapPoints.size() == 1) {
            Ask(fmt::format("cell {} {}", step.swapPoints[0].x, step.swapPoints[0].y));
        } else {
            Tap("guide(Clone)/panel");
            return;
        }
        if (tool) {
            // A tool costs no move.
            WaitUntil([&] { return !Control().GuideSwitch; }, 5);
            EXPECT_EQ(Control().board.m_moveNum, moves);
        } else {
            // A move that the board refuses is not spent: the shown one always is.
            WaitUntil([&] { return Control().board.m_moveNum == moves - 1; }, 5);
            EXPECT_FALSE(Control().GuideSwitch);
        }
        Ask("settle");
    }
};

TEST_P(Tutorial, IsPlayedToItsEndByDoingWhatItShows) {
    const int level = GetParam();
    const GuideConfig config = LoadConfig<GuideConfig>(fmt::format("m3game/guide/level{}", level));
    ASSERT_FALSE(config.stepList.empty());
    const auto lesson = kToolLevels.find(level);
    const std::optional<int> tool =
        lesson != kToolLevels.end() ? std::optional<int>(lesson->second) : std::nullopt;
    for (const std::uint64_t seed : kSeeds) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        Options options;
        options.seed = seed;
        Restart(options);
        Wallet().gameLevel = level;
        // The save outlives a restart: the lesson of the seed before is forgotten.
        for (bool* learnt : {&Single().gruide_tool_12, &Single().gruide_tool_24, &Single().gruide_tool_27,
                             &Single().gruide_tool_32})
            *learnt = false;
        const auto toolsOwned = Wallet().toolNums;
        LoadScene("game");
        for (std::size_t i = 0; i < config.stepList.size(); ++i) {
            SCOPED_TRACE(fmt::format("step {}", i + 1));
            PlayStep(level, static_cast<int>(i), config.stepList[i], tool);
            if (HasFatalFailure() || HasNonfatalFailure())
                return;
        }
        // Past its last step the level is played as any other.
        Wait(2);
        WaitUntil([&] { return boardsight::IsAtRest() || boardsight::Outcome() != "playing"; });
        EXPECT_FALSE(Control().GuideSwitch);
        EXPECT_EQ(ShownText(), "");
        if (tool) {
            // The lesson's tool was free, it is learnt, and its button is back on the tool bar.
            EXPECT_EQ(Wallet().toolNums, toolsOwned);
            EXPECT_EQ(Control().gameGuide->StepNum(), 3);
            const std::map<int, bool> learnt{{12, Single().gruide_tool_12},
                                             {24, Single().gruide_tool_24},
                                             {27, Single().gruide_tool_27},
                                             {32, Single().gruide_tool_32}};
            EXPECT_TRUE(learnt.at(level));
            EXPECT_TRUE(IsShown(fmt::format("m_toolBg/tool{}", *tool)));
        }
    }
}

/// Where the frame of a step that points at the goal panel lies, in the panel's own units from its pivot.
Vec2 FrameOnPanel(Harness& game, int level) {
    Wallet().gameLevel = level;
    Single().storySection = 5;
    game.LoadScene("game");
    game.WaitUntil([&] { return game.IsShown("guide(Clone)/decoObj"); });
    const Node& frame = game.NodeAt("guide(Clone)/decoObj");
    const Transform panel = game.NodeAt("m_targetBg").ToWorld();
    return panel.Inverse() * frame.WorldPosition();
}

TEST(TutorialFrames, StayOnTheGoalPanelOnEveryShapeOfWindow) {
    // Level 8 points at the energy meter at once; level 1 at its goals after the first swipe.
    std::optional<Vec2> reference;
    for (const glm::ivec2 size :
         {glm::ivec2{1280, 720}, glm::ivec2{960, 720}, glm::ivec2{1680, 720}, glm::ivec2{2100, 720}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        Options options;
        options.size = size;
        Harness game(options);
        const Vec2 frame = FrameOnPanel(game, 8);
        if (!reference)
            reference = frame;
        EXPECT_NEAR(frame.x, reference->x, 1);
        EXPECT_NEAR(frame.y, reference->y, 1);
        EXPECT_THAT(game.Problems(), testing::IsEmpty());
    }
}

TEST(TutorialAssets, HaveTheStepsOfTheirLevelAndWaitForATapOnlyWhereTheyPointThingsOut) {
    // The levels whose steps wait for a tap on the overlay, and those with two steps.
    const std::map<int, std::vector<bool>> tapSteps{
        {1, {false, true}}, {8, {true}}, {62, {true}}, {96, {true, false}}, {302, {true, false}}};
    const std::vector<int> twoSteps{1, 2, 3, 4, 5, 12, 24, 27, 32, 96, 302};
    for (const int level : kTutorialLevels) {
        SCOPED_TRACE(level);
        Harness game;
        const GuideConfig config = LoadConfig<GuideConfig>(fmt::format("m3game/guide/level{}", level));
        EXPECT_EQ(config.level, level);
        const std::size_t steps = std::ranges::find(twoSteps, level) != twoSteps.end() ? 2 : 1;
        ASSERT_EQ(config.stepList.size(), steps);
        std::vector<bool> taps;
        for (const GuideStep& step : config.stepList)
            taps.push_back(step.isShowTap);
        const auto expected = tapSteps.find(level);
        EXPECT_EQ(taps, expected != tapSteps.end() ? expected->second : std::vector<bool>(steps, false));
    }
}

class TutorialStep : public GameTest {
protected:
    GameControl& Enter(int level) {
        Wallet().gameLevel = level;
        LoadScene("game");
        WaitUntil([] { return boardsight::Control() && IsShownText(); });
        return *boardsight::Control();
    }

    static bool IsShownText() { return static_cast<bool>(sight::Find("guide(Clone)/guideNode/guideTxt")); }
};

TEST_F(TutorialStep, RefusesASwapOutsideItsCellsAndStaysOnScreen) {
    GameControl& control = Enter(1);
    Wait(1);
    ASSERT_TRUE(control.GuideSwitch);
    const int moves = control.board.m_moveNum;
    // Both cells are uncovered, but only the heart's swap is the step's.
    Drag(boardsight::CellPoint({3, 3}), boardsight::CellPoint({3, 3}) + Vec2{-60, 0});
    Wait(1);
    EXPECT_EQ(control.board.m_moveNum, moves);
    EXPECT_TRUE(control.GuideSwitch);
    EXPECT_EQ(TextOf("guide(Clone)/guideNode/guideTxt"), "Swipe the heart down to line up three of a kind!");
    EXPECT_EQ(control.gameGuide->StepNum(), 1);
}

TEST_F(TutorialStep, WaitsUnseenUnderTheSettingsFanAndComesBackWhenItFolds) {
    Enter(2);
    Wait(1);
    Node& overlay = NodeAt("guide(Clone)");
    Tap("btn_Setting/setBtn");
    Wait(0.5);
    EXPECT_FLOAT_EQ(overlay.alpha, 0);
    Tap("btn_Setting/setBtn");
    Wait(0.5);
    EXPECT_FLOAT_EQ(overlay.alpha, 1);
    EXPECT_TRUE(IsShownText());
}

TEST_F(TutorialStep, ALearntToolIsNotTaughtAgain) {
    Single().gruide_tool_12 = true;
    Wallet().gameLevel = 12;
    LoadScene("game");
    WaitUntil([] { return boardsight::Control() && boardsight::IsAtRest(); });
    Wait(2);
    EXPECT_FALSE(IsShownText());
    EXPECT_FALSE(boardsight::Control()->GuideSwitch);
    EXPECT_EQ(boardsight::Control()->gameGuide->StepNum(), 0);
}

TEST_F(TutorialStep, OfTheMeterStartsTheFlyerOnTheTapAndThenOffersTheBoosters) {
    GameControl& control = Enter(8);
    Wait(1);
    EXPECT_FALSE(control.ControlTouch);
    EXPECT_EQ(control.m_energyImage->fill, 1);
    Tap("guide(Clone)/panel");
    EXPECT_GT(control.m_flyCount, 0);
    WaitUntil([] { return boardsight::IsAtRest(); });
    EXPECT_EQ(control.gameGuide->StepNum(), 2);
    EXPECT_FALSE(IsShownText());
}

TEST_F(TutorialStep, OfAToolNoneIsLeftOfGoesOnOnceTheToolIsBought) {
    Wallet().toolNums = {3, 3, 3, 0, 3, 3, 3};
    Wallet().diamond = 1000;
    GameControl& control = Enter(12);
    Wait(1);
    Tap("guide(Clone)/tool0");
    ASSERT_TRUE(IsOpen("Prefabs/PropLayer"));
    Tap("buyOne");
    // The bought hammer is picked up, the step with the crate shows, and the button is back on the tool bar.
    WaitUntil([&] {
        return TextOf("guide(Clone)/guideNode/guideTxt") == "Now tap this crate. Tools don't cost a move!";
    });
    EXPECT_EQ(control.m_toolIndex, 0);
    EXPECT_EQ(control.gameGuide->StepNum(), 2);
    EXPECT_FALSE(IsShown("guide(Clone)/tool0"));
    Tap(boardsight::CellPoint({4, 3}));
    WaitUntil([] { return boardsight::IsAtRest(); });
    EXPECT_TRUE(Single().gruide_tool_12);
    EXPECT_EQ(Wallet().toolNums[3], 1);
}

std::string LevelName(const testing::TestParamInfo<int>& info) {
    return fmt::format("Level{}", info.param);
}

INSTANTIATE_TEST_SUITE_P(Levels, Tutorial, testing::ValuesIn(kTutorialLevels), LevelName);

}  // namespace
}  // namespace hearthside

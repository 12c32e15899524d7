#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "framework/config/GuideConfig.h"
#include "match3/rules/GameRule.h"

namespace hearthside {

class Guide;

/// The in-level tutorial: a short script of steps for the levels that teach a move, a blocker or a tool.
/// Each call of `ShowGuide` runs the next step, so the level asks again after the goal intro, after every
/// settled move and when a tool is picked up; the words, cells and masks come from the level's tutorial
/// asset. A board step opens only the cells that it names, through `GuideSwitch` and `Guide_Arr`.
class GameGuide : public GameRule {
public:
    explicit GameGuide(GameControl& control);

    /// Shows the next step of this level's tutorial; false when it has none.
    bool ShowGuide();
    /// Takes the step off the screen once the player has acted on it.
    void HideGuide();

    /// The next step of the script.
    int StepNum() const { return stepNum; }

private:
    bool ShowLessonStep();
    bool ShowToolStep(int toolIndex);
    bool ShowBlockerStep();

    void CreateGrade();
    /// A board step: only the step's cells take input.
    void ShowGrade_1();
    /// A message step, with a rectangle cut out.
    void ShowGrade_2(Callback action);
    /// A tool step: the tool's button is lifted above the dark.
    void ShowGrade_Tool(int index);
    void GuideTip1(const GuideStep& step);
    void GuideTip2(const GuideStep& step, Callback action);
    void GuideTip3(const GuideStep& step, int index);
    bool getConfig();
    /// The script's current step, when the asset has it.
    const GuideStep* CurrentStep() const;
    /// Opens the tip overlay if it is not open, and moves on from the current step, which it returns.
    const GuideStep* TakeStep();
    std::string StepText(const GuideStep& step) const;
    /// The middle of a cell in the overlay's frame.
    Vec2 CellPoint(Cell cell) const;
    /// What the text box of a board step must leave in sight, in the overlay's frame.
    std::vector<Rect> LessonArea(const GuideStep& step) const;
    /// The script is over: the level's gifts and boosters come next.
    void OfferBoosters(int nextStep);

    Ref<Guide> gradeTip;
    int curLevel;
    int stepNum = 0;
    std::optional<GuideConfig> config;
};

}  // namespace hearthside

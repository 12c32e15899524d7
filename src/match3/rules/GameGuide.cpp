/*
 * Runs a level's scripted tutorial as a small state machine: ShowGuide picks a branch by curLevel,
 * and stepNum says how far that branch has come. A step is shown through TakeStep, which opens the
 * overlay, fetches the step from the loaded config and advances stepNum before anything is drawn.
 * A GuideTip method then fills the overlay with text, openings and a pointing hand. getConfig has
 * to succeed at step 0, because later steps read the config without loading it.
 */
#include "match3/rules/GameGuide.h"

#include <algorithm>
#include <array>

#include "engine/resources/Resources.h"
#include "framework/config/LoadConfig.h"
#include "framework/core/Global.h"
#include "framework/language/LanguageMgr.h"
#include "framework/overlays/Guide.h"
#include "framework/save/SaveManager.h"
#include "framework/ui/Utils.h"
#include "match3/GameControl.h"

namespace hearthside {
namespace {

/// Levels 1 to 5 take two steps, 6 one.
constexpr int kLastTwoStepLesson = 5;
// Also the upper end of the range that ShowLessonStep handles, so levels 1 to 6 do not reach the
// other branches of ShowGuide.
constexpr int kComboLesson = 6;
constexpr int kEnergyLesson = 8;
constexpr int kPortalLesson = 62;
/// Levels whose first step only points things out, and whose second is the move.
constexpr std::array kTwoPartBlockerLessons{96, 302};
/// Levels with one board step before the boosters.
constexpr std::array kBlockerLessons{7,   9,   13,  17,  21,  25,  36,  52,  73,  84,
                                     121, 154, 303, 309, 310, 314, 339, 350, 1620};

/// The levels that teach a tool, each with its button on the tool bar and the flag that it is learnt.
struct ToolLesson {
    int level;
    int toolIndex;
    // A pointer to member lets one loop read and set a different flag for each row of the table.
    bool SingleData::*learnt;
};
constexpr std::array kToolLessons{
    ToolLesson{12, 0, &SingleData::gruide_tool_12},
    ToolLesson{24, 1, &SingleData::gruide_tool_24},
    ToolLesson{27, 2, &SingleData::gruide_tool_27},
    ToolLesson{32, 3, &SingleData::gruide_tool_32},
};

// The length is deduced, so the lists can differ in size and grow without a change here.
template <std::size_t N>
bool IsOneOf(int level, const std::array<int, N>& levels) {
    return std::ranges::find(levels, level) != levels.end();
}

}  // namespace

// The level number is copied once, so the asset path and the text keys stay with the level that
// was current at construction.
GameGuide::GameGuide(GameControl& control) : GameRule(control), curLevel(Globals().curLevel) {}

// The result does not tell whether boosters were offered: the energy, tool and one-step board
// lessons call OfferBoosters and return false, while ShowBlockerStep does so and returns true.
bool GameGuide::ShowGuide() {
    if (curLevel >= 1 && curLevel <= kComboLesson)
        return ShowLessonStep();
    if (curLevel == kEnergyLesson) {
        if (stepNum == 0) {
            if (!getConfig())
                return false;
            if (gameControl.m_energyImage)
                gameControl.m_energyImage->fill = 1;
            ShowGrade_2(gameControl.WhileAlive([&control = gameControl] { control.gameClear->FlyEnergy(); }));
            return true;
        }
        // Step 0 left stepNum at 1. OfferBoosters sets it to 2, so a third call falls through to
        // false and the boosters are not offered twice.
        if (stepNum == 1)
            OfferBoosters(2);
        return false;
    }
    for (const ToolLesson& lesson : kToolLessons) {
        if (lesson.level != curLevel)
            continue;
        // Tested before stepNum, so a player who has learnt the tool gets no step at all on a
        // replay.
        if (Single().*lesson.learnt)
            return false;
        // Step 0 pointed at the button and step 1 at the board. The flag is set after both, so a
        // lesson left halfway does not count as learnt.
        if (stepNum == 2) {
            Single().*lesson.learnt = true;
            RequestSave();
            OfferBoosters(3);
            return false;
        }
        return ShowToolStep(lesson.toolIndex);
    }
    if (IsOneOf(curLevel, kBlockerLessons)) {
        if (stepNum == 0) {
            if (!getConfig())
                return false;
            ShowGrade_1();
            return true;
        }
        if (stepNum == 1)
            OfferBoosters(2);
        return false;
    }
    if (curLevel == kPortalLesson) {
        // The script has a single step, so the boosters hang on the tip's action and not on a
        // later call of ShowGuide.
        if (stepNum != 0 || !getConfig())
            return false;
        ShowGrade_1();
        if (gradeTip) {
            gradeTip->GetNode().BringToFront();
            gradeTip->SetAction(gameControl.WhileAlive([&control = gameControl] {
                control.ControlTouch = true;
                control.gameTool->InitBringBoost();
            }));
        }
        // Has to follow ShowGrade_1, which turns the switch on. This step waits for the tip's
        // action, not for a move on the named cells.
        gameControl.GuideSwitch = false;
        return true;
    }
    if (IsOneOf(curLevel, kTwoPartBlockerLessons))
        return ShowBlockerStep();
    return false;
}

bool GameGuide::ShowLessonStep() {
    const int steps = curLevel <= kLastTwoStepLesson ? 2 : 1;
    if (stepNum >= steps)
        return false;
    if (stepNum == 0 && !getConfig())
        return false;
    // The second step of level 1 is a message without an action; the other lesson steps point at
    // cells.
    if (curLevel == 1 && stepNum == 1)
        ShowGrade_2({});
    else
        ShowGrade_1();
    return true;
}

bool GameGuide::ShowToolStep(int toolIndex) {
    if (stepNum == 0) {
        if (!getConfig())
            return false;
        ShowGrade_Tool(toolIndex);
        return true;
    }
    if (stepNum == 1) {
        ShowGrade_1();
        return true;
    }
    return false;
}

bool GameGuide::ShowBlockerStep() {
    // The steps run 0 point out, 1 move, 2 boosters, 3 over. The action of step 0 calls ShowGuide,
    // which finds stepNum at 1 because TakeStep has already counted.
    switch (stepNum) {
    case 0:
        if (!getConfig())
            return false;
        ShowGrade_1();
        if (gradeTip) {
            gradeTip->GetNode().BringToFront();
            gradeTip->SetAction(gameControl.WhileAlive([this] { ShowGuide(); }));
        }
        gameControl.GuideSwitch = false;
        return true;
    case 1:
        // The first step's overlay goes away with the tap that brought this one.
        gradeTip = nullptr;
        ShowGrade_1();
        return true;
    case 2: OfferBoosters(3); return true;
    default: return false;
    }
}

// The overlay is hidden but kept, so CreateGrade can reuse it and the GuideTip methods switch it
// on again.
void GameGuide::HideGuide() {
    if (!gradeTip)
        return;
    gradeTip->ClearMask();
    SetActive(gradeTip, false);
}

void GameGuide::CreateGrade() {
    // An overlay that is about to be destroyed still counts as set, so it is replaced too.
    if (gradeTip && !gradeTip->GetNode().IsDoomed())
        return;
    gradeTip = Guide::Open(gameControl.GetNode().Parent());
    if (gradeTip)
        gradeTip->GetNode().SetScale(gameControl.m_winScale);
}

const GuideStep* GameGuide::TakeStep() {
    CreateGrade();
    // The step is fetched with the old stepNum and counted afterwards, even when it is null. A
    // script shorter than its branch expects moves on instead of asking for the same step again.
    const GuideStep* step = CurrentStep();
    ++stepNum;
    return step;
}

void GameGuide::ShowGrade_1() {
    const GuideStep* step = TakeStep();
    if (!step)
        return;
    // Switched on only when there is a step; otherwise the board would be restricted with no cells
    // opened.
    gameControl.GuideSwitch = true;
    GuideTip1(*step);
}

void GameGuide::ShowGrade_2(Callback action) {
    if (const GuideStep* step = TakeStep())
        GuideTip2(*step, std::move(action));
}

void GameGuide::ShowGrade_Tool(int index) {
    const GuideStep* step = TakeStep();
    if (!step)
        return;
    gameControl.GuideSwitch = true;
    GuideTip3(*step, index);
}

void GameGuide::GuideTip1(const GuideStep& step) {
    if (!gradeTip)
        return;
    Node& overlay = gradeTip->GetNode();
    // Above the board and its panels, below the effects of the move and the buttons.
    if (const Ref<Node> effects = gameControl.m_actionRoot;
        effects && &effects->Parent() == &overlay.Parent()) {
        // Taking the overlay out from below the effects moves them down by one. With the overlay
        // at 2 and the effects at 5 the target is 4; from 7 the target is 5, which pushes the
        // effects to 6.
        const int below = effects->SiblingIndex();
        overlay.SetSiblingIndex(overlay.SiblingIndex() < below ? below - 1 : below);
    }
    overlay.SetActive(true);
    gradeTip->SetTxt(StepText(step));
    gradeTip->Show(step.isShowTap, step.maskPos, false);
    for (const Cell cell : step.showPoints)
        gradeTip->AddCell(CellPoint(cell));
    for (const Cell cell : step.swapPoints) {
        // The asset can name a cell off the board, which must not be used as an index.
        if (board.Contains(cell))
            board.Guide_Arr[cell] = 1;
    }
    gradeTip->KeepBoxClearOf(LessonArea(step));
    // Two cells make a swipe from the first to the second, and one makes a tap.
    if (step.swapPoints.size() >= 2)
        gradeTip->SetHandPoints(CellPoint(step.swapPoints[0]), CellPoint(step.swapPoints[1]));
    else if (step.swapPoints.size() == 1)
        gradeTip->SetHandClick(CellPoint(step.swapPoints[0]));
}

void GameGuide::GuideTip2(const GuideStep& step, Callback action) {
    if (!gradeTip)
        return;
    Node& overlay = gradeTip->GetNode();
    overlay.BringToFront();
    overlay.SetActive(true);
    gradeTip->SetTxt(StepText(step), std::move(action));
    gradeTip->Show(step.isShowTap, false);
    // The cut-out is placed for the reference screen, over the goal panel. On a wide screen the overlay
    // shrinks with the board about the middle, and the panel by a little more about its pivot at the
    // screen's left edge: the cut-out keeps its place on the panel.
    const Node& panel = *gameControl.m_targetBg;
    const float wide = Utils::WideFactor();
    const Vec2 pivot = overlay.ToWorld().Inverse() * panel.WorldPosition();
    // With both factors at 1, centre equals maskPos. With wide 0.8, a pivot at x -500 and a panel
    // scale of 0.72, referencePivot is -400 and scale is 0.9, so a maskPos of -300 lands at -500 +
    // 100 * 0.9 = -410.
    const Vec2 referencePivot = pivot * wide;
    const float scale = panel.scale.x / wide;
    const Vec2 centre = pivot + (step.maskPos - referencePivot) * scale;
    const Vec2 size = step.maskRect * scale;
    gradeTip->AddCellRect(centre, size);
    if (size.x > 0 && size.y > 0)
        gradeTip->KeepBoxClearOf({{centre - size * 0.5F, centre + size * 0.5F}});
}

void GameGuide::GuideTip3(const GuideStep& step, int index) {
    if (!gradeTip)
        return;
    Node& overlay = gradeTip->GetNode();
    overlay.BringToFront();
    overlay.SetActive(true);
    gradeTip->SetTxt(StepText(step));
    gradeTip->Show(step.isShowTap, false);
    // The button stays lifted until the tool is picked up, when the tool bar takes it back.
    const std::vector<Ref<Image>>& buttons = gameControl.toolBtns;
    // The text is already up, so a missing button costs only the lift and the hand.
    if (index < 0 || static_cast<std::size_t>(index) >= buttons.size() || !buttons[index])
        return;
    Node& button = buttons[index]->GetNode();
    // Moved before its position is read, because the hand needs the position in the overlay's
    // frame.
    button.SetParent(overlay);
    gradeTip->SetHandClick(button.LocalPosition());
}

bool GameGuide::getConfig() {
    // Loaded on first use and then kept. An empty stepList makes the level behave as one without a
    // tutorial.
    if (!config)
        config = LoadConfig<GuideConfig>(fmt::format("m3game/guide/level{}", curLevel));
    return !config->stepList.empty();
}

const GuideStep* GameGuide::CurrentStep() const {
    if (!config || stepNum >= static_cast<int>(config->stepList.size())) {
        ReportProblem("the tutorial of level {} has no step {}", curLevel, stepNum + 1);
        return nullptr;
    }
    return &config->stepList[stepNum];
}

std::string GameGuide::StepText(const GuideStep& step) const {
    // TakeStep has already advanced stepNum, so the key counts from 1: the first step of level 7
    // asks for "guide level7_1".
    return TextOr(fmt::format("guide level{}_{}", curLevel, stepNum), step.guideText);
}

std::vector<Rect> GameGuide::LessonArea(const GuideStep& step) const {
    std::vector<Rect> area;
    // The pieces that the step points at, and those just above them, which are about to fall in.
    for (const std::vector<Cell>* cells : {&step.showPoints, &step.swapPoints}) {
        for (const Cell cell : *cells) {
            for (const Cell seen : {cell, Cell{cell.x, cell.y + 1}}) {
                const Vec2 centre = CellPoint(seen);
                // Half the distance between diagonal neighbours: centres 80 apart give 40 to each
                // side. The absolute value keeps the corners in order whichever way the axes run.
                const Vec2 half = glm::abs(CellPoint({seen.x + 1, seen.y + 1}) - centre) * 0.5F;
                area.push_back({centre - half, centre + half});
            }
        }
    }
    return area;
}

Vec2 GameGuide::CellPoint(Cell cell) const {
    // Goes through world space because the board and the overlay have frames of their own. Needs
    // an open gradeTip, which GuideTip1 checks first.
    const Transform toOverlay = gradeTip->GetNode().ToWorld().Inverse() * gameControl.GetNode().ToWorld();
    return toOverlay * gameControl.GetPoint(cell);
}

void GameGuide::OfferBoosters(int nextStep) {
    // Moved past the branch's last step before the tool bar takes over, so a call of ShowGuide
    // from there finds the script finished.
    stepNum = nextStep;
    gameControl.ControlTouch = false;
    gameControl.gameTool->InitBringBoost();
}

}  // namespace hearthside

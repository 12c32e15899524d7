/*
 * Takes a tool from its button to its effect on the board. A press on an unlocked tool's button
 * arms it, with m_toolIndex holding its number and -1 meaning none; without stock it opens the
 * prop layer, whose callback arms the tool once some has come in. UseTool then applies the armed
 * tool to a cell, starts its animation and disarms it. ControlTouch is closed for the tools whose
 * clear or shuffle comes after a delay, and GuideSwitch ties both stages to the tutorial.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Tweens.h"
#include "engine/scene/Schema.h"
#include "framework/core/Global.h"
#include "framework/sound/AudioManager.h"
#include "match3/GameControl.h"
#include "match3/screens/PropLayer.h"
#include "match3/screens/ToolSlots.h"
#include "match3/views/BaseBox.h"
#include "match3/views/ToolPanelCtrl.h"

namespace hearthside {
namespace {

// The values are the button indexes that OnToolClick receives and the positions in toolNums,
// kToolUnlock and toolBtns, so the order can't change on its own.
enum Tool { kHammer, kCrossDrill, kBomb, kPinwheel };

/// The hammer's animation is offset from the cell, so that its head lands on it.
constexpr Vec2 kHammerOffset{30, 30};
constexpr double kHammerBlow = 0.4;
/// The drill marks its row and column once it has gone in, and clears them when it has gone through.
constexpr double kCrossMark = 0.1;
constexpr double kCrossClear = 1;
// Shorter than kHammerBlow, so the hammer reaches full size 0.1 before it strikes.
constexpr double kGrow = 0.3;
constexpr double kPinwheelShown = 1;
constexpr std::string_view kToolAnimation = "m3game/effect/tool/toolAni";

}  // namespace

void GameControl::DescribeTools(Schema& schema) {
    schema.Field("toolBtns", &GameControl::toolBtns);
    schema.Field("toolBgSp", &GameControl::toolBgSp);
    schema.Field("addSp", &GameControl::addSp);
    schema.Field("m_toolPanel", &GameControl::m_toolPanel);
    schema.Handler("OnToolClick", &GameControl::OnToolClick);
}

void GameControl::OnToolClick(int index) {
    if (!ControlTouch || index < 0 || index >= GameTool::kTools || !gameTool)
        return;
    if (Globals().curLevel < GameTool::kToolUnlock[index]) {
        if (m_toolPanel)
            m_toolPanel->ShowLockPanel(index);
        return;
    }
    if (gameTool->toolNums[index] > 0) {
        PlayButtonSound();
        // With a tool armed, a press on any stocked button only disarms, even if it is another
        // tool's; arming that one takes a second press.
        if (m_toolIndex == -1) {
            ArmTool(index);
        } else {
            m_toolIndex = -1;
            if (m_toolPanel)
                m_toolPanel->HidePanel();
        }
        return;
    }
    PlaySound("ui_prop_show");
    m_clickToolIndex = index;
    // Tools follow the boosters in the prop layer's numbering: the bomb, index 2, is asked for as
    // 2 + kBoosterCount.
    PropLayer::Open(GetNode().Parent(), index + kBoosterCount, WhileAlive([this] { BuyCallBack(); }));
}

void GameControl::ArmTool(int index) {
    if (GuideSwitch) {
        // The step that waits for this button is done: the button goes home and the next step shows.
        GuideSwitch = false;
        gameGuide->HideGuide();
        gameTool->ReturnToolButton(index);
        gameGuide->ShowGuide();
    }
    // Matters when BuyCallBack comes here with another tool still armed, as a press on an empty
    // button opens the prop layer without disarming.
    if (m_toolIndex != -1 && m_toolPanel)
        m_toolPanel->HidePanel();
    m_toolIndex = index;
    if (m_toolPanel && static_cast<std::size_t>(index) < toolBtns.size())
        m_toolPanel->ShowPanel(index, NodeRef(toolBtns[index]));
}

void GameControl::BuyCallBack() {
    gameTool->BuyCallBack();
    if (m_clickToolIndex < 0 || gameTool->toolNums[m_clickToolIndex] <= 0)
        return;
    ArmTool(m_clickToolIndex);
}

void GameControl::OnGetReward(const RewardDict&) {
    if (gameTool)
        gameTool->BuyCallBack();
}

// Gives null when the animation can't be made, so callers check before they scale or destroy it.
// An empty clip starts no clip here.
Ref<Node> GameControl::ToolAnimation(Vec2 at, float scale, std::string_view clip) {
    const Ref<Node> animation = Instantiate(kToolAnimation, m_actionRoot);
    if (!animation)
        return nullptr;
    animation->SetLocalPosition(at);
    animation->SetScale(scale);
    if (!clip.empty()) {
        if (const Ref<ClipPlayer> player = animation->Get<ClipPlayer>())
            player->PlayClip(clip, false);
    }
    return animation;
}

void GameControl::UseTool(Cell cell) {
    if (m_toolIndex < 0 || m_toolIndex >= GameTool::kTools || !board.Contains(cell))
        return;
    // In a guided step a touch on an unmarked cell is ignored and the tool stays armed. On a
    // marked one the use goes ahead even without stock.
    if (GuideSwitch && board.Guide_Arr[cell] == 0)
        return;
    const int tool = m_toolIndex;
    const bool isGuided = GuideSwitch;
    if (!isGuided && gameTool->toolNums[tool] <= 0) {
        if (m_toolPanel)
            m_toolPanel->HidePanel();
        m_toolIndex = -1;
        return;
    }
    const Vec2 point = GetPoint(cell);
    switch (tool) {
    case kHammer: {
        // The clear pass is due from now, and input stays closed until the turn that it starts ends.
        ControlTouch = false;
        gameTool->UseTool(tool);
        gameClear->MarkAvail(cell, 0);
        const Ref<Node> hammer = ToolAnimation(point + kHammerOffset, 0.5F, {});
        if (hammer)
            Play(ScaleTo(hammer, 1, kGrow));
        DoClearAfter(kHammerBlow, true);
        After(kHammerBlow, [this, cell, hammer] {
            PlaySound("m_tool1");
            gameAction->ToolAction(cell, kHammer);
            if (hammer)
                hammer->Destroy();
        });
        break;
    }
    case kCrossDrill: {
        ControlTouch = false;
        PlaySound("m_tool2");
        gameTool->UseTool(tool);
        const Ref<Node> drill = ToolAnimation(point, 1, "cross");
        gameAction->ToolAction(cell, kCrossDrill);
        After(kCrossMark, [this, cell] { gameClear->MatchColRowBag(cell); });
        DoClearAfter(kCrossClear, true);
        if (drill)
            drill->DestroyAfter(kCrossClear);
        break;
    }
    case kBomb: {
        const Ref<BaseBox> piece = board.Box_Arr[cell];
        // Only a plain coloured piece with nothing on it can become a bomb. Any other cell leaves
        // before gameTool->UseTool and before the disarming below, so the player can try another
        // cell.
        if (!piece || piece->m_kind != PieceKind::Plain || !IsColour(piece->m_type) || piece->iceLv > 0 ||
            piece->rubberLv > 0 || piece->m_specialType != SpecialType::No_Clear || board.Cage_Arr[cell] ||
            board.PaoPao_Arr[cell] || piece->m_isBubble)
            return;
        PlaySound("m_tool3");
        gameTool->UseTool(tool);
        piece->SetSpecial(SpecialType::Area_Clear);
        const NodeRef node = piece->GetNode();
        node->SetScale(0);
        piece->Play(Sequence(ScaleTo(node, 1.2F, 0.2), ScaleTo(node, 1, 0.2)));
        gameAction->BringAction(cell);
        break;
    }
    case kPinwheel: {
        PlaySound("m_tool4");
        gameTool->UseTool(tool);
        ControlTouch = false;
        gameFinish->m_isExchange = true;
        gameAction->ToolAction({0, 0}, kPinwheel);
        const Ref<Node> wheel = ToolAnimation({0, 0}, 0.3F, "windmill");
        // Runs after 0.3 either way, at the end of the growth or by timer when there is no wheel,
        // because input is already closed and the turn can't depend on the animation.
        const auto shuffle = [this] { gameFinish->ExchangeBox(); };
        if (wheel) {
            Play(ScaleTo(wheel, 1, kGrow).Then(WhileAlive(shuffle)));
            wheel->DestroyAfter(kGrow + kPinwheelShown);
        } else {
            After(kGrow, shuffle);
        }
        break;
    }
    default: break;
    }

    m_toolIndex = -1;
    if (m_toolPanel)
        m_toolPanel->HidePanel();
    if (isGuided) {
        GuideSwitch = false;
        // Wipes the whole mask, so that no cell stays marked for the step just finished.
        for (const Cell each : board.Cells())
            board.Guide_Arr[each] = 0;
        gameGuide->HideGuide();
        // A bomb starts no turn whose end would show the tutorial's next step.
        if (tool == kBomb)
            gameGuide->ShowGuide();
    }
}

}  // namespace hearthside

/*
 * Slides one card in and out for both armed and locked tools and tints the panel's own image as
 * dimming. `ShowPanel` and `ShowLockPanel` share `SlideIn`; the first also lifts the tool's
 * button, the second sets `isShow`, which lets a release or the timer close the card. `HidePanel`
 * undoes either: it gives the button back, clears the chosen tool and shows the goals again.
 */
#include "match3/views/ToolPanelCtrl.h"

#include <fmt/format.h>

#include "engine/Application.h"
#include "engine/animation/Tweens.h"
#include "engine/scene/Input.h"
#include "engine/scene/Schema.h"
#include "framework/core/DebugMgr.h"
#include "framework/language/LanguageMgr.h"
#include "match3/GameControl.h"
#include "match3/rules/GameTool.h"

namespace hearthside {
namespace {

const Registration<ToolPanelCtrl> kRegistration("ToolPanelCtrl");

constexpr float kShownX = 110;
constexpr float kHiddenX = -125;
constexpr double kSlide = 0.3;
constexpr double kFade = 0.1;
constexpr float kDimmed = 0.5F;
constexpr double kLockShown = 2;

// An index outside the list, such as -1, yields a shared default value, so a tool without a
// picture or text gets an empty one.
template <typename T>
const T& Entry(const std::vector<T>& list, int i) {
    static const T kNone{};
    return i >= 0 && static_cast<std::size_t>(i) < list.size() ? list[static_cast<std::size_t>(i)] : kNone;
}

void ShowGoals(bool isShown) {
    if (const Ref<GameControl> control = GameControl::Live())
        SetActive(control->m_targetBg, isShown);
}

}  // namespace

void ToolPanelCtrl::Describe(Schema& schema) {
    schema.Field("toolImage", &ToolPanelCtrl::toolImage);
    schema.Field("frame", &ToolPanelCtrl::frame);
    schema.Field("toolSps", &ToolPanelCtrl::toolSps);
    schema.Field("nameText", &ToolPanelCtrl::nameText);
    schema.Field("detailText", &ToolPanelCtrl::detailText);
    schema.Field("nameStr", &ToolPanelCtrl::nameStr);
    schema.Field("detailStr", &ToolPanelCtrl::detailStr);
}

void ToolPanelCtrl::OnStart() {
    // The panel's own node stays active so that this watch runs; its card and dimming are what show.
    m_release = EveryFrame([this] {
        if (!App().GetInput().PointerWentUp())
            return;
        // The release that opened the panel does not close it.
        if (std::exchange(m_isOpeningRelease, false))
            return;
        // `HidePanel` leaves `isShow` alone, so whoever closes a locked card clears it first.
        if (isShow) {
            isShow = false;
            HidePanel();
        }
    });
}

void ToolPanelCtrl::ShowPanel(int i, const NodeRef& button) {
    // An armed tool's card takes the place of a locked tool's, and stays until the tool is used.
    isShow = false;
    // `HidePanel` compares this node with the tool buttons to learn which one to give back.
    toolBg = button;
    // Also cancels the timer of a locked card that was up, which would otherwise still be running
    // under this one.
    SlideIn(i, kDimmed);
    detailText->SetText(Translate(Entry(detailStr, i)));
    if (button)
        button->SetParent(GetNode());
}

// Nothing is armed or lifted and the screen isn't dimmed. The unlock table is read with `at`, so
// unlike the picture and name, an index out of range throws here.
void ToolPanelCtrl::ShowLockPanel(int i) {
    SlideIn(i, 0);
    detailText->SetText(
        Translate("tool_locked", std::to_string(GameTool::kToolUnlock.at(static_cast<std::size_t>(i)))));
    isShow = true;
    // True only when the card is opened in the very frame of a release. Opened at another moment,
    // it goes with the first release that follows.
    m_isOpeningRelease = App().GetInput().PointerWentUp();
    m_autoHide.Cancel();
    m_autoHide = After(kLockShown, [this] { AutoHidePanel(); });
}

void ToolPanelCtrl::SlideIn(int i, float dimming) {
    m_autoHide.Cancel();
    SetActive(frame, true);
    // The card takes the goal panel's place and scale, which is less on a wide screen.
    if (const Ref<GameControl> control = GameControl::Live(); control && control->m_targetBg)
        frame->scale = control->m_targetBg->scale;
    if (const Ref<Image> picture = GetNode().Get<Image>())
        picture->GetNode().SetActive(true);
    toolImage->sprite = Entry(toolSps, i);
    nameText->SetText(Translate(Entry(nameStr, i)));
    // Ends a hide that is still under way, whose slide would pull the card out again and whose
    // last step could switch it off. It has to come before the new slide, which it would stop as
    // well.
    StopTweens(frame);
    SetDimming(dimming, kFade);
    Play(SlideXTo(frame, kShownX, kSlide).Eased(Ease::InSine));
    ShowGoals(false);
}

void ToolPanelCtrl::AutoHidePanel() {
    Log("AutoHidePanel");
    if (!isShow)
        return;
    isShow = false;
    HidePanel();
}

void ToolPanelCtrl::HidePanel() {
    m_autoHide.Cancel();
    const Ref<GameControl> control = GameControl::Live();
    if (toolBg && control) {
        // The lifted button is known only by its node, so its tool number is found by comparing
        // addresses. Empty entries are skipped.
        for (int i = 0; i < GameTool::kTools; ++i) {
            if (static_cast<std::size_t>(i) < control->toolBtns.size() && control->toolBtns[i] &&
                &control->toolBtns[i]->GetNode() == toolBg.Get())
                control->gameTool->ReturnToolButton(i);
        }
    }
    // Forgotten at once, so that a second call doesn't return the same button again.
    toolBg = nullptr;
    if (control)
        control->m_toolIndex = -1;
    SetDimming(0, kFade);
    StopTweens(frame);
    Play(SlideXTo(frame, kHiddenX, kSlide).Eased(Ease::OutSine).Then([this] {
        // Shown again meanwhile: the card stays.
        if (frame && frame->anchoredPosition.x <= kHiddenX)
            frame->SetActive(false);
    }));
    ShowGoals(true);
}

void ToolPanelCtrl::SetDimming(float alpha, double seconds) {
    const Ref<Image> picture = GetNode().Get<Image>();
    if (!picture)
        return;
    // Starts from the present colour, so only the alpha changes.
    Colour colour = picture->colour;
    colour.a = alpha;
    Play(TintTo(GetNode(), colour, seconds));
}

}  // namespace hearthside

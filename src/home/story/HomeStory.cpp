/*
 * Starts each story dialog when the saved section asks for it and runs the tutorial that points at
 * buttons. The room's events come in through the three public methods, and the callback of the
 * first two dialogs leads on to the guide. The first tip goes from the buy button to its bubble,
 * one press triggering the next, while the tip for the play button stands alone. All tips share
 * one overlay and a single lifted node, so each `ShowTip` and `Lift` must be matched by `HideTip`
 * before the next lift.
 */
#include "home/story/HomeStory.h"

#include "engine/resources/Resources.h"
#include "engine/scene/Schema.h"
#include "framework/core/Global.h"
#include "framework/language/LanguageMgr.h"
#include "framework/save/SaveManager.h"
#include "framework/sound/AudioManager.h"
#include "home/MainPanel.h"
#include "home/room/RoomRecords.h"

namespace hearthside {
namespace {

const Registration<HomeStory> kRegistration("HomeStory");

/// The story's section is the number of dialogs started; each of these names the dialog that it waits for.
enum class Section { Arrival = 0, FirstStep = 1, TenthStep = 2, SecondRoom = 4 };

constexpr int kStepsForThirdDialog = 10;

bool IsAt(Section section) {
    return Single().storySection == static_cast<int>(section);
}

/// The first dialog counts as seen when it starts, so a player who closed the game before buying the
/// sofa comes back to a bare room past the dialog.
bool NothingBoughtYet() {
    // Without a room record the answer is no, so the sofa tip stays away.
    const RoomData* room = ShownRoomRecord();
    return room && std::ranges::none_of(room->steps, [](const auto& entry) { return entry.second.isUnlock; });
}

}  // namespace

void HomeStory::OnRoomLoaded() {
    if (IsAt(Section::Arrival)) {
        PlayDialog(Dialog::Arrival, [this] { GuideSofaTip(); })->SetFirstBg();
        PlaySound("dialog_ditie");
    } else if (IsAt(Section::FirstStep) && !Globals().isFestivalRoom && NothingBoughtYet()) {
        GuideSofaTip();
    } else if (IsAt(Section::SecondRoom)) {
        PlayDialog(Dialog::SecondRoom);
    }
}

void HomeStory::OnProgress(int boughtSteps) {
    // At section 1 any progress starts the second dialog. At section 2 the report must say exactly
    // 10 steps, so 9 does nothing.
    if (IsAt(Section::FirstStep))
        PlayDialog(Dialog::FirstStep, [this] { GuidePlay(); });
    else if (IsAt(Section::TenthStep) && boughtSteps == kStepsForThirdDialog && !Globals().isFestivalRoom)
        PlayDialog(Dialog::TenthStep);
}

void HomeStory::OnFirstRoomFinished(Callback afterwards) {
    PlayDialog(Dialog::FirstRoomDone, std::move(afterwards))->SetFirstBg();
}

Ref<DialogMgr> HomeStory::PlayDialog(Dialog dialog, Callback afterwards) {
    const auto player = Instantiate<DialogMgr>("Prefabs/Dialog", this);
    player->Init(static_cast<int>(dialog), std::move(afterwards));
    return player;
}

void HomeStory::GuideSofaTip() {
    const Ref<StepMgr> room = MainPanel::Live()->stepMgr;
    if (!room || room->openBuys.empty())
        return;
    m_firstButton = room->openBuys.front();
    // The tip comes before the lift, because `Lift` hangs the button under the overlay that
    // `ShowTip` creates on first use.
    ShowTip("guide sofa1", {0, 160});
    const Vec2 button = Lift(m_firstButton);
    m_gradeTip->AddCellRect(button, {100, 100});
    m_gradeTip->SetHandClick(button);
    OnNextPress(m_firstButton->btn_OpenBuy, [this] { GuideBuyTip(); });
}

void HomeStory::GuideBuyTip() {
    HideTip();
    // The bubble is watched from now on, since it can be tapped before the next tip shows.
    m_firstButton->buyPanel->isLock = true;
    // The press may come within the 0.1 seconds before `GuideNext`; `GuideHide` then cancels that
    // task, or the tip would open after the purchase tap.
    OnNextPress(m_firstButton->buyPanel->btn_Buy, [this] { GuideHide(); });
    m_nextTip = After(0.1, [this] { GuideNext(); });
}

void HomeStory::GuideNext() {
    ShowTip("guide sofa2", {0, -200});
    Lift(m_firstButton->buyPanel);
    const Vec2 bubble = m_firstButton->buyPanel->btn_Buy->GetNode().LocalPosition();
    m_gradeTip->AddCellRect(bubble, {245, 149});
    m_gradeTip->SetHandClick(bubble + Vec2{40, -25});
}

void HomeStory::GuideHide() {
    m_nextTip.Cancel();
    m_firstButton->buyPanel->isLock = false;
    HideTip();
}

void HomeStory::GuidePlay() {
    const Ref<Node> play = MainPanel::Live()->btn_Play;
    ShowTip("guide sofa3", {0, 0});
    const Vec2 button = Lift(play);
    m_gradeTip->AddCellRect(button, {140, 140});
    m_gradeTip->SetHandClick(button + Vec2{20, 0});
    OnNextPress(play->Get<Button>(), [this] { HideTip(); });
}

void HomeStory::ShowTip(std::string_view textKey, Vec2 boxPosition) {
    if (!m_gradeTip)
        m_gradeTip = Guide::Open(this);
    // The overlay is reused, so siblings added since its last use would otherwise lie over it.
    m_gradeTip->GetNode().BringToFront();
    SetActive(m_gradeTip, true);
    m_gradeTip->SetTxt(Translate(textKey));
    m_gradeTip->Show(false, boxPosition, true);
}

// Parent and index are noted before the move, since `HideTip` needs both to put the node back. The
// position is read after it, and so is in the overlay's frame.
Vec2 HomeStory::Lift(const NodeRef& node) {
    m_lifted = node;
    m_liftedFrom = node->Parent();
    m_liftedIndex = node->SiblingIndex();
    node->SetParent(m_gradeTip->GetNode());
    return node->LocalPosition();
}

void HomeStory::HideTip() {
    // Emptying `m_lifted` here makes a call with nothing lifted just hide the overlay, as when the
    // bubble is tapped early.
    if (const Ref<Node> node = std::exchange(m_lifted, nullptr)) {
        // The parent goes first, because the index counts among that parent's children.
        node->SetParent(*m_liftedFrom);
        node->SetSiblingIndex(m_liftedIndex);
    }
    m_gradeTip->ClearMask();
    SetActive(m_gradeTip, false);
}

void HomeStory::OnNextPress(const Ref<Button>& button, Callback step) {
    button->clicked.Connect(this, [this, button, step = std::move(step)] {
        button->clicked.Disconnect(this);
        step();
    });
}

}  // namespace hearthside

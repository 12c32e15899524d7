/*
 * Counts the bought steps of the room on screen and shows them with the gifts still ahead. Init
 * shows the saved count as it stands. Next runs after a purchase is recorded: it starts one step
 * back, then AddProgress fills the bar and CheckMilestone picks the ending. That is Reward, which
 * raises REWARD_GIFTBOX, or Hide, which raises SET_PROGRESS; both destroy the bar.
 */
#include "home/room/ProgressBar.h"

#include "engine/animation/Tweens.h"
#include "engine/scene/Schema.h"
#include "framework/core/EventMgr.h"
#include "framework/core/Global.h"
#include "framework/save/SaveManager.h"
#include "framework/sound/AudioManager.h"
#include "home/room/RoomRecords.h"
#include "services/analytics/TalloSdk.h"
#include "services/analytics/VendorAnalyticsSdk.h"

namespace hearthside {
namespace {

const Registration<ProgressBar> kRegistration("ProgressBar");

constexpr int kLastHolidayStep = 19;

float Share(int current, int total) {
    // A room without steps gives an empty bar instead of a division by zero.
    return total > 0 ? static_cast<float>(current) / total : 0;
}

}  // namespace

void ProgressBar::Describe(Schema& schema) {
    schema.Field("slider", &ProgressBar::m_slider);
    schema.Field("text_Progress", &ProgressBar::m_text_Progress);
    schema.Field("btn_box1", &ProgressBar::m_btn_box1);
    schema.Field("btn_box2", &ProgressBar::m_btn_box2);
    schema.Field("img_reward1", &ProgressBar::m_img_reward1);
    schema.Field("img_reward2", &ProgressBar::m_img_reward2);
    schema.Field("img_activerewards", &ProgressBar::m_img_activerewards);
    schema.Handler("OnBox1Click", &ProgressBar::OnBox1Click);
    schema.Handler("OnBox2Click", &ProgressBar::OnBox2Click);
    schema.Handler("OnActiveRewardClick", &ProgressBar::OnActiveRewardClick);
}

void ProgressBar::Init() {
    CountSteps();
    SetProgressValue(m_current);
}

void ProgressBar::Next() {
    CountSteps();
    // The record already includes the new step. Starting one lower leaves something to animate,
    // and keeps the box of a milestone just reached visible: at the 5th step the bar starts from
    // 4, and 4 < 5.
    SetProgressValue(m_current - 1);
    GetNode().alpha = 0;
    GetNode().SetScale(0.8F);
    Play(Sequence(Together(ScaleTo(this, 1.1F, 0.2), FadeGroupTo(this, 1, 0.2)), ScaleTo(this, 1, 0.1))
             .Then([this] { AddProgress(); }));
}

void ProgressBar::CountSteps() {
    // Also the index into the sliders and labels, so those lists must keep the order of the enum.
    m_kind = Globals().isFestivalRoom ? Holiday : Chapter;
    GetNode().Find("mainProgress")->SetActive(m_kind == Chapter);
    GetNode().Find("GhostProgress")->SetActive(m_kind == Holiday);
    // Without a record the last counts stay, which are 0 on a new bar.
    if (const RoomData* room = ShownRoomRecord()) {
        m_total = static_cast<int>(room->steps.size());
        m_current = static_cast<int>(
            std::ranges::count_if(room->steps, [](const auto& entry) { return entry.second.isUnlock; }));
    }
}

std::vector<ProgressBar::Milestone> ProgressBar::Milestones() const {
    // The half is rounded down: 7 steps put the boxes at 3 and 7.
    if (m_kind == Chapter)
        return {{m_total / 2, m_btn_box1, 2}, {m_total, m_btn_box2, 1}};
    // The configured nodes are the previews; the box to show, hide and scale is the parent.
    const auto box = [this](int index) { return Ref<Node>(m_img_activerewards.at(index)->Parent()); };
    return {{5, box(0), 4, "room_first"},
            {13, box(1), 5, "room_middle"},
            {kLastHolidayStep, box(2), 6, "room_end"}};
}

void ProgressBar::SetProgressValue(int current) {
    m_slider[m_kind]->fill = Share(current, m_total);
    ShowCount(current);
    // A box disappears once its step is reached, so those left are the gifts still to come.
    for (const Milestone& milestone : Milestones())
        milestone.box->SetActive(current < milestone.step);
}

void ProgressBar::ShowCount(int current) {
    m_text_Progress[m_kind]->SetText(fmt::format("{}/{}", current, m_total));
}

void ProgressBar::AddProgress() {
    PlaySound("ui_progress");
    const Ref<Text> label = m_text_Progress[m_kind];
    Play(FillTo(m_slider[m_kind], Share(m_current, m_total), 0.5).Delayed(0.2));
    // The number changes 0.4 seconds in, at the label's largest size, while the bar is still
    // filling until 0.7.
    Play(Sequence(Wait(0.2), ScaleTo(label, 1.2F, 0.2), Call([this] {
                      ShowCount(m_current);
                      CheckMilestone();
                  }),
                  ScaleTo(label, 1, 0.2)));
}

void ProgressBar::CheckMilestone() {
    const std::vector<Milestone> milestones = Milestones();
    // An exact match, so a gift is given at the purchase that reaches the step and not again at
    // later ones.
    const auto reached = std::ranges::find(milestones, m_current, &Milestone::step);
    if (reached == milestones.end()) {
        // Leaves time for the bar to finish filling, which takes another 0.3 seconds.
        After(0.6, [this] { Hide(); });
        return;
    }
    if (m_kind == Holiday) {
        VendorAnalyticsSdk::Event("special_room0_level", reached->reportedAs, Wallet().gameLevel);
        if (m_current == kLastHolidayStep)
            TalloSdk::Instance().SetFinishDecorationEvent(
                fmt::format("{}-{}", Progress().selectLevel, Progress().selectRoom));
    }
    Play(Sequence(ScaleTo(reached->box, 1.5F, 0.3), ScaleTo(reached->box, 1.2F, 0.2)));
    // The reward type is copied because the milestone list is gone when the timer runs. The 0.8
    // seconds outlast the box's 0.5 second swell.
    After(0.8, [this, rewardType = reached->rewardType] { Reward(rewardType); });
}

void ProgressBar::Reward(int rewardType) {
    GetNode().Destroy();
    Raise(EventType::REWARD_GIFTBOX, rewardType);
}

void ProgressBar::Hide() {
    Play(Together(FadeGroupTo(this, 0.5F, 0.2), ScaleTo(this, 0.8F, 0.2)).Then([this] {
        GetNode().Destroy();
        Raise(EventType::SET_PROGRESS);
    }));
}

void ProgressBar::ToggleChapterPreview(const Ref<Node>& preview) {
    // If either preview is open, a tap on either box closes both. A tap on the other box doesn't
    // switch to it.
    if (m_img_reward1->IsActive() || m_img_reward2->IsActive())
        HideActiveReward();
    else
        preview->SetActive(true);
}

void ProgressBar::OnActiveRewardClick(int index) {
    const Ref<Node> preview = m_img_activerewards.at(index);
    // Read before everything is closed, or a tap on an open preview would open it again. Unlike
    // the chapter boxes, a tap on another holiday box switches to its preview.
    const bool wasOpen = preview->IsActive();
    HideActiveReward();
    preview->SetActive(!wasOpen);
}

void ProgressBar::HideActiveReward() {
    m_img_reward1->SetActive(false);
    m_img_reward2->SetActive(false);
    for (const Ref<Node>& preview : m_img_activerewards)
        preview->SetActive(false);
}

}  // namespace hearthside

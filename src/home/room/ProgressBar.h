#pragma once

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace hearthside {

/// How many of the room's steps are bought, and the gifts still to come. The home screen keeps one for the
/// decorate mode. After each purchase another is made, which counts the step up, hands over to the gift box
/// at a milestone, and otherwise ends the purchase with `SET_PROGRESS`.
class ProgressBar : public Component {
public:
    static void Describe(Schema& schema);

    /// Shows the room on screen as the save has it.
    void Init();
    /// Animates the purchase just made, and is destroyed.
    void Next();
    /// Closes the previews of the gifts.
    void HideActiveReward();

    /// The bought steps, as last counted.
    int Current() const { return m_current; }

private:
    /// The bar's two variants, in the order of `m_slider` and `m_text_Progress`.
    enum Kind { Chapter, Holiday };

    struct Milestone {
        int step;
        Ref<Node> box;
        int rewardType;
        /// What a holiday milestone is called in analytics.
        std::string_view reportedAs;
    };

    void CountSteps();
    std::vector<Milestone> Milestones() const;
    void SetProgressValue(int current);
    void ShowCount(int current);
    void AddProgress();
    void CheckMilestone();
    void Reward(int rewardType);
    void Hide();

    void OnBox1Click() { ToggleChapterPreview(m_img_reward1); }
    void OnBox2Click() { ToggleChapterPreview(m_img_reward2); }
    void ToggleChapterPreview(const Ref<Node>& preview);
    void OnActiveRewardClick(int index);

    std::vector<Ref<Image>> m_slider;
    std::vector<Ref<Text>> m_text_Progress;
    Ref<Node> m_btn_box1;
    Ref<Node> m_btn_box2;
    Ref<Node> m_img_reward1;
    Ref<Node> m_img_reward2;
    /// Each is a child of its gift box.
    std::vector<Ref<Node>> m_img_activerewards;
    Kind m_kind = Chapter;
    int m_current = 0;
    int m_total = 0;
};

}  // namespace hearthside

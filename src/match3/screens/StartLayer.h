#pragma once

#include "framework/level/MapData.h"
#include "framework/overlays/Guide.h"
#include "framework/ui/Popup.h"
#include "match3/screens/BoosterRow.h"
#include "services/ads/RewardedAdListener.h"

namespace hearthside {

/// The popup before a level: its goals and difficulty, the boosters to take along, and two ways in, of
/// which the video adds a free colour clear. Either needs a life, but takes none.
class StartLayer : public Popup, public RewardedAdListener {
public:
    static void Describe(Schema& schema);

    void OnCloseClick() override;
    void VideoSuccess() override;

protected:
    void OnStart() override;

private:
    void ShowGoals(const std::vector<Target>& goals);
    void ShowDifficulty(Difficulty difficulty);
    /// At the level that unlocks it, a booster is free, and the first time it is pointed out.
    void OfferNewBooster(int index);
    void GuideTip(int index);

    void OnPlayClick();
    void OnVideoClick();
    void OnShowStreak();
    void EnterLevel();
    /// Forgets the chosen boosters, for the next popup will show none chosen.
    void LeaveFor(std::string_view path, const NodeRef& parent);

    Ref<BoosterRow> m_row;
    Ref<Node> m_btnPlay;
    Ref<Node> m_btnVideo;
    std::vector<Ref<Image>> m_targetBox;
    std::vector<Ref<Text>> m_targetText;
    /// Of a hard level, and of a super hard one.
    std::vector<Sprite> m_frameBgs;
    Sprite m_closeSp;
    bool m_isTouch = false;
};

}  // namespace hearthside

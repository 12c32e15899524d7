#pragma once

#include "engine/time/Routine.h"
#include "engine/widgets/Text.h"
#include "framework/config/Reward.h"
#include "framework/overlays/Loading.h"
#include "home/ControlSlides.h"
#include "home/room/ProgressBar.h"
#include "home/room/StepMgr.h"
#include "home/story/HomeStory.h"
#include "popups/HomeScreen.h"

namespace hearthside {

class LeftBar;
class MainBar;
class RightBar;

/// The home screen. It loads the selected room and switches rooms without leaving the scene, answers the
/// main buttons, and moves the player on when a room is finished. The room itself belongs to its `StepMgr`.
class MainPanel : public HomeScreen {
public:
    static void Describe(Schema& schema);

    /// The home screen that is up; empty in any other scene.
    static Ref<MainPanel> Live();

    Ref<Node> btn_Play;
    Ref<Node> topBtnBar;
    Ref<MainBar> mainBar;
    Ref<LeftBar> leftBar;
    Ref<RightBar> rightBar;
    /// Stops all touches while a finished room plays its sequence.
    Ref<Node> shieldPanel;
    /// Empty between two rooms, and when the room's bundle could not be read.
    Ref<StepMgr> stepMgr;

    /// Load the selected chapter room, or the holiday room `festivalRoom`, behind a cover. Both are
    /// ignored while another room is on its way.
    void JumpToScene();
    void JumpToFestivalScene() override;

    void EndTimedOffer() override;
    void HideReserveButton() override;
    void HideMomoButton() override;
    void HideBabyButton() override;

    /// Slide all the controls in, or out behind the shield.
    void ShowAll();
    void HideAll();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void InitAdapt();
    Ref<Node> OpenPopup(std::string_view path) const;

    void SwitchRoom(Callback load);
    void RealJump();
    Routine Init();
    Routine InitFestival();
    void PlaceRoom(const std::string& bundlePath, int number);
    void FinishLoad();

    void OnPlayClick();
    void OnHomeClick();
    void OnSetHomeClick();
    void OnExitClick();
    void OnCutScreenClick();
    void SetDecorating(bool isDecorating);
    bool IsDecorating() const { return stepMgr && stepMgr->lookStatus; }

    void OnNextRoom();
    void HideMainBtn();
    void ShowMainBtn();
    void SetProgressBar();
    void OnGetReward(const RewardDict& reward);
    void OnCutScreenBack();

    Ref<ControlSlides> m_slides;
    Ref<HomeStory> m_story;
    Ref<ProgressBar> m_progressBar;
    Ref<Node> m_sceneGrid;
    /// What shows in place of a room that could not be loaded.
    Ref<Node> m_noRoom;
    Ref<Text> m_text_Level;
    Ref<Node> m_homePanel;
    /// The cover of the room that is on its way; empty once that is bound.
    Ref<Loading> m_loadPanel;
    /// Where the Play button rests, in the world.
    Vec2 m_startPos{};
};

}  // namespace hearthside

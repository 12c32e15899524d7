#pragma once

#include "framework/overlays/Guide.h"
#include "home/room/OpenBuyButton.h"
#include "home/story/DialogMgr.h"

namespace hearthside {

/// Decides which dialog the home screen plays when, and leads a new player through the first purchase and
/// on to the first level. It lifts the button to press above the tutorial's overlay, and gives it back.
class HomeStory : public Component {
public:
    void OnRoomLoaded();
    void OnProgress(int boughtSteps);
    void OnFirstRoomFinished(Callback afterwards);

private:
    /// By their numbers in the content, and in the order in which they are seen.
    enum class Dialog { Arrival = 1, FirstStep = 2, TenthStep = 4, FirstRoomDone = 5, SecondRoom = 3 };

    Ref<DialogMgr> PlayDialog(Dialog dialog, Callback afterwards = {});

    void GuideSofaTip();
    void GuideBuyTip();
    void GuideNext();
    void GuideHide();
    void GuidePlay();

    void ShowTip(std::string_view textKey, Vec2 boxPosition);
    /// Moves a node above the overlay until `HideTip`, and returns its position there.
    Vec2 Lift(const NodeRef& node);
    void HideTip();
    /// Runs `step` after the button's own handler, the next time that it is pressed.
    void OnNextPress(const Ref<Button>& button, Callback step);

    Ref<Guide> m_gradeTip;
    Ref<Node> m_lifted;
    Ref<Node> m_liftedFrom;
    int m_liftedIndex = 0;
    Ref<OpenBuyButton> m_firstButton;
    TaskHandle m_nextTip;
};

}  // namespace hearthside

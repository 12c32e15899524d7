#pragma once

#include "engine/scene/Node.h"

namespace hearthside {

/// Slides the home screen's controls off the edges of the screen and back.
class ControlSlides : public Component {
public:
    enum class Move {
        ShowAll,
        HideAll,
        /// All but the top bar, which stays while a style is being chosen.
        ShowMain,
        HideMain,
        EnterDecorating,
        ExitDecorating,
        EnterCamera,
        ExitCamera,
    };

    static void Describe(Schema& schema);

    void Slide(Move move);
    /// Fades the controls of the main screen out, or back in, where they are: what a story dialog
    /// plays over.
    void Fade(bool isShown, double seconds);
    /// Shrinks the controls at the sides and the bottom for a wide screen.
    void FitWide();

private:
    void SlideMain(bool isIn, double seconds, float homeButtonsY);
    void SlideTopBar(bool isIn);
    void SlideDecorating(bool isIn);

    Ref<Node> m_btn_Home;
    Ref<Node> m_btn_SetHome;
    Ref<Node> m_btn_Play;
    Ref<Node> m_rightBar;
    Ref<Node> m_leftBar;
    Ref<Node> m_mainBar;
    Ref<Node> m_btn_Setting;
    Ref<Node> m_topBtnBar;
    Ref<Node> m_btn_Exit;
    Ref<Node> m_btn_cutScreen;
    Ref<Node> m_progressBar;
    TaskHandle m_mainSlide;
    TaskHandle m_fade;
};

}  // namespace hearthside

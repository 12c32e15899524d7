/*
 * Moves the home screen's controls in three groups: the top bar, the main controls, and those of
 * the decorating mode. `Slide` turns a move into calls on these groups, and each call gives fixed
 * end positions, so a move works from wherever the controls are at the time. The main group and
 * the fade keep a handle, so that a new run replaces the one under way. Taps are switched at the
 * start of a slide, not at its end.
 */
#include "home/ControlSlides.h"

#include "engine/animation/Tweens.h"
#include "engine/scene/Schema.h"
#include "framework/ui/Utils.h"

namespace hearthside {
namespace {

const Registration<ControlSlides> kRegistration("ControlSlides");

constexpr double kQuick = 0.3;
constexpr double kSlow = 0.5;

constexpr float kHomeButtonsIn = 69;
constexpr float kHomeButtonsAfterDecorating = 63;
constexpr float kHomeButtonsOut = -80;
/// Far enough up that the holiday room's button, which hangs below the top bar, leaves the screen.
constexpr float kTopButtonsOut = 150;

}  // namespace

void ControlSlides::Describe(Schema& schema) {
    schema.Field("btn_Home", &ControlSlides::m_btn_Home);
    schema.Field("btn_SetHome", &ControlSlides::m_btn_SetHome);
    schema.Field("btn_Play", &ControlSlides::m_btn_Play);
    schema.Field("rightBar", &ControlSlides::m_rightBar);
    schema.Field("leftBar", &ControlSlides::m_leftBar);
    schema.Field("mainBar", &ControlSlides::m_mainBar);
    schema.Field("btn_Setting", &ControlSlides::m_btn_Setting);
    schema.Field("topBtnBar", &ControlSlides::m_topBtnBar);
    schema.Field("btn_Exit", &ControlSlides::m_btn_Exit);
    schema.Field("btn_cutScreen", &ControlSlides::m_btn_cutScreen);
    schema.Field("progressBar", &ControlSlides::m_progressBar);
}

void ControlSlides::FitWide() {
    // The controls along the top keep their size.
    Utils::FitWide({m_btn_Play, m_btn_SetHome, m_btn_Home, m_btn_Exit, m_leftBar, m_rightBar});
}

void ControlSlides::Slide(Move move) {
    switch (move) {
    // Falling through adds the main group to the top bar: `ShowAll` is `SlideTopBar` plus
    // `ShowMain`.
    case Move::ShowAll: SlideTopBar(true); [[fallthrough]];
    case Move::ShowMain: return SlideMain(true, kQuick, kHomeButtonsIn);
    case Move::HideAll: SlideTopBar(false); [[fallthrough]];
    case Move::HideMain: return SlideMain(false, kQuick, kHomeButtonsOut);
    case Move::EnterDecorating:
        SlideTopBar(false);
        SlideMain(false, kSlow, kHomeButtonsOut);
        [[fallthrough]];
    // The camera hides just the decorating controls, so leaving it brings them back in the way
    // that entering the decorating mode does.
    case Move::ExitCamera: return SlideDecorating(true);
    case Move::ExitDecorating:
        SlideTopBar(true);
        SlideMain(true, kSlow, kHomeButtonsAfterDecorating);
        [[fallthrough]];
    case Move::EnterCamera: return SlideDecorating(false);
    }
}

void ControlSlides::Fade(bool isShown, double seconds) {
    m_fade.Cancel();
    Tween fades;
    // Inserted at time 0, the fades run side by side, and `seconds` is the length of the whole.
    for (const Ref<Node>& control : {m_btn_Home, m_btn_SetHome, m_btn_Play, m_rightBar, m_leftBar, m_mainBar,
                                     m_btn_Setting, m_topBtnBar})
        fades.Insert(0, FadeGroupTo(control, isShown ? 1 : 0, seconds));
    m_fade = Play(std::move(fades));
}

void ControlSlides::SlideMain(bool isIn, double seconds, float homeButtonsY) {
    // Without this, a slow slide would outlast a quick one that was meant to undo it.
    m_mainSlide.Cancel();
    // The bar of top buttons takes 0.3 s even in a slow slide, where the others take 0.5 s.
    m_mainSlide = Play(Together(
        SlideYTo(m_btn_Home, homeButtonsY, seconds), SlideYTo(m_btn_SetHome, homeButtonsY, seconds),
        SlideYTo(m_btn_Play, isIn ? 80 : -80, seconds), SlideXTo(m_rightBar, isIn ? -85 : 85, seconds),
        SlideXTo(m_leftBar, isIn ? 64 : -80, seconds), SlideYTo(m_btn_Setting, isIn ? -50 : 50, seconds),
        SlideYTo(m_topBtnBar, isIn ? -60 : kTopButtonsOut, kQuick)));
    // A control on its way out takes no tap.
    for (const Ref<Node>& control :
         {m_btn_Home, m_btn_SetHome, m_btn_Play, m_rightBar, m_leftBar, m_topBtnBar})
        control->touchable = isIn;
}

void ControlSlides::SlideTopBar(bool isIn) {
    // Takes 0.5 s whichever move asks, so in `ShowAll` it arrives 0.2 s after the main group.
    Play(SlideYTo(m_mainBar, isIn ? -36 : 50, kSlow));
}

void ControlSlides::SlideDecorating(bool isIn) {
    Play(Together(SlideYTo(m_btn_Exit, isIn ? 50 : -50, kSlow),
                  SlideYTo(m_btn_cutScreen, isIn ? -50 : 50, kSlow),
                  SlideYTo(m_progressBar, isIn ? -50 : 50, kSlow)));
    // Set at once, so a tap during the slide in already counts.
    for (const Ref<Node>& control : {m_btn_Exit, m_btn_cutScreen, m_progressBar})
        control->touchable = isIn;
}

}  // namespace hearthside

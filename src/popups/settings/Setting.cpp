/*
 * Runs the fan as a small state machine. SetFan records the target state, locks the gear and
 * starts the tweens, and EndTransition unlocks it after a fixed time. Every click handler checks
 * IsBusy, so that no second action starts while the fan moves, a scene is about to load or the
 * quit layer is up. With m_isGaming set, opening also raises the node above its siblings and fades
 * the tutorials out, and folding undoes both.
 */
#include "engine/Application.h"
#include "engine/animation/Tweens.h"
#include "engine/scene/Schema.h"
#include "engine/widgets/Button.h"
#include "framework/overlays/Guide.h"
#include "framework/sound/AudioManager.h"

namespace hearthside {
namespace {

constexpr double kDelayBetweenButtons = 0.1;
// Three buttons need this long to fan out: the last waits 0.2 seconds, then grows for 0.15 and
// settles for 0.1.
constexpr double kTransitionSeconds = 0.45;
constexpr double kFadeSeconds = 0.2;

/// A scene's gear, from which the music, sound and quit buttons fan out.
class Setting : public Component {
public:
    static void Describe(Schema& schema) {
        schema.Field("blackLayer", &Setting::m_blackLayer);
        schema.Field("setBtn", &Setting::m_setBtn);
        schema.Field("fan", &Setting::m_fan);
        schema.Field("editBtn", &Setting::m_editBtn);
        schema.Field("step", &Setting::m_step);
        schema.Field("isGaming", &Setting::m_isGaming);
        schema.Handler("settingClick", &Setting::settingClick);
        schema.Handler("OnBlackLayerClick", &Setting::OnBlackLayerClick);
        schema.Handler("OnQuitClick", &Setting::OnQuitClick);
        schema.Handler("OnQuit2Click", &Setting::OnQuit2Click);
        schema.Handler("OnEditClick", &Setting::OnEditClick);
    }

protected:
    void OnCreate() override {
        // The edit button joins before the places are given out, so it gets the outermost one.
        if (App().Config().isDev)
            m_fan.push_back(m_editBtn);
        Vec2 place{0};
        // The sum carries over from button to button: with a step of (0, 90) they stand at 90, 180
        // and 270.
        for (const Ref<Node>& button : m_fan)
            button->SetLocalPosition(place += m_step);
    }

private:
    bool IsBusy() const { return m_isClick || m_quitLayer; }

    void settingClick() {
        PlayButtonSound();
        if (!IsBusy())
            SetFan(!m_isShow);
    }

    void OnBlackLayerClick() {
        PlayButtonSound();
        if (!IsBusy())
            SetFan(false);
    }

    void OnQuitClick() {
        if (IsBusy())
            return;
        PlayButtonSound();
        SetFan(false);
        m_quitLayer = Instantiate("Prefabs/QuitLayer", GetNode().Parent());
    }

    void OnQuit2Click() { LeaveFor("Start"); }
    void OnEditClick() { LeaveFor("Editer"); }

    void LeaveFor(std::string scene) {
        if (IsBusy())
            return;
        // Nothing clears this once a scene change has begun, so further clicks are ignored until
        // the new scene takes over.
        m_isClick = true;
        PlayButtonSound();
        // A level may have been running faster or slower.
        App().timeScale = 1;
        LoadScene(std::move(scene));
    }

    void SetFan(bool isShow) {
        m_isShow = isShow;
        m_isClick = true;
        m_setBtn->interactable = false;
        m_blackLayer->SetActive(isShow);
        if (isShow)
            FanOut();
        else
            FoldUp();
        // The unlock depends on this delay and not on the tweens, so a longer fan or slower tweens
        // need a longer kTransitionSeconds.
        After(kTransitionSeconds, [this] { EndTransition(); });
    }

    void FanOut() {
        double delay = 0;
        for (const Ref<Node>& button : m_fan) {
            button->SetActive(true);
            button->SetScale(0);
            // Each button overshoots to 1.1 and settles at 1. The growing delay makes them appear
            // one after another from the gear outward.
            Play(Sequence(Wait(delay), ScaleTo(button, 1.1F, 0.15), ScaleTo(button, 1, 0.1)));
            delay += kDelayBetweenButtons;
        }
        if (m_isGaming) {
            // The index is read before BringToFront, which changes it; EndTransition needs the old
            // one.
            m_restingIndex = GetNode().SiblingIndex();
            GetNode().BringToFront();
            HideTutorial();
        }
    }

    /// A tutorial's lit cells would shine through the fan's shade, so the tutorial waits unseen beneath it.
    void HideTutorial() {
        for (const Ref<Guide>& tutorial : Canvas().GetAll<Guide>()) {
            Node& overlay = tutorial->GetNode();
            // An overlay that is already hidden or transparent isn't noted down, so ShowTutorial
            // won't make it visible later.
            if (overlay.IsShown() && overlay.alpha > 0) {
                m_hiddenTutorials.push_back(overlay);
                Play(FadeGroupTo(overlay, 0, kFadeSeconds));
            }
        }
    }

    void ShowTutorial() {
        // The exchange empties the list, so each overlay is restored once. One that has gone while
        // the fan was open is skipped.
        for (const Ref<Node>& overlay : std::exchange(m_hiddenTutorials, {})) {
            if (overlay)
                Play(FadeGroupTo(overlay, 1, kFadeSeconds));
        }
    }

    void FoldUp() {
        ShowTutorial();
        double delay = 0;
        // The outermost button goes first: of three, the third shrinks at once, the second after
        // 0.1 seconds and the first after 0.2.
        for (auto button = m_fan.rbegin(); button != m_fan.rend(); ++button) {
            // A tween left from fanning out would pull against the shrinking.
            StopTweens(*button);
            // The button is switched off only after it has shrunk, or it would vanish at once. The
            // callback holds its own reference, because the iterator is gone by then.
            Play(ScaleTo(*button, 0, 0.1).Delayed(delay).Then([node = *button] { node->SetActive(false); }));
            delay += kDelayBetweenButtons;
        }
    }

    void EndTransition() {
        m_isClick = false;
        m_setBtn->interactable = true;
        // The node goes back only when the folding time is over, so the buttons stay in front
        // while they shrink.
        if (m_isGaming && !m_isShow)
            GetNode().SetSiblingIndex(m_restingIndex);
    }

    Ref<Node> m_blackLayer;
    Ref<Button> m_setBtn;
    /// From the gear outward, each one `m_step` further.
    std::vector<Ref<Node>> m_fan;
    Ref<Node> m_editBtn;
    Vec2 m_step{0};
    /// In a level, the open fan comes to the front, and then goes back to its place among its siblings.
    bool m_isGaming = false;
    int m_restingIndex = 0;
    std::vector<Ref<Node>> m_hiddenTutorials;

    bool m_isShow = false;
    /// The fan is moving, or the scene is about to change.
    bool m_isClick = false;
    Ref<Node> m_quitLayer;
};

const Registration<Setting> kRegistration("Setting");

}  // namespace
}  // namespace hearthside

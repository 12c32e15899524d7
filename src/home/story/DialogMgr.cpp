/*
 * Plays a numbered dialogue line by line. Init loads the lines, NextStep stages the one at
 * `m_step` by its role, and Write reveals its letters through a repeating call. A tap completes a
 * line that is still being written, and otherwise advances; `m_curText`, set while the writing
 * goes on, tells the two apart. After the last line, or on Skip, Close clears the stage, and half
 * a second later the node is destroyed and the caller's action runs.
 */
#include "home/story/DialogMgr.h"

#include "engine/animation/Tweens.h"
#include "engine/core/Strings.h"
#include "engine/scene/Schema.h"
#include "framework/config/LoadConfig.h"
#include "framework/language/LanguageMgr.h"
#include "framework/save/SaveManager.h"
#include "framework/sound/AudioManager.h"
#include "framework/ui/Utils.h"
#include "services/analytics/SocialEvents.h"

namespace hearthside {
namespace {

const Registration<DialogMgr> kRegistration("DialogMgr");

enum class Role { Narrator, Left, Right, SecondRight };

/// What the mood of a narrator's line stands for.
enum class Staging { Plain, BarsAway, PhoneCall, PictureOut, DayCard };

constexpr double kFadeSeconds = 0.3;

// For such a line `bgImage` names the card that ShowCard puts up, so it must not serve as the
// background as well.
bool ShowsCard(const DialogStep& line) {
    const auto staging = static_cast<Staging>(line.mood);
    return static_cast<Role>(line.roleId) == Role::Narrator &&
           (staging == Staging::PhoneCall || staging == Staging::DayCard);
}

/// Empty for a line that is spoken over the room.
std::string BackgroundOf(const DialogStep& line) {
    return ShowsCard(line) ? "" : line.bgImage;
}

}  // namespace

void DialogMgr::Describe(Schema& schema) {
    schema.Field("bgLayer", &DialogMgr::m_bgLayer);
    schema.Field("showImage", &DialogMgr::m_showImage);
    schema.Field("narratorObj", &DialogMgr::m_narratorObj);
    schema.Field("leftObj", &DialogMgr::m_leftObj);
    schema.Field("rightObj", &DialogMgr::m_rightObj);
    schema.Field("skipObj", &DialogMgr::m_skipObj);
    schema.Field("topObj", &DialogMgr::m_topObj);
    schema.Field("bottomObj", &DialogMgr::m_bottomObj);
    schema.Handler("OnSkipClick", &DialogMgr::OnSkipClick);
}

void DialogMgr::Init(int index, Callback action) {
    ++Single().storySection;
    SocialEvents::LogCompleteTutorialEvent(fmt::format("dialog_{}", index));
    m_dialogIndex = index;
    m_action = std::move(action);
    m_config = LoadConfig<DialogConfig>(fmt::format("dialog/d{}", index));
    // The first background goes up at once, ahead of the short wait before the first line.
    if (!m_config.stepList.empty() && !BackgroundOf(m_config.stepList.front()).empty())
        m_bgLayer->SetSprite(m_config.stepList.front().bgImage);
    // With an empty list this first call goes straight to Close, so the action still runs.
    After(0.2, [this] { NextStep(); });
}

void DialogMgr::OnStart() {
    Utils::FitWide({m_narratorObj, m_leftObj, m_rightObj, m_showImage});
    m_topObj->scale.y = m_bottomObj->scale.y = 0;
    ScaleBars(Utils::WideFactor());
    m_homeControls = GetNode().Parent().Get<ControlSlides>();
    ShowHomeControls(false);
}

void DialogMgr::OnDestroy() {
    ShowHomeControls(true);
}

void DialogMgr::ShowHomeControls(bool isShown) {
    // Close and OnDestroy both bring the controls back. The exchange empties the reference the
    // first time, so the second call does nothing; OnDestroy covers a dialogue that is destroyed
    // without Close.
    const Ref<ControlSlides> controls = isShown ? std::exchange(m_homeControls, nullptr) : m_homeControls;
    if (controls && !controls->GetNode().IsDoomed())
        controls->Fade(isShown, kFadeSeconds);
}

void DialogMgr::Advance() {
    ++m_step;
    NextStep();
}

void DialogMgr::NextStep() {
    if (m_step >= std::ssize(m_config.stepList))
        return Close();
    m_canTouch = true;
    const DialogStep& line = m_config.stepList[m_step];
    switch (static_cast<Role>(line.roleId)) {
    case Role::Narrator: return InitNarrator(line);
    case Role::Left: return InitSpeaker(line, *m_leftObj, 0.02);
    case Role::Right:
    // A narrator's line may have taken the bars away, and this brings them back.
    case Role::SecondRight: ScaleBars(Utils::WideFactor()); return InitSpeaker(line, *m_rightObj, 0.01);
    }
}

void DialogMgr::InitNarrator(const DialogStep& line) {
    ShowBackground(BackgroundOf(line));
    switch (static_cast<Staging>(line.mood)) {
    case Staging::Plain: break;
    case Staging::BarsAway:
        ScaleBars(0);
        PlaySound("dialog_share");
        break;
    case Staging::PhoneCall:
        ShowCard(line.bgImage);
        Play(ShakeRotation(m_showImage, 20, 0.4));
        PlaySound("dialog_fb");
        for (const double delay : {0.3, 0.5})
            After(delay, [] { PlaySound("dialog_ring"); });
        break;
    case Staging::DayCard:
        // ShowBackground has just begun a fade to 0, as a card's line has no background. Left
        // running, it would pull against the fade to 0.8 below.
        StopTweens(m_bgLayer);
        m_bgLayer->colour = kBlack.WithAlpha(0);
        Play(FadeTo(m_bgLayer, 0.8F, kFadeSeconds));
        ShowCard(line.bgImage);
        PlaySound("dialog_day");
        break;
    case Staging::PictureOut:
        // This line goes on by itself, and a tap would make that twice; Skip still works.
        m_isPictureOut = true;
        ShowOnly(nullptr);
        Play(FadeTo(m_showImage, 0, kFadeSeconds).Then([this] {
            m_isPictureOut = false;
            Advance();
        }));
        // This line has no box and no text, so it skips the writing below; the end of the fade
        // leads on.
        return;
    }
    ShowOnly(m_narratorObj);
    Write(line, *m_narratorObj, 0.3, 0.02);
}

void DialogMgr::InitSpeaker(const DialogStep& line, Node& box, double secondsPerLetter) {
    PlaySound("ui_guide");
    ShowBackground(line.bgImage);
    ShowOnly(box);
    // The last line may have used the same box, and its fade could still be running.
    StopTweens(box);
    box.alpha = 0;
    Play(FadeGroupTo(box, 1, 0.5));
    // Role and mood choose the portrait: role 1 in mood 2 is "dialog/role1_2". The right box
    // serves two roles, so the picture is set anew for each line.
    box.Get<Image>("Image")->SetSpriteAtOwnSize(fmt::format("dialog/role{}_{}", line.roleId, line.mood));
    Write(line, box, 0.2, secondsPerLetter);
}

void DialogMgr::ShowOnly(const Ref<Node>& box) {
    for (const Ref<Node>& other : {m_narratorObj, m_leftObj, m_rightObj})
        other->SetActive(other == box);
}

void DialogMgr::ShowBackground(const std::string& picture) {
    // A fade-out still under way would go on to hide the picture set below.
    StopTweens(m_bgLayer);
    if (picture.empty()) {
        Play(FadeTo(m_bgLayer, 0, kFadeSeconds));
        return;
    }
    m_bgLayer->SetSprite(picture);
    // White at full alpha undoes both a fade-out and the black of a day card.
    m_bgLayer->colour = kWhite;
}

void DialogMgr::ShowCard(const std::string& picture) {
    m_showImage->SetSpriteAtOwnSize(picture);
    Utils::popTrans(m_showImage, 0);
}

void DialogMgr::ScaleBars(float height) {
    Play(Together(ScaleYTo(m_topObj, height, kFadeSeconds), ScaleYTo(m_bottomObj, height, kFadeSeconds)));
}

void DialogMgr::Write(const DialogStep& line, Node& box, double delay, double secondsPerLetter) {
    // The label has the whole line from the start, so that no word jumps to the next row while it is written.
    m_curText = box.Get<Text>("Text");
    // The keys count lines from 1, so the first line of dialogue 4 is "dialog4_1". The line's own
    // content is the fallback.
    m_curText->SetText(TextOr(fmt::format("dialog{}_{}", m_dialogIndex, m_step + 1), line.content));
    m_curText->visibleLetters = 0;
    // Counts letters and not bytes: "é" takes two bytes in UTF-8 but is one letter to reveal.
    m_letterCount = static_cast<int>(DecodeUtf8(m_curText->GetText()).size());
    // The first letter comes one interval after the delay. For a narrator's 50 letters that is
    // 0.32 seconds, and the last comes at 0.3 + 50 * 0.02 = 1.3 seconds.
    Every(delay + secondsPerLetter, secondsPerLetter, [this] { PaintContent(); });
}

void DialogMgr::PaintContent() {
    // An empty text ends on the first call, since 1 is already past 0.
    if (++*m_curText->visibleLetters >= m_letterCount)
        FinishPainting();
}

void DialogMgr::FinishPainting() {
    CancelCalls();
    // Without a limit the label shows the whole line, and the emptied `m_curText` lets the next
    // tap advance.
    std::exchange(m_curText, nullptr)->visibleLetters.reset();
}

void DialogMgr::OnPointerClick(const PointerEvent&) {
    if (!m_canTouch || m_isPictureOut)
        return;
    if (m_curText)
        FinishPainting();
    else
        Advance();
}

void DialogMgr::OnSkipClick() {
    if (!m_canTouch)
        return;
    PlayButtonSound();
    Close();
}

void DialogMgr::Close() {
    // This stops the writing. It must stay ahead of the After below, or it would cancel the call
    // that ends the dialogue.
    CancelCalls();
    // From here a tap or Skip does nothing, so the closing cannot start twice.
    m_canTouch = false;
    ShowOnly(nullptr);
    ScaleBars(0);
    ShowHomeControls(true);
    ShowBackground({});
    // A picture that is on its way out would lead on to the next line.
    StopTweens(m_showImage);
    m_isPictureOut = false;
    Play(FadeTo(m_showImage, 0, kFadeSeconds));
    m_skipObj->SetActive(false);
    // Half a second outlasts the 0.3 second fades, so they finish before the node goes.
    After(0.5, [this] { OnGoDestroy(); });
}

void DialogMgr::OnGoDestroy() {
    PlaySound("ui_guide");
    GetNode().Destroy();
    if (m_action)
        m_action();
}

}  // namespace hearthside

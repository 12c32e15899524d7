#include "framework/overlays/Guide.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Tweens.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Schema.h"
#include "framework/sound/AudioManager.h"
#include "framework/ui/Utils.h"

namespace hearthside {
namespace {

const Registration<Guide> kRegistration("Guide");

constexpr Vec2 kFrameMargin{40, 40};
constexpr Vec2 kTappingHandOffset{10, -30};
constexpr double kSwingSeconds = 0.6;
/// Kept between the text box, with the tap hint below it, and the screen's top and bottom edges.
constexpr float kScreenMargin = 8;

}  // namespace

void Guide::Describe(Schema& schema) {
    schema.Field("guideNode", &Guide::m_guideNode);
    schema.Field("tapObject", &Guide::m_tapObject);
    schema.Field("panel", &Guide::m_panel);
    schema.Field("guideTxt", &Guide::m_guideTxt);
    schema.Field("maskCell", &Guide::m_maskCell);
    schema.Field("maskLayer", &Guide::m_maskLayer);
    schema.Field("handObj", &Guide::m_handObj);
    schema.Field("decoObj", &Guide::m_decoObj);
    schema.Handler("OnPanelClick", &Guide::OnPanelClick);
}

Ref<Guide> Guide::Open(const NodeRef& parent) {
    return Instantiate<Guide>("Prefabs/guide", parent);
}

void Guide::SetTxt(std::string text, Callback action) {
    m_guideTxt->SetText(std::move(text));
    SetAction(std::move(action));
}

void Guide::Show(bool showTap, bool fitsWide) {
    m_showTap = showTap;
    m_tapObject->SetActive(showTap);
    m_panel->holesPassTouches = !showTap;
    m_panel->colour = kBlack.WithAlpha(0);
    m_guideNode->alpha = 0;
    Play(Together(FadeGroupTo(m_guideNode, 1, 0.3), FadeTo(m_panel, 0.6F, 0.5)));

    PlaySound("guide");
    const float scale = fitsWide ? Utils::WideFactor() : 1;
    m_guideNode->SetActive(true);
    m_guideNode->SetScale(0.8F);
    Play(Sequence(ScaleTo(m_guideNode, 1.02F * scale, 0.2), ScaleTo(m_guideNode, scale, 0.1)));
}

void Guide::Show(bool showTap, Vec2 boxPosition, bool fitsWide) {
    Show(showTap, fitsWide);
    // A position chosen for the reference screen would leave a shorter one.
    const float scale = fitsWide ? Utils::WideFactor() : 1;
    const float above = m_guideNode->Size().y / 2;
    float below = above;
    if (showTap)
        below = std::max(below, m_tapObject->Size().y / 2 - m_tapObject->LocalPosition().y);
    const float half = App().GetStage().CanvasSize().y / 2 - kScreenMargin;
    const float lowest = below * scale - half;
    const float highest = half - above * scale;
    if (lowest <= highest)
        boxPosition.y = std::clamp(boxPosition.y, lowest, highest);
    m_guideNode->SetLocalPosition(boxPosition);
}

Ref<Node> Guide::AddCell(Vec2 position) {
    const Ref<Node> cell = m_maskCell->CloneUnder(*m_maskLayer);
    cell->SetLocalPosition(position);
    cell->SetActive(true);
    return cell;
}

void Guide::AddCellRect(Vec2 position, Vec2 size) {
    AddCell(position)->SetSize(size);
    Node& frame = m_decoObj->GetNode();
    frame.SetActive(true);
    frame.SetLocalPosition(position);
    frame.SetSize(size + kFrameMargin);
    m_decoObj->colour = kClear;
    Play(FadeTo(frame, 0.9F, 0.5));
}

void Guide::ClearMask() {
    m_maskLayer->DestroyChildren();
}

void Guide::SetHandPoints(Vec2 from, Vec2 to) {
    StopTweens(m_handObj);
    m_handObj->pivot = {0.5F, 0.75F};
    m_handObj->SetActive(true);
    m_handObj->SetLocalPosition(from);
    m_handObj->Get<ClipPlayer>()->Stop();
    Play(MoveTo(m_handObj, from, kSwingSeconds).Then([this, from, to] {
        Play(Sequence(MoveTo(m_handObj, to, kSwingSeconds), MoveTo(m_handObj, from, kSwingSeconds)).Looped());
    }));
}

void Guide::SetHandClick(Vec2 position) {
    StopTweens(m_handObj);
    m_handObj->pivot = Vec2{0.5F};
    m_handObj->BringToFront();
    m_handObj->SetActive(true);
    m_handObj->SetLocalPosition(position + kTappingHandOffset);
    m_handObj->Get<ClipPlayer>()->PlayClip("tap");
}

void Guide::OnPanelClick() {
    PlayButtonSound();
    if (!m_showTap)
        return;
    if (const Callback action = m_action)
        action();
    GetNode().Destroy();
}

void Guide::OnDisable() {
    StopTweens(m_handObj);
    m_handObj->SetActive(false);
    SetActive(m_decoObj, false);
}

}  // namespace hearthside

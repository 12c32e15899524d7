/*
 * Runs the tutorial overlay. An owner opens it, sets the text and action, and calls `Show`, which
 * starts the fade and pops the text box in; cut-outs and the hand are placed by separate calls.
 * `Show` also stores the tap mode and the final box scale, and `KeepBoxClearOf` and `OnPanelClick`
 * depend on them, so it has to come before these.
 */
#include "framework/overlays/Guide.h"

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
/// Between the text box and what it must not cover, or the edge of the screen.
constexpr float kBoxGap = 8;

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
    // Leaving out `action` clears the one set before, so a separate `SetAction` belongs after this
    // call.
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
    // Kept because the node's own scale is still changing during the pop. With a factor of 0.9 it
    // goes from 0.8 to 0.918 and settles at 0.9, and `KeepBoxClearOf` needs the last of these at
    // once.
    m_boxScale = scale;
    m_guideNode->SetActive(true);
    m_guideNode->SetScale(0.8F);
    Play(Sequence(ScaleTo(m_guideNode, 1.02F * scale, 0.2), ScaleTo(m_guideNode, scale, 0.1)));
}

void Guide::Show(bool showTap, Vec2 boxPosition, bool fitsWide) {
    Show(showTap, fitsWide);
    m_guideNode->SetLocalPosition(boxPosition);
}

void Guide::KeepBoxClearOf(const std::vector<Rect>& areas) {
    const Vec2 at = m_guideNode->LocalPosition();
    // The box with its "tap to continue", which hangs below it, from its middle.
    Rect extent{-m_guideNode->Size() * 0.5F, m_guideNode->Size() * 0.5F};
    if (m_showTap) {
        const Vec2 tapHalf = m_tapObject->Size() * 0.5F;
        extent.min = glm::min(extent.min, m_tapObject->LocalPosition() - tapHalf);
        extent.max = glm::max(extent.max, m_tapObject->LocalPosition() + tapHalf);
    }
    // The sizes so far are unscaled and measured from the box's middle, so one factor fits both
    // corners.
    extent = {extent.min * m_boxScale, extent.max * m_boxScale};
    const auto isClear = [&](Vec2 place) {
        const Rect box{place + extent.min, place + extent.max};
        return std::ranges::all_of(areas,
                                   [&box](const Rect& area) { return box.Intersection(area).IsEmpty(); });
    };
    if (isClear(at))
        return;

    // The nearest place that is clear and on screen, just above or below one of the areas; only where
    // there is none, beside one, for a box to the side covers the panels beside the board.
    const Node& overlay = GetNode();
    // Read from right to left: the parent's area goes to world space, then into this overlay's
    // space, where `areas` and the box position are given.
    const Rect screen = overlay.ToWorld().Inverse() * overlay.Parent().ToWorld() * overlay.Parent().Area();
    // Limits for the box's position, not for its edges. If the screen runs from -500 to 500 and
    // the box reaches 200 to each side, the position may lie between -292 and 292.
    const Rect room{screen.min - extent.min + kBoxGap, screen.max - extent.max - kBoxGap};
    // The present height is a candidate too, so that a move to the side need not change it.
    std::vector<float> ys{at.y};
    std::vector<float> xs;
    for (const Rect& area : areas) {
        // With an area whose top is at 100 and a box reaching 50 below its middle, this gives 158:
        // the box's lower edge is then at 108, the gap above the area.
        ys.push_back(area.max.y - extent.min.y + kBoxGap);
        ys.push_back(area.min.y - extent.max.y - kBoxGap);
        xs.push_back(area.max.x - extent.min.x + kBoxGap);
        xs.push_back(area.min.x - extent.max.x - kBoxGap);
    }
    const auto nearest = [&](const std::vector<float>& columns) {
        std::optional<Vec2> best;
        for (const float x : columns) {
            for (const float y : ys) {
                const Vec2 place{x, y};
                // A place beside one area may still cover another, so each candidate is tested
                // against all of them. On equal distance the earlier candidate stays.
                if (room.Contains(place) && isClear(place) &&
                    (!best || glm::distance(place, at) < glm::distance(*best, at)))
                    best = place;
            }
        }
        return best;
    };
    std::optional<Vec2> place = nearest({at.x});
    if (!place)
        place = nearest(xs);
    if (place)
        m_guideNode->SetLocalPosition(*place);
}

Ref<Node> Guide::AddCell(Vec2 position) {
    const Ref<Node> cell = m_maskCell->CloneUnder(*m_maskLayer);
    cell->SetLocalPosition(position);
    cell->SetActive(true);
    return cell;
}

void Guide::AddCellRect(Vec2 position, Vec2 size) {
    AddCell(position)->SetSize(size);
    // There is one frame for the whole overlay, so a second call moves it to the new cut-out. A
    // cut-out of 200 by 100 gets a frame of 240 by 140.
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
    // An earlier swing is looped and would go on pulling the hand between its old points.
    StopTweens(m_handObj);
    m_handObj->pivot = {0.5F, 0.75F};
    m_handObj->SetActive(true);
    m_handObj->SetLocalPosition(from);
    m_handObj->Get<ClipPlayer>()->Stop();
    // The hand is already at `from`, so this first move only holds it there for 0.6 s before the
    // loop of 1.2 s begins.
    Play(MoveTo(m_handObj, from, kSwingSeconds).Then([this, from, to] {
        Play(Sequence(MoveTo(m_handObj, to, kSwingSeconds), MoveTo(m_handObj, from, kSwingSeconds)).Looped());
    }));
}

void Guide::SetHandClick(Vec2 position) {
    StopTweens(m_handObj);
    // `SetHandPoints` leaves another pivot behind, so it is set again here.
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
    // Runs a copy, because the action may set a new one on this guide and so replace `m_action`
    // while it is running. The overlay is destroyed afterwards in any case, even with no action
    // set.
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

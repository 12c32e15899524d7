/*
 * Moves `content` behind a fixed window. Drags, the wheel, glides and `ScrollTo` all end in
 * `SetOffset`, which clamps to the travel and emits `scrolled` if the content moved. One handle
 * holds the current glide or scrolling, and whatever takes over cancels it first. `OnDrag` leaves
 * behind the speed and time from which `OnEndDrag` decides on a glide.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/scene/Schema.h"

namespace hearthside {
namespace {

const Registration<ScrollView> kRegistration("scroll");

// Two drag events at the same instant would otherwise divide by zero.
constexpr double kShortestDragStep = 1.0 / 60;
/// A pointer that rested this long before its release was not flicked.
constexpr double kFlickWindow = 0.08;
constexpr double kGlideSeconds = 0.7;
constexpr float kFastestGlide = 3000;

}  // namespace

void ScrollView::Describe(Schema& schema) {
    schema.Field("content", &ScrollView::content);
    schema.Choice("axis", &ScrollView::axis, {"horizontal", "vertical"});
    schema.Field("glides", &ScrollView::glides);
    schema.Field("wheelStep", &ScrollView::wheelStep);
}

float ScrollView::Travel() const {
    // A layout group may have a say in the content's size.
    for (const auto& component : content->Components())
        component->Arrange();
    return std::max(0.0F, (content->Size() - GetNode().Size())[static_cast<int>(axis)]);
}

// Compares the left edges, or the top edges as y points up: a content top at 350 in a view that
// ends at 300 is an offset of 50.
float ScrollView::Offset() const {
    const Rect view = GetNode().Area();
    const Vec2 at = content->LocalPosition();
    return axis == Axis::Horizontal ? view.min.x - (at.x + content->Area().min.x)
                                    : at.y + content->Area().max.y - view.max.y;
}

void ScrollView::SetOffset(float offset) {
    // `Travel` must run before `Offset` is read below, as arranging the content can change its
    // size.
    const float wanted = std::clamp(offset, 0.0F, Travel());
    const float change = wanted - Offset();
    // Keeps rounding alone from emitting `scrolled` at each `Arrange`.
    if (std::abs(change) < 0.01F)
        return;
    content->anchoredPosition += axis == Axis::Horizontal ? Vec2{-change, 0} : Vec2{0, change};
    scrolled.Emit(Position());
}

float ScrollView::Position() const {
    const float travel = Travel();
    return travel > 0 ? std::clamp(Offset() / travel, 0.0F, 1.0F) : 0;
}

void ScrollView::SetPosition(float position) {
    SetOffset(position * Travel());
}

void ScrollView::ScrollTo(float position, double seconds, Callback done) {
    m_motion.Cancel();
    m_motion = Play(Tween(this, seconds, [this, position, from = Position()](float, float now) {
        SetPosition(std::lerp(from, position, now));
    }));
    if (done)
        After(seconds, std::move(done));
}

// Setting the offset to itself clamps it again, which brings the content back after it or the
// window changed size.
void ScrollView::Arrange() {
    SetOffset(Offset());
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    m_motion.Cancel();
    m_speed = 0;
    dragBegan.Emit();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const Vec2 delta = GetNode().ToWorld().Inverse().Turn(event.delta);
    const float change = axis == Axis::Horizontal ? -delta.x : delta.y;
    const double now = App().RealTime().Now();
    const double seconds = std::max(now - std::exchange(m_lastDragTime, now), kShortestDragStep);
    // Averaging evens out jerky events: from rest, 10 units in 1/60 s is 600 a second and gives a
    // speed of 300.
    m_speed = std::lerp(m_speed, change / static_cast<float>(seconds), 0.5F);
    SetOffset(Offset() + change);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    if (glides && App().RealTime().Now() - m_lastDragTime < kFlickWindow) {
        // A cubic ease-out starts at three times its mean speed.
        const float distance =
            std::clamp(m_speed, -kFastestGlide, kFastestGlide) * static_cast<float>(kGlideSeconds) / 3;
        const auto glide = [this, distance](float before, float now) {
            // Adds only the share of the distance since the last step, so the shares sum to the
            // whole.
            SetOffset(Offset() + distance * (now - before));
        };
        m_motion = Play(Tween(this, kGlideSeconds, glide, Ease::OutCubic));
    }
    dragEnded.Emit();
}

void ScrollView::OnWheel(float notches) {
    m_motion.Cancel();
    SetOffset(Offset() - notches * wheelStep);
    dragEnded.Emit();
}

}  // namespace hearthside

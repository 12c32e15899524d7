#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Input.h"

namespace hearthside {

/// A window onto its child `content`, which drags and the wheel move along one axis and which glides
/// on after a flick. It clips its children.
class ScrollView : public Component, public DragHandler {
public:
    enum class Axis { Horizontal, Vertical };

    static void Describe(Schema& schema);

    Ref<Node> content;
    Axis axis = Axis::Vertical;
    bool glides = true;
    /// In canvas units a notch.
    float wheelStep = 90;

    /// With the new position.
    Signal<float> scrolled;
    Signal<> dragBegan;
    /// Also after a turn of the wheel.
    Signal<> dragEnded;

    /// 0 shows the content's left or top end, 1 its other end.
    float Position() const;
    void SetPosition(float position);
    /// Replaces any glide or earlier scrolling, and is itself ended by a drag.
    void ScrollTo(float position, double seconds, Callback done = {});
    /// How far the content can move, in canvas units.
    float Travel() const;

    void Arrange() override;
    bool Hits(Vec2) const override { return true; }
    bool ClipsChildren() const override { return true; }
    void OnBeginDrag(const PointerEvent&) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override;
    void OnWheel(float notches) override;

private:
    /// How far the content is from showing its first end, in canvas units.
    float Offset() const;
    void SetOffset(float offset);

    TaskHandle m_motion;
    float m_speed = 0;
    double m_lastDragTime = 0;
};

}  // namespace hearthside

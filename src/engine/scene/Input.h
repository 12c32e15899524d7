#pragma once

#include "engine/scene/Node.h"

namespace hearthside {

struct PointerEvent {
    /// In world space.
    Vec2 position;
    /// Since the last event of the same drag.
    Vec2 delta;
};

/// Mixed into a component. A press goes to the nearest node, from the one hit upward, that has one.
class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After `OnPointerUp`, when the release is over the same node and no other node took the drag.
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnHover(bool) {}

protected:
    ~PressHandler() = default;
};

/// Mixed into a component. A drag goes to the nearest node, from the one hit upward, that has one.
class DragHandler {
public:
    /// How far the pointer moves, in canvas units, before a press becomes a drag.
    virtual float DragThreshold() const { return 10; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    /// Comes after the release's `OnPointerUp`.
    virtual void OnEndDrag(const PointerEvent&) {}
    /// Positive away from the player.
    virtual void OnWheel(float) {}

protected:
    ~DragHandler() = default;
};

enum class EditKey { Backspace, Enter };

/// Mixed into a component, which gets what is typed after a press on its node.
class TextHandler {
public:
    virtual void OnFocus(bool hasFocus) = 0;
    virtual void OnText(std::string_view text) = 0;
    virtual void OnKey(EditKey key) = 0;

protected:
    ~TextHandler() = default;
};

/// Turns what the window reports, in pixels from its top left, into calls of the handlers above.
class Input {
public:
    void PointerDown(Vec2 pixel);
    void PointerMove(Vec2 pixel);
    void PointerUp(Vec2 pixel);
    void Wheel(Vec2 pixel, float notches);
    void Type(std::string_view text);
    void Press(EditKey key);
    void SetBackKey(bool isDown);
    void EndFrame();

    /// Since the last frame.
    bool BackWentDown() const { return m_backWentDown; }
    bool BackWentUp() const { return m_backWentUp; }
    bool PointerWentUp() const { return m_pointerWentUp; }
    bool IsBackHeld() const { return m_isBackHeld || m_backWentDown; }

    /// The node whose `PressHandler` gets a press on `hit`.
    static Ref<Node> PressTargetOf(const Ref<Node>& hit);

private:
    Ref<Node> HitAt(Vec2 pixel) const;
    void SetHovered(const Ref<Node>& node);

    Ref<Node> m_hovered;
    Ref<Node> m_pressed;
    Ref<Node> m_dragged;
    Ref<Node> m_focused;
    /// Where the press began or, once it is a drag, where its last event was.
    Vec2 m_lastPosition{};
    bool m_isDown = false;
    bool m_isDragging = false;
    bool m_isBackHeld = false;
    bool m_backWentDown = false;
    bool m_backWentUp = false;
    bool m_pointerWentUp = false;
};

}  // namespace hearthside

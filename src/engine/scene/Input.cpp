/*
 * Turns pointer, wheel and key events into calls on the handler components of nodes. A window
 * pixel is hit-tested, the nearest node upwards with a fitting handler is chosen, and its
 * components are called in turn. A press remembers a node to click and one to drag, and movement
 * and release decide between them; focus outlasts the press. Flags for what happened in a frame
 * stay up until `EndFrame`.
 */
#include "engine/scene/Input.h"

#include "engine/Application.h"

namespace hearthside {
namespace {

template <class Handler>
Handler* HandlerOn(const Node& node) {
    for (const auto& component : node.Components()) {
        if (auto* handler = dynamic_cast<Handler*>(component.get()))
            return handler;
    }
    return nullptr;
}

template <class Handler>
Ref<Node> Nearest(const Ref<Node>& hit) {
    // The root is its own parent, which ends the climb; a handler on the root itself is never
    // found.
    for (Node* node = hit.Get(); node && node != &node->Parent(); node = &node->Parent()) {
        if (HandlerOn<Handler>(*node))
            return node;
    }
    return nullptr;
}

/// Calls a handler method on every component of `node` that has it.
template <class Handler, class... Parameters, class... Arguments>
void Send(Ref<Node> node, void (Handler::*method)(Parameters...), Arguments... arguments) {
    // A handler may destroy the node or change its components, so both are looked at afresh on
    // each turn. An empty `node` is simply passed by.
    for (std::size_t i = 0; node && i < node->Components().size(); ++i) {
        if (auto* handler = dynamic_cast<Handler*>(node->Components()[i].get()))
            Guard([&] { (handler->*method)(arguments...); });
    }
}

Vec2 ToWorld(Vec2 pixel) {
    return App().GetStage().WorldToWindow().Inverse() * pixel;
}

}  // namespace

Ref<Node> Input::PressTargetOf(const Ref<Node>& hit) {
    return Nearest<PressHandler>(hit);
}

Ref<Node> Input::HitAt(Vec2 pixel) const {
    Stage& stage = App().GetStage();
    // What an earlier event of this frame opened must be ready for this one.
    stage.RunStarts();
    // Comes after the starts, whose work may call for arranging, and before the hit test, which
    // needs it done.
    stage.Arrange();
    return stage.HitTest(pixel);
}

void Input::SetHovered(const Ref<Node>& node) {
    if (node == m_hovered)
        return;
    // The new node is stored before any handler runs, and the old one hears of the change first.
    Send(std::exchange(m_hovered, node), &PressHandler::OnHover, false);
    Send(node, &PressHandler::OnHover, true);
}

void Input::PointerDown(Vec2 pixel) {
    // A second press without a release first ends the one before, so that its handlers get their
    // release.
    if (m_isDown)
        PointerUp(pixel);
    const Ref<Node> hit = HitAt(pixel);
    m_isDown = true;
    m_lastPosition = ToWorld(pixel);
    m_pressed = PressTargetOf(hit);
    m_dragged = Nearest<DragHandler>(hit);
    // Pressing where no text handler is found takes the focus away.
    if (const Ref<Node> focused = Nearest<TextHandler>(hit); focused != m_focused) {
        Send(std::exchange(m_focused, focused), &TextHandler::OnFocus, false);
        Send(focused, &TextHandler::OnFocus, true);
    }
    Send(m_pressed, &PressHandler::OnPointerDown, PointerEvent{m_lastPosition, {}});
}

void Input::PointerMove(Vec2 pixel) {
    if (!m_isDown)
        return SetHovered(PressTargetOf(HitAt(pixel)));
    const Vec2 position = ToWorld(pixel);
    const PointerEvent event{position, position - m_lastPosition};
    if (!m_dragged || position == m_lastPosition)
        return;
    if (!m_isDragging) {
        // `m_lastPosition` stays at the press until the drag begins, so small moves add up: with a
        // threshold of 10, steps of 4 start it at the third, with a delta of 12.
        if (glm::length(event.delta) < HandlerOn<DragHandler>(*m_dragged)->DragThreshold())
            return;
        m_isDragging = true;
        // A drag by another node ends the press without a click. When one node is both, it stays
        // pressed and can still get its click.
        if (m_pressed != m_dragged)
            Send(std::exchange(m_pressed, nullptr), &PressHandler::OnPointerUp, event);
        Send(m_dragged, &DragHandler::OnBeginDrag, event);
    }
    m_lastPosition = position;
    Send(m_dragged, &DragHandler::OnDrag, event);
}

void Input::PointerUp(Vec2 pixel) {
    if (!m_isDown)
        return;
    // While the pointer still counts as down, this delivers the last stretch, which may itself
    // begin the drag and cancel the press.
    PointerMove(pixel);
    m_isDown = false;
    m_pointerWentUp = true;
    const PointerEvent event{ToWorld(pixel), {}};
    const Ref<Node> pressed = std::exchange(m_pressed, nullptr);
    // Settled before `OnPointerUp`, whose handler may change what lies under the pointer.
    const bool isClick = pressed && PressTargetOf(HitAt(pixel)) == pressed;
    Send(pressed, &PressHandler::OnPointerUp, event);
    if (isClick)
        Send(pressed, &PressHandler::OnPointerClick, event);
    if (std::exchange(m_isDragging, false))
        Send(m_dragged, &DragHandler::OnEndDrag, event);
    SetHovered(nullptr);
}

void Input::Wheel(Vec2 pixel, float notches) {
    Send(Nearest<DragHandler>(HitAt(pixel)), &DragHandler::OnWheel, notches);
}

void Input::Type(std::string_view text) {
    Send(m_focused, &TextHandler::OnText, text);
}

void Input::Press(EditKey key) {
    // The key goes out before Enter gives up the focus, so the handler gets `OnKey` first and
    // `OnFocus` after it.
    Send(m_focused, &TextHandler::OnKey, key);
    if (key == EditKey::Enter)
        Send(std::exchange(m_focused, nullptr), &TextHandler::OnFocus, false);
}

void Input::SetBackKey(bool isDown) {
    // Repeated reports of the same state are ignored. A press and release within one frame leave
    // both flags up.
    if (std::exchange(m_isBackHeld, isDown) != isDown)
        (isDown ? m_backWentDown : m_backWentUp) = true;
}

void Input::EndFrame() {
    // Must run after everything that reads these flags in the frame; whether the key is held is
    // kept.
    m_backWentDown = m_backWentUp = m_pointerWentUp = false;
}

}  // namespace hearthside

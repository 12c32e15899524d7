#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Input.h"

namespace hearthside {

/// Makes its node clickable wherever an image on it or below it takes the touch, and shows hover,
/// press and disabled by size and shade. A template's `click` runs before the listeners.
class Button : public Component, public PressHandler {
public:
    static void Describe(Schema& schema);

    Signal<> clicked;
    bool interactable = true;
    /// For backdrops and other large areas, which should not react visibly.
    bool isFlat = false;

    void Adjust(DrawState& state) const override;
    void OnPointerDown(const PointerEvent&) override { m_isPressed = true; }
    void OnPointerUp(const PointerEvent&) override { m_isPressed = false; }
    void OnHover(bool isOver) override { m_isHovered = isOver; }
    void OnPointerClick(const PointerEvent&) override;

protected:
    void OnDisable() override { m_isPressed = m_isHovered = false; }

private:
    Action m_click;
    bool m_isPressed = false;
    bool m_isHovered = false;
};

}  // namespace hearthside

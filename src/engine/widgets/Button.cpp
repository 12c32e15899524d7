/*
 * Changes how a node is drawn according to the button's state, and passes clicks on to the
 * template's action and then to the listeners. The state changes nothing on the node itself, only
 * the draw state.
 */
#include "engine/widgets/Button.h"

#include "engine/scene/Schema.h"

namespace hearthside {
namespace {

const Registration<Button> kRegistration("Button");

struct Look {
    float scale;
    float brightness;
};

constexpr Look kHovered{1.04F, 1};
constexpr Look kPressed{0.95F, 0.88F};
constexpr Look kDisabled{1, 0.62F};

}  // namespace

void Button::Describe(Schema& schema) {
    schema.KeyField("click", &Button::m_click);
    schema.Field("interactable", &Button::interactable);
    schema.Field("flat", &Button::isFlat);
}

void Button::Adjust(DrawState& state) const {
    if (isFlat || (interactable && !m_isPressed && !m_isHovered))
        return;
    // Disabled wins over pressed, and pressed over hovered.
    const Look look = !interactable ? kDisabled : m_isPressed ? kPressed : kHovered;
    // The shift keeps the centre in place: with a centre at 100 and a scale of 0.95 it is 5, and
    // 100 * 0.95 + 5 is 100 again.
    state.toWindow =
        state.toWindow * Transform::Of(GetNode().Area().Centre() * (1 - look.scale), 0, Vec2{look.scale});
    state.tint = state.tint * Colour{look.brightness, look.brightness, look.brightness, 1};
}

void Button::OnPointerClick(const PointerEvent&) {
    if (!interactable)
        return;
    m_click();
    clicked.Emit();
}

}  // namespace hearthside

#pragma once

#include <vector>

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace hearthside {

/// The tutorial overlay: a dark panel with cut-outs, a text box and a pointing hand. Its owner may
/// move a button under it to lift that above the dark. While it waits for an action and not for a
/// tap, touches pass through its cut-outs.
class Guide : public Component {
public:
    static void Describe(Schema& schema);
    static Ref<Guide> Open(const NodeRef& parent);

    void SetTxt(std::string text, Callback action = {});
    void SetAction(Callback action) { m_action = std::move(action); }

    /// With `showTap` a tap on the panel continues; with `fitsWide` the box shrinks on a wide screen.
    void Show(bool showTap, bool fitsWide);
    void Show(bool showTap, Vec2 boxPosition, bool fitsWide);
    /// Moves the text box, as little as it can and on screen, when it would cover one of `areas`, which are
    /// in this overlay's space. Where no place is clear, it stays.
    void KeepBoxClearOf(const std::vector<Rect>& areas);

    /// A cut-out the size of a board cell.
    Ref<Node> AddCell(Vec2 position);
    /// A cut-out with a frame around it.
    void AddCellRect(Vec2 position, Vec2 size);
    void ClearMask();

    /// Swings the hand between two points until the overlay is hidden.
    void SetHandPoints(Vec2 from, Vec2 to);
    void SetHandClick(Vec2 position);

protected:
    void OnDisable() override;

private:
    void OnPanelClick();

    Ref<Node> m_guideNode;
    Ref<Node> m_tapObject;
    Ref<Image> m_panel;
    Ref<Text> m_guideTxt;
    Ref<Node> m_maskCell;
    Ref<Node> m_maskLayer;
    Ref<Node> m_handObj;
    Ref<Image> m_decoObj;
    Callback m_action;
    bool m_showTap = false;
    /// The box's scale once it has popped in.
    float m_boxScale = 1;
};

}  // namespace hearthside

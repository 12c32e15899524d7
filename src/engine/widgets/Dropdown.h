#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Input.h"
#include "engine/widgets/Text.h"

namespace hearthside {

/// Shows one of its options, and on a click a list of them all over everything else on the canvas.
/// The options are made from `option` and named "option0", "option1" and so on.
class Dropdown : public Component, public PressHandler {
public:
    static void Describe(Schema& schema);

    /// When the player picks another option, after the template's `change`.
    Signal<int> changed;

    int Value() const { return m_value; }
    /// Clamped to the options; tells nobody.
    void SetValue(int value);
    const std::vector<std::string>& Options() const { return m_options; }
    /// Also goes back to the first.
    void SetOptions(std::vector<std::string> options);

    void OnPointerClick(const PointerEvent&) override;

protected:
    void OnBound() override { SetValue(m_value); }
    void OnDisable() override { Close(); }

private:
    void AddOptions(Node& list);
    void PlaceList(Node& list) const;
    void Pick(int value);
    void Close();

    std::vector<std::string> m_options;
    int m_value = 0;
    float m_tallestList = 400;
    Action m_change;
    Ref<Text> m_label;
    /// Hidden; it holds a scroll view whose content has the one child "option".
    Ref<Node> m_list;
    Ref<Node> m_backdrop;
};

}  // namespace hearthside

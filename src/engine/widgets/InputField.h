#pragma once

#include "engine/scene/Input.h"
#include "engine/widgets/Text.h"

namespace hearthside {

/// One line of typed text. The first thing typed after a click replaces what was there.
class InputField : public Component, public TextHandler, public PressHandler {
public:
    static void Describe(Schema& schema);

    const std::string& GetText() const { return m_label->GetText(); }
    void SetText(std::string text) { m_label->SetText(std::move(text)); }

    void Arrange() override;
    void OnFocus(bool hasFocus) override;
    void OnText(std::string_view text) override;
    void OnKey(EditKey key) override;

private:
    Ref<Text> m_label;
    Ref<Node> m_caret;
    Ref<Node> m_selection;
    int m_longest = 12;
    bool m_hasFocus = false;
    bool m_isAllSelected = false;
};

}  // namespace hearthside

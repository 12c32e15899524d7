/*
 * Keeps typed text in a label and places a caret and a selection mark by that label's laid-out
 * extent. Gaining focus selects the whole text, so the next input or Backspace replaces all of it
 * and clears the selection.
 */
#include "engine/widgets/InputField.h"

#include "engine/core/Strings.h"
#include "engine/scene/Schema.h"

namespace hearthside {
namespace {

const Registration<InputField> kRegistration("InputField");

}  // namespace

void InputField::Describe(Schema& schema) {
    schema.Field("label", &InputField::m_label);
    schema.Field("caret", &InputField::m_caret);
    schema.Field("selection", &InputField::m_selection);
    schema.Field("longest", &InputField::m_longest);
}

void InputField::Arrange() {
    const Rect extent = m_label->Layout().Extent();
    const Vec2 origin = m_label->GetNode().LocalPosition();
    m_caret->SetActive(m_hasFocus);
    // The extent is in the label's own space, so the label's position is added to it.
    m_caret->SetLocalPosition(origin + Vec2{extent.max.x + m_caret->Size().x, 0});
    m_selection->SetActive(m_isAllSelected);
    m_selection->SetSize(extent.Size());
    m_selection->SetLocalPosition(origin + extent.Centre());
}

void InputField::OnFocus(bool hasFocus) {
    m_hasFocus = m_isAllSelected = hasFocus;
}

void InputField::OnText(std::string_view text) {
    // Code points are counted, not bytes: with a limit of 12, 10 kept and 5 typed lose the last 3.
    const std::u32string kept = std::exchange(m_isAllSelected, false) ? U"" : DecodeUtf8(GetText());
    SetText(EncodeUtf8((kept + DecodeUtf8(text)).substr(0, m_longest)));
}

void InputField::OnKey(EditKey key) {
    if (key != EditKey::Backspace)
        return;
    const std::u32string letters = DecodeUtf8(GetText());
    // With no text, `size() - 1` wraps round to the largest size, and `substr` still gives an
    // empty string.
    SetText(std::exchange(m_isAllSelected, false) ? "" : EncodeUtf8(letters.substr(0, letters.size() - 1)));
}

}  // namespace hearthside

#pragma once

#include "engine/widgets/Graphic.h"
#include "engine/widgets/TextLayout.h"

namespace hearthside {

/// A label. It wraps and shrinks to stay inside its node; a node without a size sets no limit. It is
/// laid out only when somebody looks at it.
class Text : public Graphic {
public:
    static void Describe(Schema& schema);

    float fontSize = 28;
    /// Transparent for none.
    Colour outline = kClear;
    /// 0 for one that suits the size.
    float outlineWidth = 0;
    Align align = Align::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    float lineSpacing = 1;
    bool wraps = true;
    bool shrinks = true;
    bool hasTags = true;
    /// Draws only the first so many letters, in the places that they have in the whole text.
    std::optional<int> visibleLetters;

    const std::string& GetText() const { return m_text; }
    void SetText(std::string text);
    void SetNumber(std::int64_t number) { SetText(std::to_string(number)); }

    const TextLayout& Layout();
    /// Whether it leaves its box even when shrunk, or the font lacks one of its letters.
    bool Overflows();

    void Draw(const DrawState& state, DrawList& list) override;

private:
    std::string m_text;
    std::optional<TextLayout> m_layout;
};

}  // namespace hearthside

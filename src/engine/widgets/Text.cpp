/*
 * Lays out a label when asked and turns its letters into draw commands. `Draw` and `Overflows`
 * both go through `Layout`, which keeps its result until the text or style differs. The public
 * fields can therefore be changed freely, without telling the label.
 */
#include "engine/widgets/Text.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/scene/Schema.h"

namespace hearthside {
namespace {

const Registration<Text> kRegistration("text");

constexpr float kOutlinePerFontSize = 0.1F;

bool IsBlank(char32_t code) {
    return code == ' ' || code == '\n' || code == U'\u00a0';
}

}  // namespace

void Text::Describe(Schema& schema) {
    Graphic::Describe(schema);
    schema.Field("text", &Text::m_text);
    schema.Field("font", &Text::fontSize);
    schema.Field("outline", &Text::outline);
    schema.Field("outlineWidth", &Text::outlineWidth);
    schema.Choice("align", &Text::align, {"left", "centre", "right"});
    schema.Choice("valign", &Text::verticalAlign, {"top", "middle", "bottom"});
    schema.Field("lineSpacing", &Text::lineSpacing);
    schema.Field("wrap", &Text::wraps);
    schema.Field("shrink", &Text::shrinks);
    schema.Field("tags", &Text::hasTags);
}

void Text::SetText(std::string text) {
    if (text == m_text)
        return;
    m_text = std::move(text);
    // The text is not part of the style that `Layout` compares, so the old layout must be dropped
    // here.
    m_layout.reset();
}

const TextLayout& Text::Layout() {
    // The node's area is part of the style, so a resized node gets a new layout too.
    const TextLayout::Style style{GetNode().Area(), fontSize, lineSpacing, align,
                                  verticalAlign,    wraps,    shrinks,     hasTags};
    if (!m_layout || m_layout->GetStyle() != style)
        m_layout.emplace(m_text, style, App().GetHost().fonts);
    return *m_layout;
}

bool Text::Overflows() {
    // The test for empty text comes first and spares the layout. Blanks need no glyph, as `Draw`
    // skips them.
    return !m_text.empty() &&
           (!Layout().Fits() || std::ranges::any_of(Layout().Letters(), [](const auto& letter) {
               return !IsBlank(letter.code) && !App().GetHost().fonts.HasGlyph(letter.code);
           }));
}

void Text::Draw(const DrawState& state, DrawList& list) {
    // Returns before `Layout`, so a hidden label costs no layout.
    if (m_text.empty() || colour.a <= 0)
        return;
    const TextLayout& layout = Layout();
    if ((state.toWindow * layout.Extent()).Intersection(state.clip).IsEmpty())
        return;
    const int count = static_cast<int>(layout.Letters().size());
    // Without a count all letters are drawn; on a text of 20, a count of 50 draws 20 and a
    // negative one draws none.
    const auto letters =
        std::span(layout.Letters()).first(std::clamp(visibleLetters.value_or(count), 0, count));

    const auto drawLetters = [&](bool asOutline) {
        for (const TextLayout::Letter& letter : letters) {
            if (IsBlank(letter.code))
                continue;
            const float size = letter.size * layout.Shrink();
            const float width = outlineWidth > 0 ? outlineWidth : size * kOutlinePerFontSize;
            // The label's own colour is made opaque here because its alpha is multiplied in below,
            // for letters and outline alike. Otherwise an alpha of 0.5 would count twice and give
            // 0.25.
            const Colour ink = asOutline ? outline : letter.colour.value_or(colour.WithAlpha(1));
            list.commands.push_back({.glyph = {letter.code, size, asOutline ? width : 0},
                                     .toWindow = state.toWindow,
                                     .area = {letter.pen, letter.pen},
                                     .colour = ink.WithAlpha(ink.a * colour.a) * state.tint,
                                     .clip = state.clip});
        }
    };
    // All outlines go into the list before the first letter, so that none comes after a
    // neighbouring letter's face.
    if (outline.a > 0)
        drawLetters(true);
    drawLetters(false);
}

}  // namespace hearthside
